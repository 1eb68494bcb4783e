// The one way the program puts a whole file on disk (pictures, PDF pages,
// the updater's file, report copies): the content is made in memory, written
// to a temporary file beside the target with every write checked, and only a
// complete temporary file is renamed over the old one.  Whatever fails (a
// full disk, the file-size limit, a refused folder), the old file stays as it
// was and no temporary file is left.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// Writes the bytes as the whole new content of the file.  Returns the empty
// text on success, else the reason in Russian (WriteFailureReason).
QString WriteWholeFile(const QString& fileName, const QByteArray& bytes);

// Lets `produce` write the content into a memory device, then writes it as
// above.  `produce` returns the empty text, or its own reason for failing
// (nothing is then written).
QString WriteWholeFile(const QString& fileName, const std::function<QString(QIODevice& device)>& produce);

// The Russian reason of a failed write for an errno value: "Нет места на
// диске" (ENOSPC), "Превышен допустимый размер файла" (EFBIG), and so on; a
// value without a text of its own gives "ошибка записи (код N)".
QString WriteFailureReason(int errorNumber);

// For tests: makes the next write of WriteWholeFile fail with this errno
// value after `bytesBeforeFailure` bytes (0: no injected failure).
void InjectWriteFailureForTest(int errorNumber, qint64 bytesBeforeFailure);
