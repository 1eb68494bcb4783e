#include "common/list_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "common/cp1251.h"

namespace {

// The byte-order mark is already skipped: a second one is text (U+FEFF at
// the start of the first line), which the decoders would drop by default, so
// that each save and reload lost one.
QString DecodeWith(const QByteArray& body, ListFileEncoding encoding) {
  constexpr auto kKeep = QStringConverter::Flag::ConvertInitialBom;
  switch (encoding) {
    case ListFileEncoding::Windows1251:
      return DecodeCp1251(body);
    case ListFileEncoding::Utf8Bom:
      return QStringDecoder(QStringConverter::Utf8, kKeep)(body);
    case ListFileEncoding::Utf16LeBom:
      return QStringDecoder(QStringConverter::Utf16LE, kKeep)(body);
    case ListFileEncoding::Utf16BeBom:
      return QStringDecoder(QStringConverter::Utf16BE, kKeep)(body);
  }
  return {};
}

}  // namespace

QStringList SplitListText(const QByteArray& bytes, ListFileEncoding* encoding) {
  ListFileEncoding enc = ListFileEncoding::Windows1251;
  qsizetype skip = 0;
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    enc = ListFileEncoding::Utf8Bom;
    skip = 3;
  } else if (bytes.startsWith("\xFF\xFE")) {
    enc = ListFileEncoding::Utf16LeBom;
    skip = 2;
  } else if (bytes.startsWith("\xFE\xFF")) {
    enc = ListFileEncoding::Utf16BeBom;
    skip = 2;
  }
  if (encoding) *encoding = enc;
  const QString text = DecodeWith(bytes.mid(skip), enc);

  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text.at(i);
    if (c == u'\r' || c == u'\n') {
      lines.append(text.mid(start, i - start));
      if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.append(text.mid(start));
  return lines;
}

QByteArray JoinListText(const QStringList& lines, ListFileEncoding encoding) {
  QString text;
  qsizetype total = 0;
  for (const QString& line : lines) total += line.size() + 2;
  text.reserve(total);
  for (const QString& line : lines) {
    text += line;
    text += u"\r\n";
  }
  switch (encoding) {
    case ListFileEncoding::Windows1251:
      return EncodeCp1251(text);
    case ListFileEncoding::Utf8Bom:
      return QByteArray("\xEF\xBB\xBF") + QStringEncoder(QStringConverter::Utf8)(text);
    case ListFileEncoding::Utf16LeBom:
      return QByteArray("\xFF\xFE") + QStringEncoder(QStringConverter::Utf16LE)(text);
    case ListFileEncoding::Utf16BeBom:
      return QByteArray("\xFE\xFF") + QStringEncoder(QStringConverter::Utf16BE)(text);
  }
  return {};
}

QString ListFileRefusal(const QString& fileName) {
  const QFileInfo info(fileName);
  if (fileName.isEmpty() || !info.exists()) return QString();
  const QString shown = QDir::toNativeSeparators(fileName);
  if (!info.isFile()) return QStringLiteral("Не является файлом: %1").arg(shown);
  if (info.size() > kMaxListFileBytes)
    return QStringLiteral("Файл больше %1 МБ, он не загружен: %2").arg(kMaxListFileBytes >> 20).arg(shown);
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("Файл не читается: %1").arg(shown);
  return QString();
}

bool LoadListFile(TStringList& list, const QString& fileName) {
  list.clear();
  list.encoding = ListFileEncoding::Windows1251;
  // Only a regular file of a sane size: a folder or a FIFO (which would
  // block the opening) is refused, and so is a file that would take
  // gigabytes of memory.
  const QFileInfo info(fileName);
  if (fileName.isEmpty() || !info.isFile() || info.size() > kMaxListFileBytes) return false;
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) return false;
  ListFileEncoding enc;
  QStringList lines = SplitListText(bytes, &enc);
  list.QStringList::operator=(std::move(lines));
  list.encoding = enc;
  return true;
}

bool SaveListFile(const QStringList& list, const QString& fileName, ListFileEncoding encoding) {
  if (fileName.isEmpty()) return false;
  QSaveFile file(fileName);
  // Unbuffered: a short write (a full disk, a size limit) shows in write()'s
  // count.  Through the buffer it surfaced only in the flush at commit(),
  // which committed the truncated file over the old one.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray bytes = JoinListText(list, encoding);
  if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool SaveListFile(const TStringList& list, const QString& fileName) {
  return SaveListFile(static_cast<const QStringList&>(list), fileName, list.encoding);
}

QString ListLine(const QStringList& list, qsizetype index) {
  return (index >= 0 && index < list.size()) ? list.at(index) : QString();
}

void SetListLine(QStringList& list, qsizetype index, const QString& text) {
  if (index < 0) return;
  while (list.size() <= index) list.append(QString());
  list[index] = text;
}

void InsertListLine(QStringList& list, qsizetype index, const QString& text) {
  if (index < 0) return;
  while (list.size() < index) list.append(QString());
  list.insert(index, text);
}

void DeleteListLine(QStringList& list, qsizetype index) {
  if (index >= 0 && index < list.size()) list.removeAt(index);
}

QString ReadFileLine(const QString& fileName, qsizetype index) {
  TStringList list;
  LoadListFile(list, fileName);
  return ListLine(list, index);
}

QString CharacterTheFileCannotHold(const QString& text, ListFileEncoding encoding) {
  if (encoding != ListFileEncoding::Windows1251) return QString();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) return text.mid(i, 2);
    if (c.isSurrogate()) return QString(c);
    if (c != u'?' && Cp1251Byte(c) == '?') return QString(c);
  }
  return QString();
}

QString CodePageReason(const QString& character) {
  return QStringLiteral("файл записан в кодировке Windows-1251, где знака \"%1\" нет").arg(character);
}
