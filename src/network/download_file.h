// The shared download routine: one URL into one file, replaced only when the
// whole body has arrived.
//
// The body streams into a temporary file beside the target (so memory does
// not grow with the file size and the final rename stays on one file system);
// the target is replaced only for status 200 with a complete body.  On any
// failure an old target is left exactly as it was and no temporary file
// remains.  The routine runs a local event loop, so the caller's windows keep
// repainting; it needs a QCoreApplication.
#pragma once

#include <QNetworkReply>
#include <QString>
#include <QUrl>

#include <functional>

enum class TDownloadStatus {
  Ok,
  BadUrl,           // not an http or https URL
  HttpStatus,       // the server answered with a status other than 200
  NetworkError,     // no connection, TLS failure, connection reset...
  Incomplete,       // fewer (or more) bytes than the server announced
  TimedOut,         // nothing arrived for longer than the stall time-out
  RedirectRefused,  // a redirect to another scheme that is not https
  WriteError,       // the target folder or file could not be written
  Cancelled,        // the caller asked to stop
};

struct TDownloadResult {
  TDownloadStatus Status = TDownloadStatus::NetworkError;
  int HttpStatus = 0;       // the final response's status, 0 if none arrived
  qint64 Bytes = 0;         // body bytes received
  qint64 ExpectedBytes = -1;  // Content-Length of the final response, -1 if not sent
  QString Detail;           // the system's text for network and write errors
  // The network layer's error code of a NetworkError or Incomplete result.
  QNetworkReply::NetworkError NetworkCode = QNetworkReply::NoError;
  bool Ok() const { return Status == TDownloadStatus::Ok; }
};

struct TDownloadOptions {
  // No byte for this long (connecting, waiting for the answer or in the
  // body) ends the transfer with TimedOut.
  int StallTimeoutMs = 30000;
  // Bytes received so far and the announced total (-1 if unknown).
  std::function<void(qint64 received, qint64 total)> Progress;
  // Polled while the transfer runs; true stops it with Cancelled.
  std::function<bool()> Cancelled;
};

// True for an http or https URL with a host: the only ones DownloadFile
// tries (any other gives BadUrl at once).
bool IsDownloadableUrl(const QUrl& url);

// Fetches url into the file target (its folder is created if needed).  The
// file name is always the caller's: nothing the server sends names a file.
// Redirects are followed only to the same scheme or to https, at most ten.
// TLS certificates are verified; the system's proxy settings are used.
TDownloadResult DownloadFile(const QUrl& url, const QString& target, const TDownloadOptions& options = {});

// Why a download failed, for the user ("ответ сервера 404", ...) and for the
// command line ("HTTP 404", ...).  Empty for a success.
QString DownloadFailureText(const TDownloadResult& result);
// The user's (Russian) text of a network layer's error: "соединение
// отклонено сервером", "ошибка защищенного соединения (SSL/TLS)"...
QString NetworkErrorText(QNetworkReply::NetworkError code);
QString DownloadFailureReason(const TDownloadResult& result);
