#include "network/download_file.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr qint64 kBlockSize = 128 * 1024;
constexpr qint64 kReplyBufferSize = 1024 * 1024;
constexpr int kMaxRedirects = 10;

std::function<int(qint64, qint64)>& WriteFault() {
  static std::function<int(qint64, qint64)> fault;
  return fault;
}

bool IsWebScheme(const QString& scheme) { return scheme == u"http" || scheme == u"https"; }

bool IsLoopbackHost(const QString& host) {
  if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

bool IsRedirectStatus(int status) { return status >= 300 && status < 400; }

// The temporary file of one download: created beside the target on the first
// body byte, written without a buffer of its own so that every failed write
// is seen with its errno, flushed to the disk before it takes the target's
// place.  Whatever is left under its name goes when the object does.
class TPartialFile {
 public:
  explicit TPartialFile(const QString& target) : m_target(target) {}

  bool IsOpen() const { return m_file.isOpen(); }
  const QString& Path() const { return m_path; }
  int SystemError() const { return m_errno; }
  const QString& ErrorText() const { return m_error; }

  bool Open() {
    const QFileInfo info(m_target);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) return Fail(0, QStringLiteral("cannot create %1").arg(folder));
    m_temporary.setFileTemplate(folder + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX.part"));
    if (!m_temporary.open()) return Fail(errno, m_temporary.errorString());
    m_path = m_temporary.fileName();
    // A temporary file is private to its owner; the downloaded one is not.
    m_temporary.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                               QFileDevice::ReadOther);
    m_temporary.close();
    m_file.setFileName(m_path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
      return Fail(errno, m_file.errorString());
    return true;
  }

  bool Write(const QByteArray& block) {
    if (const auto& fault = WriteFault(); fault) {
      if (const int injected = fault(m_written, block.size()); injected != 0)
        return Fail(injected, QString::fromStdString(std::generic_category().message(injected)));
    }
    qint64 done = 0;
    while (done < block.size()) {
      errno = 0;
      const qint64 n = m_file.write(block.constData() + done, block.size() - done);
      if (n <= 0) return Fail(errno, m_file.errorString());
      done += n;
    }
    m_written += done;
    return true;
  }

  // Everything on the disk and the file closed.
  bool Finish() {
    if (!m_file.flush()) return Fail(errno, m_file.errorString());
#ifdef Q_OS_UNIX
    if (::fsync(m_file.handle()) != 0) {
      const int e = errno;
      return Fail(e, QString::fromStdString(std::generic_category().message(e)));
    }
#endif
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) return Fail(errno, m_file.errorString());
    return true;
  }

  // One rename that replaces the old target (MoveFileEx with replacing on
  // Windows), so that no moment is left without a whole file.
  bool Replace() {
    std::error_code error;
    std::filesystem::rename(QFileInfo(m_path).filesystemAbsoluteFilePath(),
                            QFileInfo(m_target).filesystemAbsoluteFilePath(), error);
    if (error) return Fail(error.value(), QString::fromStdString(error.message()));
    m_temporary.setAutoRemove(false);
    return true;
  }

  void Discard() {
    if (m_file.isOpen()) m_file.close();
    if (!m_path.isEmpty()) QFile::remove(m_path);
  }

 private:
  bool Fail(int systemError, const QString& text) {
    m_errno = systemError;
    m_error = text;
    return false;
  }

  QString m_target;
  QTemporaryFile m_temporary;
  QFile m_file;
  QString m_path;
  qint64 m_written = 0;
  int m_errno = 0;
  QString m_error;
};

}  // namespace

bool IsDownloadableUrl(const QUrl& url) {
  return url.isValid() && IsWebScheme(url.scheme().toLower()) && !url.host().isEmpty();
}

void SetDownloadWriteFaultForTests(std::function<int(qint64 offset, qint64 size)> fault) {
  WriteFault() = std::move(fault);
}

QString WriteErrorText(int systemError, const QString& systemText) {
  switch (systemError) {
    case ENOSPC: return QStringLiteral("Нет места на диске");
    case EFBIG: return QStringLiteral("Превышен допустимый размер файла");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("Превышена дисковая квота");
#endif
    default: return systemText.isEmpty() ? QStringLiteral("ошибка ввода-вывода") : systemText;
  }
}

QString WriteErrorReason(int systemError, const QString& systemText) {
  switch (systemError) {
    case ENOSPC: return QStringLiteral("no space left on the disk");
    case EFBIG: return QStringLiteral("file size limit exceeded");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("disk quota exceeded");
#endif
    default: return systemText.isEmpty() ? QStringLiteral("input/output error") : systemText;
  }
}

TDownloadResult DownloadFile(const QUrl& url, const QString& target, const TDownloadOptions& options) {
  TDownloadResult result;
  result.MaxBytes = options.MaxBytes;
  const QString scheme = url.scheme().toLower();
  if (!IsDownloadableUrl(url)) {
    result.Status = TDownloadStatus::BadUrl;
    return result;
  }

  static const bool systemProxy = [] {
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    return true;
  }();
  (void)systemProxy;

  QNetworkAccessManager manager;
  // A proxy cannot reach this computer's own services.
  if (IsLoopbackHost(url.host())) manager.setProxy(QNetworkProxy::NoProxy);

  TPartialFile file(target);
  std::optional<TDownloadStatus> failure;
  QUrl current = url;
  // The addresses asked for: a redirect back to one of them is a loop.
  QList<QUrl> visited{url.adjusted(QUrl::NormalizePathSegments)};

  QEventLoop loop;
  QTimer stall;
  stall.setSingleShot(true);
  stall.setInterval(std::max(options.StallTimeoutMs, 1));
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.setInterval(std::max(options.DeadlineMs, 1));
  QTimer poll;
  poll.setInterval(50);

  QNetworkReply* reply = nullptr;
  const auto fail = [&](TDownloadStatus status, const QString& detail = QString()) {
    if (failure) return;
    failure = status;
    result.Detail = detail;
    // A reply that has failed already (an error status) is finishing on its
    // own; aborting it again only makes Qt complain.
    if (!reply->isFinished() && reply->error() == QNetworkReply::NoError) reply->abort();
  };
  const auto stop = [&](TDownloadStatus status) {
    fail(status);
    if (!reply->isFinished()) reply->abort();
  };
  const auto status = [&] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
  const auto announced = [&]() -> qint64 {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
  };

  QObject::connect(&stall, &QTimer::timeout, &loop, [&] { stop(TDownloadStatus::TimedOut); });
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { stop(TDownloadStatus::DeadlineExceeded); });
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (options.Cancelled && options.Cancelled()) stop(TDownloadStatus::Cancelled);
  });
  if (options.DeadlineMs > 0) deadline.start();
  poll.start();

  // Redirects are followed here, one request each, rather than inside the
  // network layer, which may end a chain of them with a bare status 100 and
  // no error.
  QNetworkReply::NetworkError error = QNetworkReply::NoError;
  QString errorText;
  for (;;) {
    QNetworkRequest request(current);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The body must arrive as stored so that its length can be checked
    // against Content-Length.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Nocturnia"));
    reply = manager.get(request);
    reply->setReadBufferSize(kReplyBufferSize);

    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
      stall.start();
      // A file announced larger than it may be is not even begun.
      const qint64 length = announced();
      if (status() == 200 && options.MaxBytes >= 0 && length > options.MaxBytes) {
        result.ExpectedBytes = length;
        stop(TDownloadStatus::TooLarge);
      }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
      stall.start();
      if (failure) {
        reply->readAll();
        return;
      }
      const int code = status();
      // The body of a redirect is not the file; nor is anything read while
      // the status is still informational.
      if (IsRedirectStatus(code) || code < 200) {
        reply->readAll();
        return;
      }
      if (code != 200) {
        result.HttpStatus = code;
        fail(TDownloadStatus::HttpStatus);
        return;
      }
      if (!file.IsOpen() && !file.Open()) {
        result.SystemError = file.SystemError();
        fail(TDownloadStatus::WriteError, file.ErrorText());
        return;
      }
      while (reply->bytesAvailable() > 0) {
        const QByteArray block = reply->read(kBlockSize);
        if (block.isEmpty()) break;
        if (options.MaxBytes >= 0 && result.Bytes + block.size() > options.MaxBytes) {
          result.Bytes += block.size();
          stop(TDownloadStatus::TooLarge);
          return;
        }
        if (!file.Write(block)) {
          result.SystemError = file.SystemError();
          stop(TDownloadStatus::WriteError);
          result.Detail = file.ErrorText();
          return;
        }
        result.Bytes += block.size();
      }
      if (options.Progress) options.Progress(result.Bytes, announced());
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    if (!reply->isFinished()) {
      stall.start();
      loop.exec();
    }
    stall.stop();

    result.HttpStatus = status();
    error = reply->error();
    errorText = reply->errorString();
    const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (failure || !IsRedirectStatus(result.HttpStatus)) break;
    // The file is where the redirect points: same scheme or https only, each
    // address once, at most ten of them.
    reply->deleteLater();
    const QUrl next = current.resolved(location);
    const QString nextScheme = next.scheme().toLower();
    const QUrl normalized = next.adjusted(QUrl::NormalizePathSegments);
    if (location.isEmpty() || !IsWebScheme(nextScheme) ||
        (nextScheme != current.scheme().toLower() && nextScheme != u"https") || next.host().isEmpty()) {
      failure = TDownloadStatus::RedirectRefused;
      result.Detail = location.isEmpty() ? QStringLiteral("no Location") : next.toDisplayString();
      reply = nullptr;
      break;
    }
    if (visited.contains(normalized) || visited.size() > kMaxRedirects) {
      failure = TDownloadStatus::RedirectLoop;
      result.Detail = next.toDisplayString();
      reply = nullptr;
      break;
    }
    visited << normalized;
    current = next;
  }
  deadline.stop();
  poll.stop();

  if (reply != nullptr) {
    const qint64 length = announced();
    if (length >= 0 && !IsRedirectStatus(result.HttpStatus)) result.ExpectedBytes = length;
    reply->deleteLater();
  }

  if (!failure && result.HttpStatus != 200 && result.HttpStatus != 0) failure = TDownloadStatus::HttpStatus;
  if (!failure && error != QNetworkReply::NoError) {
    if (result.ExpectedBytes >= 0 && result.Bytes < result.ExpectedBytes)
      failure = TDownloadStatus::Incomplete;
    else
      failure = TDownloadStatus::NetworkError;
    result.Detail = errorText;
    result.NetworkCode = error;
  }
  if (!failure && result.HttpStatus != 200) {
    failure = TDownloadStatus::NetworkError;
    result.Detail = errorText;
    result.NetworkCode = error == QNetworkReply::NoError ? QNetworkReply::UnknownNetworkError : error;
  }
  if (!failure && result.ExpectedBytes >= 0 && result.Bytes != result.ExpectedBytes)
    failure = TDownloadStatus::Incomplete;
  if (!failure && !file.IsOpen() && !file.Open()) {  // an empty body
    failure = TDownloadStatus::WriteError;
    result.SystemError = file.SystemError();
    result.Detail = file.ErrorText();
  }
  if (!failure && !file.Finish()) {
    failure = TDownloadStatus::WriteError;
    result.SystemError = file.SystemError();
    result.Detail = file.ErrorText();
  }
  if (!failure && options.Check) {
    const TBodyVerdict verdict = options.Check(file.Path());
    if (!verdict.Accepted()) {
      failure = TDownloadStatus::Refused;
      result.RefusalText = verdict.Text;
      result.RefusalReason = verdict.Reason;
    }
  }
  if (!failure && !file.Replace()) {
    failure = TDownloadStatus::WriteError;
    result.SystemError = file.SystemError();
    result.Detail = file.ErrorText();
  }
  if (failure) {
    file.Discard();
    result.Status = *failure;
    return result;
  }
  result.Status = TDownloadStatus::Ok;
  return result;
}

QString DownloadFailureText(const TDownloadResult& r) {
  switch (r.Status) {
    case TDownloadStatus::Ok: return QString();
    case TDownloadStatus::BadUrl: return QStringLiteral("неверный адрес");
    case TDownloadStatus::HttpStatus: return QStringLiteral("ответ сервера %1").arg(r.HttpStatus);
    case TDownloadStatus::NetworkError:
      return QStringLiteral("ошибка сети: %1")
          .arg(NetworkErrorText(r.NetworkCode == QNetworkReply::NoError ? QNetworkReply::UnknownNetworkError
                                                                        : r.NetworkCode));
    case TDownloadStatus::Incomplete:
      return QStringLiteral("передача оборвалась (получено %1 из %2 байт)").arg(r.Bytes).arg(r.ExpectedBytes);
    case TDownloadStatus::TimedOut: return QStringLiteral("сервер не отвечает (время ожидания истекло)");
    case TDownloadStatus::DeadlineExceeded:
      return QStringLiteral("файл передаётся слишком долго (получено %1 байт), передача остановлена").arg(r.Bytes);
    case TDownloadStatus::TooLarge:
      if (r.ExpectedBytes > r.MaxBytes)
        return QStringLiteral("файл слишком велик (объявлено %1 байт, допустимо не более %2)")
            .arg(r.ExpectedBytes)
            .arg(r.MaxBytes);
      return QStringLiteral("файл слишком велик (больше %1 байт), передача остановлена").arg(r.MaxBytes);
    case TDownloadStatus::RedirectRefused: return QStringLiteral("перенаправление отклонено: %1").arg(r.Detail);
    case TDownloadStatus::RedirectLoop: return QStringLiteral("перенаправления по кругу: %1").arg(r.Detail);
    case TDownloadStatus::Refused: return r.RefusalText;
    case TDownloadStatus::WriteError:
      return QStringLiteral("ошибка записи файла: %1").arg(WriteErrorText(r.SystemError, r.Detail));
    case TDownloadStatus::Cancelled: return QStringLiteral("прервано");
  }
  return QString();
}

QString NetworkErrorText(QNetworkReply::NetworkError code) {
  using E = QNetworkReply::NetworkError;
  switch (code) {
    case E::NoError: return QStringLiteral("нет ошибки");
    case E::ConnectionRefusedError: return QStringLiteral("соединение отклонено сервером");
    case E::RemoteHostClosedError: return QStringLiteral("сервер закрыл соединение");
    case E::HostNotFoundError: return QStringLiteral("сервер не найден");
    case E::TimeoutError: return QStringLiteral("время ожидания соединения истекло");
    case E::OperationCanceledError: return QStringLiteral("операция прервана");
    case E::SslHandshakeFailedError:
      return QStringLiteral("не удалось установить защищенное соединение (SSL/TLS)");
    case E::TemporaryNetworkFailureError: return QStringLiteral("временный сбой сети");
    case E::NetworkSessionFailedError: return QStringLiteral("нет подключения к сети");
    case E::BackgroundRequestNotAllowedError: return QStringLiteral("фоновый запрос запрещен");
    case E::TooManyRedirectsError: return QStringLiteral("слишком много перенаправлений");
    case E::InsecureRedirectError: return QStringLiteral("перенаправление на незащищенный адрес");
    case E::UnknownNetworkError: return QStringLiteral("неизвестная ошибка сети");
    case E::ProxyConnectionRefusedError: return QStringLiteral("прокси-сервер отклонил соединение");
    case E::ProxyConnectionClosedError: return QStringLiteral("прокси-сервер закрыл соединение");
    case E::ProxyNotFoundError: return QStringLiteral("прокси-сервер не найден");
    case E::ProxyTimeoutError: return QStringLiteral("прокси-сервер не отвечает");
    case E::ProxyAuthenticationRequiredError: return QStringLiteral("прокси-сервер требует авторизации");
    case E::UnknownProxyError: return QStringLiteral("неизвестная ошибка прокси-сервера");
    case E::ContentAccessDenied: return QStringLiteral("доступ запрещен");
    case E::ContentOperationNotPermittedError: return QStringLiteral("операция не разрешена сервером");
    case E::ContentNotFoundError: return QStringLiteral("файл на сервере не найден");
    case E::AuthenticationRequiredError: return QStringLiteral("сервер требует авторизации");
    case E::ContentReSendError: return QStringLiteral("запрос не удалось отправить повторно");
    case E::ContentConflictError: return QStringLiteral("конфликт с состоянием файла на сервере");
    case E::ContentGoneError: return QStringLiteral("файл удален с сервера");
    case E::UnknownContentError: return QStringLiteral("неизвестная ошибка содержимого");
    case E::ProtocolUnknownError: return QStringLiteral("неизвестный протокол");
    case E::ProtocolInvalidOperationError: return QStringLiteral("недопустимая операция протокола");
    case E::ProtocolFailure: return QStringLiteral("нарушение протокола");
    case E::InternalServerError: return QStringLiteral("внутренняя ошибка сервера");
    case E::OperationNotImplementedError: return QStringLiteral("операция не поддерживается сервером");
    case E::ServiceUnavailableError: return QStringLiteral("сервер временно недоступен");
    case E::UnknownServerError: return QStringLiteral("неизвестная ошибка сервера");
  }
  return QStringLiteral("ошибка сети (код %1)").arg(static_cast<int>(code));
}

QString DownloadFailureReason(const TDownloadResult& r) {
  switch (r.Status) {
    case TDownloadStatus::Ok: return QString();
    case TDownloadStatus::BadUrl: return QStringLiteral("bad URL");
    case TDownloadStatus::HttpStatus: return QStringLiteral("HTTP %1").arg(r.HttpStatus);
    case TDownloadStatus::NetworkError: return QStringLiteral("network error: %1").arg(r.Detail);
    case TDownloadStatus::Incomplete:
      return QStringLiteral("incomplete body (%1 of %2 bytes)").arg(r.Bytes).arg(r.ExpectedBytes);
    case TDownloadStatus::TimedOut: return QStringLiteral("timed out");
    case TDownloadStatus::DeadlineExceeded:
      return QStringLiteral("deadline exceeded (%1 bytes received), transfer stopped").arg(r.Bytes);
    case TDownloadStatus::TooLarge:
      if (r.ExpectedBytes > r.MaxBytes)
        return QStringLiteral("too large (%1 bytes announced, at most %2 allowed)").arg(r.ExpectedBytes).arg(r.MaxBytes);
      return QStringLiteral("too large (more than %1 bytes), transfer stopped").arg(r.MaxBytes);
    case TDownloadStatus::RedirectRefused: return QStringLiteral("redirect refused: %1").arg(r.Detail);
    case TDownloadStatus::RedirectLoop: return QStringLiteral("redirect loop: %1").arg(r.Detail);
    case TDownloadStatus::Refused: return r.RefusalReason;
    case TDownloadStatus::WriteError:
      return QStringLiteral("write error: %1").arg(WriteErrorReason(r.SystemError, r.Detail));
    case TDownloadStatus::Cancelled: return QStringLiteral("cancelled");
  }
  return QString();
}
