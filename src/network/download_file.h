// The shared download routine: one URL into one file, replaced only when the
// whole body has arrived and, if the caller asks, passed its check.
//
// The body streams into a temporary file beside the target (so memory does
// not grow with the file size and the final rename stays on one file system);
// every write and the final flush to the disk are checked.  The target is
// replaced only for status 200 with a complete body that the caller's check
// accepts.  On any failure an old target is left exactly as it was and no
// temporary file remains.  The routine runs a local event loop, so the
// caller's windows keep repainting; it needs a QCoreApplication.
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
  DeadlineExceeded, // the whole file took longer than its deadline
  TooLarge,         // announced or received more than the file may have
  RedirectRefused,  // a redirect to another scheme that is not https
  RedirectLoop,     // redirects that never end (more than ten)
  Refused,          // the body arrived whole but is not the file asked for
  WriteError,       // the target folder or file could not be written
  Cancelled,        // the caller asked to stop
};

struct TDownloadResult {
  TDownloadStatus Status = TDownloadStatus::NetworkError;
  int HttpStatus = 0;       // the final response's status, 0 if none arrived
  qint64 Bytes = 0;         // body bytes received
  qint64 ExpectedBytes = -1;  // Content-Length of the final response, -1 if not sent
  qint64 MaxBytes = -1;     // the limit a TooLarge broke
  int SystemError = 0;      // errno of a failed write, 0 if none known
  QString Detail;           // the system's text for network and write errors
  // The network layer's error code of a NetworkError or Incomplete result.
  QNetworkReply::NetworkError NetworkCode = QNetworkReply::NoError;
  // Why the check refused the body: for the user (Russian) and for the
  // command line (English).
  QString RefusalText;
  QString RefusalReason;
  bool Ok() const { return Status == TDownloadStatus::Ok; }
};

// The verdict of a body check: both texts empty when the body is accepted.
struct TBodyVerdict {
  QString Text;    // for the user: "не файл VSOP87 (страница HTML?)"
  QString Reason;  // for the command line: "not a VSOP87 file (HTML page?)"
  bool Accepted() const { return Text.isEmpty() && Reason.isEmpty(); }
};

struct TDownloadOptions {
  // No byte for this long (connecting, waiting for the answer or in the
  // body) ends the transfer with TimedOut.
  int StallTimeoutMs = 30000;
  // The whole file, from the request to the last byte, within this time;
  // else DeadlineExceeded.  0 or less: no deadline.
  int DeadlineMs = 30 * 60 * 1000;
  // A body announced or growing beyond this many bytes stops at once with
  // TooLarge.  Negative: no limit.
  qint64 MaxBytes = -1;
  // Called with the complete temporary file (closed) before it replaces the
  // target; a verdict that is not accepted refuses the body.
  std::function<TBodyVerdict(const QString& path)> Check;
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

// The reason of a failed write for the user: "Нет места на диске" for a full
// disk, "Превышен допустимый размер файла" for the file-size limit, else the
// system's text.  WriteErrorReason is the same in English for the command line.
QString WriteErrorText(int systemError, const QString& systemText);
QString WriteErrorReason(int systemError, const QString& systemText);

// For the tests: a function asked before every write of a download body with
// the file offset and the size of the block; a non-zero errno it returns makes
// that write fail so (ENOSPC, EFBIG).  An empty function removes it.
void SetDownloadWriteFaultForTests(std::function<int(qint64 offset, qint64 size)> fault);
