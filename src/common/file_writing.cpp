/*
 * Replaces a file as a whole through QSaveFile and turns the errno of the failing step into a
 * Russian reason. The callback form first collects the content in memory and then hands it to the
 * byte form, so a failing producer never touches the disk. The injected test failure is shared
 * static state without a lock.
 */
#include "common/file_writing.h"

#include <QBuffer>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace {

int g_injectedError = 0;
qint64 g_injectedAfter = 0;

// Pieces small enough that a failing write names its cause at once.
constexpr qint64 kPiece = 1 << 20;

}  // namespace

void InjectWriteFailureForTest(int errorNumber, qint64 bytesBeforeFailure) {
  g_injectedError = errorNumber;
  g_injectedAfter = bytesBeforeFailure;
}

QString WriteFailureReason(int errorNumber) {
  switch (errorNumber) {
    case ENOSPC: return QStringLiteral("Нет места на диске");
    case EFBIG: return QStringLiteral("Превышен допустимый размер файла");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("Превышена дисковая квота");
#endif
    case EACCES:
    case EPERM: return QStringLiteral("Нет доступа к папке или файлу");
    case EROFS: return QStringLiteral("Диск доступен только для чтения");
    case ENOENT: return QStringLiteral("Папка не существует");
    case ENOTDIR: return QStringLiteral("Путь к файлу проходит через файл, а не папку");
    case EISDIR: return QStringLiteral("На месте файла находится папка");
    case EIO: return QStringLiteral("Ошибка ввода-вывода");
    case ENAMETOOLONG: return QStringLiteral("Слишком длинное имя файла");
    default: break;
  }
  return QStringLiteral("ошибка записи (код %1)").arg(errorNumber);
}

QString WriteWholeFile(const QString& fileName, const QByteArray& bytes) {
  if (fileName.isEmpty()) return QStringLiteral("не задано имя файла");
  const int injected = g_injectedError;
  const qint64 injectedAfter = g_injectedAfter;
  // Cleared before the file is opened, so an injection is spent on one call even if the content is
  // too short to reach its byte count.
  g_injectedError = 0;
  QSaveFile file(fileName);
  // Unbuffered: a short write shows in write()'s own count and errno, not
  // only in a flush at commit() whose cause is lost.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return WriteFailureReason(errno ? errno : EACCES);
  qint64 done = 0;
  while (done < bytes.size()) {
    qint64 piece = std::min(kPiece, bytes.size() - done);
    // With a limit of 1500000 and 2000000 bytes to write, the first piece of 1048576 passes; the
    // second is cut to 451424, written, and then reported as failed.
    const bool failHere = injected != 0 && done + piece >= injectedAfter;
    if (failHere) piece = std::max<qint64>(0, injectedAfter - done);
    // Reset before each write, because a successful call need not clear errno and an old value
    // would name the wrong cause.
    errno = 0;
    const qint64 written = piece > 0 ? file.write(bytes.constData() + done, piece) : 0;
    if (failHere || written != piece || file.error() != QFileDevice::NoError) {
      const int why = failHere ? injected : errno;
      file.cancelWriting();
      // A short write may leave errno at 0; EIO then stands in, so the caller still gets a
      // non-empty reason.
      return WriteFailureReason(why != 0 ? why : EIO);
    }
    done += written;
  }
  errno = 0;
  // The target is replaced only here. Empty content skips the loop and commits an empty file.
  if (!file.commit()) return WriteFailureReason(errno != 0 ? errno : EIO);
  return QString();
}

QString WriteWholeFile(const QString& fileName, const std::function<QString(QIODevice& device)>& produce) {
  QByteArray bytes;
  {
    // The buffer writes straight into bytes; the inner scope ends its use before the array is
    // passed on.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return QStringLiteral("нет памяти для файла");
    const QString error = produce(buffer);
    if (!error.isEmpty()) return error;
  }
  return WriteWholeFile(fileName, bytes);
}
