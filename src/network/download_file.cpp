#include "network/download_file.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

#include <optional>

namespace {

constexpr qint64 kBlockSize = 128 * 1024;
constexpr qint64 kReplyBufferSize = 1024 * 1024;

bool IsWebScheme(const QString& scheme) { return scheme == u"http" || scheme == u"https"; }

bool IsLoopbackHost(const QString& host) {
  if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

bool IsRedirectStatus(int status) { return status >= 300 && status < 400; }

}  // namespace

bool IsDownloadableUrl(const QUrl& url) {
  return url.isValid() && IsWebScheme(url.scheme().toLower()) && !url.host().isEmpty();
}

TDownloadResult DownloadFile(const QUrl& url, const QString& target, const TDownloadOptions& options) {
  TDownloadResult result;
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

  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(10);
  // The body must arrive as stored so that its length can be checked
  // against Content-Length.
  request.setRawHeader("Accept-Encoding", "identity");
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Nocturnia"));

  QSaveFile file(target);
  bool opened = false;
  std::optional<TDownloadStatus> failure;
  QString currentScheme = scheme;

  QNetworkReply* reply = manager.get(request);
  reply->setReadBufferSize(kReplyBufferSize);

  QEventLoop loop;
  QTimer stall;
  stall.setSingleShot(true);
  stall.setInterval(std::max(options.StallTimeoutMs, 1));
  QTimer poll;
  poll.setInterval(50);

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

  QObject::connect(reply, &QNetworkReply::redirected, reply, [&](const QUrl& to) {
    const QString next = to.scheme().toLower();
    if (IsWebScheme(next) && (next == currentScheme || next == u"https")) {
      currentScheme = next;
      stall.start();
      emit reply->redirectAllowed();
    } else {
      fail(TDownloadStatus::RedirectRefused, to.toDisplayString());
    }
  });
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] { stall.start(); });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
    stall.start();
    if (failure) {
      reply->readAll();
      return;
    }
    const int code = status();
    if (IsRedirectStatus(code)) {
      reply->readAll();  // the body of a redirect is not the file
      return;
    }
    if (code != 200) {
      result.HttpStatus = code;
      fail(TDownloadStatus::HttpStatus);
      return;
    }
    if (!opened) {
      QDir().mkpath(QFileInfo(target).absolutePath());
      if (!file.open(QIODevice::WriteOnly)) {
        fail(TDownloadStatus::WriteError, file.errorString());
        return;
      }
      opened = true;
    }
    while (reply->bytesAvailable() > 0) {
      const QByteArray block = reply->read(kBlockSize);
      if (block.isEmpty()) break;
      if (file.write(block) != block.size()) {
        fail(TDownloadStatus::WriteError, file.errorString());
        return;
      }
      result.Bytes += block.size();
    }
    if (options.Progress) {
      const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
      options.Progress(result.Bytes, length.isValid() ? length.toLongLong() : -1);
    }
  });
  QObject::connect(&stall, &QTimer::timeout, reply, [&] { stop(TDownloadStatus::TimedOut); });
  QObject::connect(&poll, &QTimer::timeout, reply, [&] {
    if (options.Cancelled && options.Cancelled()) stop(TDownloadStatus::Cancelled);
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

  if (!reply->isFinished()) {
    stall.start();
    poll.start();
    loop.exec();
  }
  stall.stop();
  poll.stop();

  result.HttpStatus = status();
  const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
  if (length.isValid() && !IsRedirectStatus(result.HttpStatus)) result.ExpectedBytes = length.toLongLong();
  const QNetworkReply::NetworkError error = reply->error();
  const QString errorText = reply->errorString();
  reply->deleteLater();

  if (!failure && IsRedirectStatus(result.HttpStatus)) {
    // A redirect the network layer would not follow (another scheme, too many).
    failure = TDownloadStatus::RedirectRefused;
    result.Detail = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toDisplayString();
    if (result.Detail.isEmpty()) result.Detail = errorText;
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
  if (!failure && !opened) {  // an empty body
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!file.open(QIODevice::WriteOnly)) failure = TDownloadStatus::WriteError;
    opened = true;
  }
  if (!failure && !file.commit()) {
    failure = TDownloadStatus::WriteError;
    result.Detail = file.errorString();
  }
  if (failure) {
    if (opened) file.cancelWriting();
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
    case TDownloadStatus::RedirectRefused: return QStringLiteral("перенаправление отклонено: %1").arg(r.Detail);
    case TDownloadStatus::WriteError: return QStringLiteral("ошибка записи файла: %1").arg(r.Detail);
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
    case TDownloadStatus::RedirectRefused: return QStringLiteral("redirect refused: %1").arg(r.Detail);
    case TDownloadStatus::WriteError: return QStringLiteral("write error: %1").arg(r.Detail);
    case TDownloadStatus::Cancelled: return QStringLiteral("cancelled");
  }
  return QString();
}
