// The photograph download against a loopback server: a whole JPEG replaces
// the photograph only once it is complete; anything else leaves the folder
// exactly as it was.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "reference/photo_download.h"
#include "tests/network/loopback_http_server.h"
#include "tests/reference/test_pictures.h"

namespace {

using namespace Qt::StringLiterals;

TDownloadOptions Fast() {
  TDownloadOptions o;
  o.StallTimeoutMs = 400;
  return o;
}

TEST(PhotoDownload, WholeJpegReplacesThePhotographOnlyWhenComplete) {
  TLoopbackHttpServer server;
  const QByteArray fresh = TestJpeg(900, 700, 1);
  ASSERT_GT(fresh.size(), 128 * 1024);  // more than one block
  server.SetFile(u"/foto_planet/Mars.jpg"_s, fresh);
  QTemporaryDir dir;
  const QString folder = dir.filePath(u"foto_planet"_s);
  const QString target = folder + u"/Mars.jpg"_s;
  const QByteArray old = TestJpeg(64, 64, 2);
  WriteBytes(target, old);

  int progressCalls = 0;
  bool oldKeptWhileRunning = true;
  TDownloadOptions o = Fast();
  o.Progress = [&](qint64, qint64) {
    ++progressCalls;
    oldKeptWhileRunning = oldKeptWhileRunning && ReadBytes(target) == old;
  };
  const TPhotoDownloadResult r = DownloadPhoto(QUrl(server.Root() + u"/foto_planet/Mars.jpg"_s), target, o);
  ASSERT_TRUE(r.Ok()) << DownloadFailureReason(r.Download).toStdString();
  EXPECT_TRUE(r.Jpeg);
  EXPECT_GT(progressCalls, 0);
  EXPECT_TRUE(oldKeptWhileRunning);
  EXPECT_EQ(ReadBytes(target), fresh);
  EXPECT_EQ(FolderEntries(folder), QStringList{u"Mars.jpg"_s});

  // A missing folder is created.
  const QString other = dir.filePath(u"new/foto_planet/Mars.jpg"_s);
  ASSERT_TRUE(DownloadPhoto(QUrl(server.Root() + u"/foto_planet/Mars.jpg"_s), other, Fast()).Ok());
  EXPECT_EQ(ReadBytes(other), fresh);
}

// Each failing answer, with no photograph yet and with an old one.
TEST(PhotoDownload, FailuresLeaveTheFolderAsItWas) {
  TLoopbackHttpServer server;
  const QByteArray good = TestJpeg(700, 500, 3);

  TLoopbackRoute notFound;
  notFound.Status = 404;
  notFound.Body = "<html><body>Not Found</body></html>";
  TLoopbackRoute htmlPage;  // a 200 answer that is a web page, not a picture
  htmlPage.Body = "<!DOCTYPE html><html><body><img src=\"Mars.jpg\"></body></html>";
  TLoopbackRoute cutBody;  // the connection ends before the announced length
  cutBody.Body = good.left(good.size() / 2);
  cutBody.AnnouncedLength = good.size();
  TLoopbackRoute cutAtSource;  // the file itself is cut: a whole answer of half a picture
  cutAtSource.Body = good.left(good.size() * 6 / 10);
  TLoopbackRoute stalled;  // the server goes silent in the middle
  stalled.Body = good.left(good.size() / 3);
  stalled.AnnouncedLength = good.size();
  stalled.Stall = true;
  TLoopbackRoute serverError;
  serverError.Status = 500;
  serverError.Body = good;  // even a picture is not taken from an error answer
  TLoopbackRoute huge;  // 20 GB announced: not even begun
  huge.Body = good;
  huge.AnnouncedLength = 20'000'000'000LL;
  huge.Stall = true;
  server.SetRoute(u"/huge.jpg"_s, huge);
  server.SetRoute(u"/404.jpg"_s, notFound);
  server.SetRoute(u"/page.jpg"_s, htmlPage);
  server.SetRoute(u"/cut.jpg"_s, cutBody);
  server.SetRoute(u"/cut-source.jpg"_s, cutAtSource);
  server.SetRoute(u"/stalled.jpg"_s, stalled);
  server.SetRoute(u"/500.jpg"_s, serverError);
  server.SetFile(u"/good.jpg"_s, good);

  struct TCase {
    QString address;
    TDownloadStatus status;  // of the transfer; Ok when the picture is refused
  };
  const QString root = server.Root();
  const TCase cases[] = {
      {root + u"/404.jpg"_s, TDownloadStatus::HttpStatus},
      {root + u"/page.jpg"_s, TDownloadStatus::Ok},
      {root + u"/cut.jpg"_s, TDownloadStatus::Incomplete},
      {root + u"/cut-source.jpg"_s, TDownloadStatus::Ok},
      {root + u"/stalled.jpg"_s, TDownloadStatus::TimedOut},
      {root + u"/500.jpg"_s, TDownloadStatus::HttpStatus},
      {root + u"/huge.jpg"_s, TDownloadStatus::TooLarge},
      {u"ftp://127.0.0.1:%1/good.jpg"_s.arg(server.Port()), TDownloadStatus::BadUrl},
      {u"file:///etc/hostname"_s, TDownloadStatus::BadUrl},
      {u"127.0.0.1/good.jpg"_s, TDownloadStatus::BadUrl},
  };
  const QByteArray old = TestJpeg(64, 64, 4);
  for (const bool withOld : {false, true}) {
    for (const TCase& c : cases) {
      QTemporaryDir dir;
      const QString folder = dir.filePath(u"foto_planet"_s);
      const QString target = folder + u"/Mars.jpg"_s;
      if (withOld) WriteBytes(target, old);
      const TPhotoDownloadResult r = DownloadPhoto(QUrl(c.address), target, Fast());
      const std::string what = c.address.toStdString() + (withOld ? " (old photograph)" : "");
      EXPECT_FALSE(r.Ok()) << what;
      EXPECT_EQ(r.Download.Status, c.status) << what << ": " << DownloadFailureReason(r.Download).toStdString();
      EXPECT_FALSE(r.Jpeg) << what;
      if (withOld) {
        EXPECT_EQ(ReadBytes(target), old) << what;
        EXPECT_EQ(FolderEntries(folder), QStringList{u"Mars.jpg"_s}) << what;
      } else {
        EXPECT_FALSE(QFile::exists(target)) << what;
        EXPECT_TRUE(FolderEntries(folder).isEmpty()) << what;
      }
    }
  }
}

TEST(PhotoDownload, CompleteJpegCheck) {
  QTemporaryDir dir;
  const QByteArray good = TestJpeg(300, 200, 5);
  struct TCase {
    const char* name;
    QByteArray bytes;
    bool complete;
  };
  QByteArray png;
  {
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    QImage(50, 50, QImage::Format_RGB32).save(&b, "PNG");
  }
  const TCase cases[] = {
      {"whole", good, true},
      {"trailing bytes after the end", good + QByteArray(100, '\0'), true},
      {"cut in the scan", good.left(good.size() - 200), false},
      {"end marker missing", good.left(good.size() - 2), false},
      {"header only", good.left(300), false},
      {"png", png, false},
      {"text", QByteArray("<html></html>"), false},
      {"empty", QByteArray(), false},
  };
  for (const TCase& c : cases) {
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    WriteBytes(path, c.bytes);
    EXPECT_EQ(IsCompleteJpegFile(path), c.complete) << c.name;
  }
  EXPECT_FALSE(IsCompleteJpegFile(dir.filePath(u"missing"_s)));
}

}  // namespace
