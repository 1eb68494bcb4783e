#include "reference/photo_download.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

constexpr qint64 kPhotoSizeLimit = 32LL * 1024 * 1024;

// The end-of-image marker must follow the last start-of-scan marker.  Inside
// the compressed data a 0xFF byte is always followed by 0x00 or a restart
// marker, so neither marker can appear there by chance; a thumbnail in the
// header has its own scan and end, but they come before the picture's.
bool HasEndAfterLastScan(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly) || f.size() < 4) return false;
  // Mapped rather than read, so that a large answer costs no memory.
  const uchar* data = f.map(0, f.size());
  if (data == nullptr) return false;
  const QByteArrayView bytes(data, f.size());
  const qsizetype scan = bytes.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
  if (scan < 0) return false;
  return bytes.indexOf(QByteArrayView("\xFF\xD9", 2), scan + 2) >= 0;
}

}  // namespace

bool IsCompleteJpegFile(const QString& path) {
  QImageReader reader(path, "jpeg");
  reader.setDecideFormatFromContent(false);
  if (!reader.canRead()) return false;
  const QImage picture = reader.read();
  if (picture.isNull()) return false;
  return HasEndAfterLastScan(path);
}

TPhotoDownloadResult DownloadPhoto(const QUrl& url, const QString& target, const TDownloadOptions& options) {
  TPhotoDownloadResult result;
  const QFileInfo info(target);
  const QString folder = info.absolutePath();
  if (!QDir().mkpath(folder)) {
    result.Download.Status = TDownloadStatus::WriteError;
    result.Download.Detail = QStringLiteral("cannot create %1").arg(folder);
    return result;
  }
  // A unique name beside the photograph: the download lands there, and the
  // checked picture is renamed over the photograph on the same file system.
  // The object removes whatever is still under that name when it goes.
  QTemporaryFile temporary(folder + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX.part"));
  if (!temporary.open()) {
    result.Download.Status = TDownloadStatus::WriteError;
    result.Download.Detail = temporary.errorString();
    return result;
  }
  const QString partial = temporary.fileName();
  // A temporary file is private to its owner; the photograph is not.
  temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                           QFileDevice::ReadOther);
  temporary.close();

  // A photograph of the reference pages is well under a megabyte; a server
  // sending more is not sending one.
  TDownloadOptions limited = options;
  if (limited.MaxBytes < 0) limited.MaxBytes = kPhotoSizeLimit;
  result.Download = DownloadFile(url, partial, limited);
  if (!result.Download.Ok()) return result;
  result.Jpeg = IsCompleteJpegFile(partial);
  if (!result.Jpeg) return result;

  // One rename that replaces the old photograph (MoveFileEx with replacing
  // on Windows), so that no moment is left without a whole picture.
  std::error_code error;
  std::filesystem::rename(QFileInfo(partial).filesystemAbsoluteFilePath(), info.filesystemAbsoluteFilePath(), error);
  if (error) {
    result.Download.Status = TDownloadStatus::WriteError;
    result.Download.Detail = QString::fromStdString(error.message());
    return result;
  }
  result.Replaced = true;
  return result;
}
