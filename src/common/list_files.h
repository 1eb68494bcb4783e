// Line-oriented list files: the settings file, the catalogues, the ΔT table,
// the theories' ".ini" files.
//
// On disk a list file is Windows-1251 unless it starts with a byte-order mark
// (UTF-8, UTF-16 LE or BE); a list remembers the encoding it was read in and is
// written back in it.  Lines are written with CR LF; CR LF, LF and CR all end a
// line on reading.
#pragma once

#include <QString>
#include <QStringList>

enum class ListFileEncoding { Windows1251, Utf8Bom, Utf16LeBom, Utf16BeBom };

// A list of lines that remembers the encoding of the file it came from.
class TStringList : public QStringList {
 public:
  using QStringList::QStringList;
  TStringList() = default;
  TStringList(const QStringList& lines) : QStringList(lines) {}  // NOLINT: lists convert freely

  ListFileEncoding encoding = ListFileEncoding::Windows1251;
};

// The first character of text that a file in this encoding cannot hold (a
// Windows-1251 file has no byte for "★" or "α"), or empty: a file with a
// byte-order mark holds any character.  The editors refuse such a text
// rather than let it turn into "?" in the file.
QString CharacterTheFileCannotHold(const QString& text, ListFileEncoding encoding);
// "... файл записан в кодировке Windows-1251, где знака \"★\" нет!": the
// end of the editors' message.
QString CodePageReason(const QString& character);
// The largest list file that is read (64 MB): the program's own files are a
// few hundred kilobytes.
inline constexpr qint64 kMaxListFileBytes = qint64{64} << 20;

// Empties the list; if the file exists, reads it.  True if it was read.
// Only a regular file of at most kMaxListFileBytes is read; anything else
// (a folder, a FIFO, a larger file) is refused without being opened.
bool LoadListFile(TStringList& list, const QString& fileName);
// Why LoadListFile refuses an existing path, for the user: "Не является
// файлом: …", a file over the size limit, an unreadable file.  The empty
// text for a missing path or a readable file.
QString ListFileRefusal(const QString& fileName);
// Writes the list in its encoding.  The old file is replaced only once the new
// one is completely written (a temporary file renamed over it), so a failed
// write leaves the old file as it was.  True on success; nothing is reported.
bool SaveListFile(const TStringList& list, const QString& fileName);
bool SaveListFile(const QStringList& list, const QString& fileName,
                  ListFileEncoding encoding = ListFileEncoding::Windows1251);

// Splits file contents into lines by the rules above; an empty last line
// (a file that ends with a line break) is not a line.
QStringList SplitListText(const QByteArray& bytes, ListFileEncoding* encoding = nullptr);
QByteArray JoinListText(const QStringList& lines, ListFileEncoding encoding);

// The line at index, or the empty text outside the list.
QString ListLine(const QStringList& list, qsizetype index);
// Appends empty lines until the index exists, then replaces that line.
// A negative index does nothing.
void SetListLine(QStringList& list, qsizetype index, const QString& text);
// Appends empty lines while the line before the index does not exist, then
// inserts the text at the index.  A negative index does nothing.
void InsertListLine(QStringList& list, qsizetype index, const QString& text);
// Deletes the line at the index if it exists.
void DeleteListLine(QStringList& list, qsizetype index);
// One line of a file: the empty text if the file or the line does not exist.
QString ReadFileLine(const QString& fileName, qsizetype index);
