// DownloadFile against a loopback server: success only for a complete 200
// answer, the old file untouched and no temporary file left on any failure.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMetaEnum>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "network/download_file.h"
#include "tests/network/loopback_http_server.h"
#include "file_bytes.h"

namespace {

QByteArray Pattern(int size, char seed) {
  QByteArray b(size, '\0');
  for (int i = 0; i < size; ++i) b[i] = static_cast<char>(seed + i * 7 % 251);
  return b;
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

// Limits of size and time and the redirect loop: each ends the transfer
// with its own status and reason, the old file untouched.
TEST(DownloadFile, SizeLimitDeadlineAndRedirectLoopEndTheTransfer) {
  TLoopbackHttpServer server;
  TLoopbackRoute huge;  // 20 GB announced, a little sent, then silence
  huge.Body = Pattern(4096, 'h');
  huge.AnnouncedLength = 20'000'000'000LL;
  huge.Stall = true;
  TLoopbackRoute endless;  // no length, more than the limit, then silence
  endless.Body = Pattern(300000, 'e');
  endless.NoLength = true;
  endless.Stall = true;
  TLoopbackRoute drip;  // one byte every 20 ms: never stalls, never ends in time
  drip.Body = Pattern(500, 'd');
  drip.DripMs = 20;
  TLoopbackRoute loop;
  loop.Status = 302;
  loop.Location = "/loop";
  TLoopbackRoute pingPong;
  pingPong.Status = 301;
  pingPong.Location = "/pong";
  TLoopbackRoute pong = pingPong;
  pong.Location = "/ping";
  server.SetRoute("/huge", huge);
  server.SetRoute("/endless", endless);
  server.SetRoute("/drip", drip);
  server.SetRoute("/loop", loop);
  server.SetRoute("/ping", pingPong);
  server.SetRoute("/pong", pong);
  // Twelve different addresses one after the other: more than ten redirects.
  for (int i = 0; i < 12; ++i) {
    TLoopbackRoute hop;
    hop.Status = 307;
    hop.Location = "/hop" + QByteArray::number(i + 1);
    server.SetRoute(QStringLiteral("/hop%1").arg(i), hop);
  }
  struct {
    const char* path;
    TDownloadStatus status;
    const char* reason;
    const char* text;
  } const kCases[] = {
      {"/huge", TDownloadStatus::TooLarge, "too large (20000000000 bytes announced, at most 100000 allowed)",
       "файл слишком велик (объявлено 20000000000 байт, допустимо не более 100000)"},
      {"/endless", TDownloadStatus::TooLarge, "too large (more than 100000 bytes), transfer stopped",
       "файл слишком велик (больше 100000 байт), передача остановлена"},
      {"/drip", TDownloadStatus::DeadlineExceeded, "deadline exceeded (", "файл передаётся слишком долго"},
      {"/loop", TDownloadStatus::RedirectLoop, "redirect loop: http://127.0.0.1:", "перенаправления по кругу: http://"},
      {"/ping", TDownloadStatus::RedirectLoop, "redirect loop: http://127.0.0.1:", "перенаправления по кругу: http://"},
      {"/hop0", TDownloadStatus::RedirectLoop, "redirect loop: http://127.0.0.1:", "перенаправления по кругу: http://"},
  };
  const QByteArray old = Pattern(1234, 'o');
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ELP1"));
    WriteAll(target, old);
    TDownloadOptions o;
    o.StallTimeoutMs = 5000;  // longer than the deadline: only the deadline can end the drip
    o.DeadlineMs = 300;
    o.MaxBytes = 100000;
    const TDownloadResult r = DownloadFile(QUrl(server.Root() + QString::fromLatin1(c.path)), target, o);
    EXPECT_EQ(r.Status, c.status) << DownloadFailureReason(r).toStdString();
    EXPECT_TRUE(DownloadFailureReason(r).startsWith(QString::fromUtf8(c.reason))) << DownloadFailureReason(r).toStdString();
    EXPECT_TRUE(DownloadFailureText(r).startsWith(QString::fromUtf8(c.text))) << DownloadFailureText(r).toStdString();
    EXPECT_LE(r.Bytes, 300000);
    EXPECT_EQ(ReadAll(target), old);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("ELP1")});
  }
  // A short drip within its limits arrives whole.
  TLoopbackRoute shortDrip = drip;
  shortDrip.Body = Pattern(15, 'q');
  server.SetRoute("/short-drip", shortDrip);
  QTemporaryDir dir;
  TDownloadOptions o;
  o.StallTimeoutMs = 5000;
  o.MaxBytes = 15;
  const TDownloadResult r = DownloadFile(QUrl(server.Root() + QStringLiteral("/short-drip")), dir.filePath("f"), o);
  ASSERT_TRUE(r.Ok()) << DownloadFailureReason(r).toStdString();
  EXPECT_EQ(ReadAll(dir.filePath("f")), shortDrip.Body);
}

// The caller's check sees the complete file before it replaces the old one;
// its refusal keeps the old file and carries the reasons.
TEST(DownloadFile, ACheckRefusalKeepsTheOldFile) {
  TLoopbackHttpServer server;
  const QByteArray body = Pattern(200000, 'b');
  server.SetFile(QStringLiteral("/f"), body);
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("VSOP87.ear"));
  const QByteArray old = Pattern(99, 'o');
  WriteAll(target, old);
  QByteArray seen;
  TDownloadOptions o = Fast();
  o.Check = [&](const QString& path) {
    seen = ReadAll(path);
    EXPECT_EQ(ReadAll(target), old);  // not yet replaced
    return TBodyVerdict{QStringLiteral("не файл VSOP87"), QStringLiteral("not a VSOP87 file")};
  };
  TDownloadResult r = DownloadFile(QUrl(server.Root() + QStringLiteral("/f")), target, o);
  EXPECT_EQ(r.Status, TDownloadStatus::Refused);
  EXPECT_EQ(seen, body);
  EXPECT_EQ(DownloadFailureReason(r), QStringLiteral("not a VSOP87 file"));
  EXPECT_EQ(DownloadFailureText(r), QStringLiteral("не файл VSOP87"));
  EXPECT_EQ(ReadAll(target), old);
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("VSOP87.ear")});

  o.Check = [](const QString&) { return TBodyVerdict{}; };
  r = DownloadFile(QUrl(server.Root() + QStringLiteral("/f")), target, o);
  ASSERT_TRUE(r.Ok()) << DownloadFailureReason(r).toStdString();
  EXPECT_EQ(ReadAll(target), body);
}

// A full disk or the file-size limit at the first write, in the middle, and
// at the last block: the old file stays, the user reads the reason.
TEST(DownloadFile, FullDiskAndSizeLimitAreReportedAndKeepTheOldFile) {
  TLoopbackHttpServer server;
  const QByteArray body = Pattern(600000, 'w');  // five blocks of 128 KiB
  server.SetFile(QStringLiteral("/f"), body);
  struct {
    const char* name;
    int error;
    qint64 from;  // the first offset whose write fails
    const char* text;
    const char* reason;
  } const kCases[] = {
      {"full disk at once", ENOSPC, 0, "ошибка записи файла: Нет места на диске", "write error: no space left on the disk"},
      {"full disk later", ENOSPC, 300000, "ошибка записи файла: Нет места на диске", "write error: no space left on the disk"},
      {"size limit at once", EFBIG, 0, "ошибка записи файла: Превышен допустимый размер файла",
       "write error: file size limit exceeded"},
      {"size limit at the last block", EFBIG, 500000, "ошибка записи файла: Превышен допустимый размер файла",
       "write error: file size limit exceeded"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ELP2"));
    const QByteArray old = Pattern(777, 'o');
    WriteAll(target, old);
    SetDownloadWriteFaultForTests([&](qint64 offset, qint64 size) { return offset + size > c.from ? c.error : 0; });
    const TDownloadResult r = DownloadFile(QUrl(server.Root() + QStringLiteral("/f")), target, Fast());
    SetDownloadWriteFaultForTests({});
    EXPECT_EQ(r.Status, TDownloadStatus::WriteError);
    EXPECT_EQ(r.SystemError, c.error);
    EXPECT_EQ(DownloadFailureText(r), QString::fromUtf8(c.text));
    EXPECT_EQ(DownloadFailureReason(r), QString::fromUtf8(c.reason));
    EXPECT_EQ(ReadAll(target), old);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("ELP2")});
  }
  // Without the fault the same download succeeds.
  QTemporaryDir dir;
  ASSERT_TRUE(DownloadFile(QUrl(server.Root() + QStringLiteral("/f")), dir.filePath("ELP2"), Fast()).Ok());
  EXPECT_EQ(ReadAll(dir.filePath("ELP2")), body);
}

// The real file-size limit of the process: the write fails with EFBIG (the
// signal ignored) in a child process, and the old file stays.
TEST(DownloadFile, TheFileSizeLimitOfTheProcessIsAWriteError) {
  TLoopbackHttpServer server;
  const QByteArray body = Pattern(400000, 'l');
  server.SetFile(QStringLiteral("/f"), body);
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("ELP3"));
  const QByteArray old = Pattern(5000, 'o');
  WriteAll(target, old);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 100000;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    const TDownloadResult r = DownloadFile(QUrl(server.Root() + QStringLiteral("/f")), target, Fast());
    const bool told = DownloadFailureText(r) == QStringLiteral("ошибка записи файла: Превышен допустимый размер файла");
    _exit(r.Status == TDownloadStatus::WriteError && r.SystemError == EFBIG && told ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadAll(target), old);
  EXPECT_EQ(FolderEntries(dir.path()), QStringList{QStringLiteral("ELP3")});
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
