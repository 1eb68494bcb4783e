// DownloadFile against a loopback server: success only for a complete 200
// answer, the old file untouched and no temporary file left on any failure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>

#include "network/download_file.h"
#include "tests/network/loopback_http_server.h"

namespace {

QByteArray Pattern(int size, char seed) {
  QByteArray b(size, '\0');
  for (int i = 0; i < size; ++i) b[i] = static_cast<char>(seed + i * 7 % 251);
  return b;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

QStringList FolderEntries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TDownloadOptions Fast() {
  TDownloadOptions o;
  o.StallTimeoutMs = 400;
  return o;
}

TEST(DownloadFile, CompleteAnswerReplacesTheFileAndCreatesItsFolder) {
  TLoopbackHttpServer server;
  const QByteArray body = Pattern(300000, 'a');  // several blocks
  server.SetFile(QStringLiteral("/data/file.bin"), body);
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("sub/deeper/file.bin"));
  qint64 lastProgress = 0, announced = 0;
  TDownloadOptions o = Fast();
  o.Progress = [&](qint64 received, qint64 total) {
    EXPECT_GE(received, lastProgress);
    lastProgress = received;
    announced = total;
  };
  const TDownloadResult r = DownloadFile(QUrl(server.Root() + QStringLiteral("/data/file.bin")), target, o);
  ASSERT_TRUE(r.Ok()) << DownloadFailureReason(r).toStdString();
  EXPECT_EQ(r.HttpStatus, 200);
  EXPECT_EQ(r.Bytes, body.size());
  EXPECT_EQ(lastProgress, body.size());
  EXPECT_EQ(announced, body.size());
  EXPECT_EQ(ReadAll(target), body);
  EXPECT_EQ(FolderEntries(dir.filePath(QStringLiteral("sub/deeper"))), QStringList{QStringLiteral("file.bin")});

  // An existing file is replaced by the new body, and an empty body is a file too.
  server.SetFile(QStringLiteral("/data/file.bin"), QByteArray());
  ASSERT_TRUE(DownloadFile(QUrl(server.Root() + QStringLiteral("/data/file.bin")), target, Fast()).Ok());
  EXPECT_TRUE(QFile::exists(target));
  EXPECT_EQ(ReadAll(target), QByteArray());
}

// Each failing answer, once for a missing target and once for an existing one.
TEST(DownloadFile, FailuresLeaveTheTargetAsItWasAndNoTemporaryFile) {
  TLoopbackHttpServer server;
  TLoopbackRoute notFound;
  notFound.Status = 404;
  notFound.Body = "<html>404</html>";
  TLoopbackRoute serverError;
  serverError.Status = 500;
  serverError.Body = "<html>oops</html>";
  TLoopbackRoute cutShort;
  cutShort.Body = Pattern(5000, 'c');
  cutShort.AnnouncedLength = 9000;
  TLoopbackRoute stalled;
  stalled.Body = Pattern(700, 's');
  stalled.AnnouncedLength = 9000;
  stalled.Stall = true;
  TLoopbackRoute silent;
  silent.Stall = true;
  silent.AnnouncedLength = 10;
  TLoopbackRoute toOtherScheme;
  toOtherScheme.Status = 302;
  toOtherScheme.Location = "ftp://127.0.0.1/file.bin";
  struct {
    const char* path;
    TLoopbackRoute route;
    TDownloadStatus status;
    int httpStatus;
  } const kCases[] = {
      {"/404", notFound, TDownloadStatus::HttpStatus, 404},
      {"/500", serverError, TDownloadStatus::HttpStatus, 500},
      {"/cut", cutShort, TDownloadStatus::Incomplete, 200},
      {"/stalled-body", stalled, TDownloadStatus::TimedOut, 200},
      {"/stalled-head", silent, TDownloadStatus::TimedOut, 200},
      {"/ftp-redirect", toOtherScheme, TDownloadStatus::RedirectRefused, 302},
  };
  const QByteArray old = Pattern(1234, 'o');
  for (const auto& c : kCases) {
    server.SetRoute(QString::fromLatin1(c.path), c.route);
    for (const bool existing : {false, true}) {
      SCOPED_TRACE(std::string(c.path) + (existing ? " existing" : " missing"));
      QTemporaryDir dir;
      const QString target = dir.filePath(QStringLiteral("VSOP87.ear"));
      if (existing) WriteAll(target, old);
      const TDownloadResult r = DownloadFile(QUrl(server.Root() + QString::fromLatin1(c.path)), target, Fast());
      EXPECT_EQ(r.Status, c.status) << DownloadFailureReason(r).toStdString();
      if (c.status == TDownloadStatus::HttpStatus) {
        EXPECT_EQ(r.HttpStatus, c.httpStatus);
      }
      EXPECT_FALSE(DownloadFailureText(r).isEmpty());
      if (existing) {
        EXPECT_EQ(ReadAll(target), old);
        EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("VSOP87.ear")});
      } else {
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_TRUE(FolderEntries(dir.path()).isEmpty()) << FolderEntries(dir.path()).join(u' ').toStdString();
      }
    }
  }
}

TEST(DownloadFile, FollowsARedirectOnTheSameSchemeAndNamesTheFileItself) {
  TLoopbackHttpServer server;
  TLoopbackRoute moved;
  moved.Status = 301;
  moved.Body = "moved";
  moved.Location = "/new/other-name.bin";
  server.SetRoute(QStringLiteral("/old/file.bin"), moved);
  server.SetFile(QStringLiteral("/new/other-name.bin"), "the data");
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("file.bin"));
  const TDownloadResult r = DownloadFile(QUrl(server.Root() + QStringLiteral("/old/file.bin")), target, Fast());
  ASSERT_TRUE(r.Ok()) << DownloadFailureReason(r).toStdString();
  EXPECT_EQ(ReadAll(target), QByteArray("the data"));
  EXPECT_EQ(server.Requests(), (QStringList{QStringLiteral("/old/file.bin"), QStringLiteral("/new/other-name.bin")}));
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("file.bin")});
}

TEST(DownloadFile, CancelStopsAStalledTransferBeforeTheTimeOut) {
  TLoopbackHttpServer server;
  TLoopbackRoute stalled;
  stalled.Body = "part";
  stalled.AnnouncedLength = 100;
  stalled.Stall = true;
  server.SetRoute(QStringLiteral("/slow"), stalled);
  QTemporaryDir dir;
  TDownloadOptions o;
  o.StallTimeoutMs = 60000;
  int polls = 0;
  o.Cancelled = [&] { return ++polls > 3; };
  const TDownloadResult r = DownloadFile(QUrl(server.Root() + QStringLiteral("/slow")), dir.filePath("f"), o);
  EXPECT_EQ(r.Status, TDownloadStatus::Cancelled);
  EXPECT_TRUE(FolderEntries(dir.path()).isEmpty());
}

TEST(DownloadFile, UnwritableTargetAndBadUrlsAreReported) {
  TLoopbackHttpServer server;
  server.SetFile(QStringLiteral("/f"), "data");
  QTemporaryDir dir;
  const QString blocker = dir.filePath(QStringLiteral("plain-file"));
  WriteAll(blocker, "x");
  // The target's folder would have to be a folder inside a plain file.
  const TDownloadResult r = DownloadFile(QUrl(server.Root() + QStringLiteral("/f")), blocker + QStringLiteral("/f"), Fast());
  EXPECT_EQ(r.Status, TDownloadStatus::WriteError);
  EXPECT_EQ(ReadAll(blocker), QByteArray("x"));
  for (const char* url : {"ftp://127.0.0.1/f", "file:///etc/passwd", "not a url", "http://"})
    EXPECT_EQ(DownloadFile(QUrl(QString::fromLatin1(url)), dir.filePath("g"), Fast()).Status, TDownloadStatus::BadUrl)
        << url;
  EXPECT_FALSE(QFile::exists(dir.filePath("g")));
}

}  // namespace

// A port nobody listens on: the network layer's refusal reaches the user as a
// Russian text, whatever language the toolkit's own message is in.
TEST(DownloadFile, NetworkErrorsAreToldInRussian) {
  quint16 port = 0;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    port = probe.serverPort();
  }  // closed again: connecting now is refused
  QTemporaryDir dir;
  const TDownloadResult r =
      DownloadFile(QUrl(QStringLiteral("http://127.0.0.1:%1/VSOP87.ear").arg(port)),
                   dir.filePath(QStringLiteral("VSOP87.ear")), Fast());
  ASSERT_EQ(r.Status, TDownloadStatus::NetworkError) << DownloadFailureReason(r).toStdString();
  EXPECT_EQ(r.NetworkCode, QNetworkReply::ConnectionRefusedError);
  EXPECT_EQ(DownloadFailureText(r), QStringLiteral("ошибка сети: соединение отклонено сервером"));
}

// Every code of the network layer has a text of its own without Latin words
// (only the abbreviations SSL/TLS may stand in brackets).
TEST(DownloadFile, EveryNetworkErrorCodeHasARussianText) {
  const QMetaEnum codes = QMetaEnum::fromType<QNetworkReply::NetworkError>();
  ASSERT_GT(codes.keyCount(), 10);
  QSet<QString> seen;
  for (int i = 0; i < codes.keyCount(); ++i) {
    const auto code = static_cast<QNetworkReply::NetworkError>(codes.value(i));
    QString text = NetworkErrorText(code);
    SCOPED_TRACE(codes.key(i));
    EXPECT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(QStringLiteral("код"))) << "no text of its own: " << text.toStdString();
    EXPECT_FALSE(seen.contains(text)) << "the same text as another code: " << text.toStdString();
    seen.insert(text);
    text.remove(QStringLiteral("(SSL/TLS)"));
    for (const QChar ch : text) EXPECT_FALSE(ch.isLetter() && ch.unicode() < 128) << text.toStdString();
  }
}
