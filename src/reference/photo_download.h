// The download of a body's photograph: only a whole JPEG picture ever takes
// the place of the photograph file.
#pragma once

#include <QString>
#include <QUrl>

#include "network/download_file.h"

struct TPhotoDownloadResult {
  TDownloadResult Download;  // the transfer itself
  bool Jpeg = false;         // the body decoded as a complete JPEG picture
  bool Replaced = false;     // the photograph file now holds the new picture
  bool Ok() const { return Replaced; }
};

// True when the file is a JPEG picture that decodes and is not cut short
// (its last scan is followed by the end-of-image marker: the decoder itself
// fills a cut picture with grey and calls it a success).
bool IsCompleteJpegFile(const QString& path);

// Fetches url (http or https; status 200 and the whole announced body) into a
// temporary file beside target, checks that it is a complete JPEG, and only
// then puts it in target's place.  On any failure target is left as it was
// and no temporary file remains.  The folder of target is created if needed.
// Without a limit of the caller's, a body beyond 32 MiB stops the transfer.
TPhotoDownloadResult DownloadPhoto(const QUrl& url, const QString& target, const TDownloadOptions& options = {});
