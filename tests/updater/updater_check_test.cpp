// The updater is fetched only over https, and only a file whose detached
// Ed25519 signature verifies is written into place or started.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <openssl/evp.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/mount.h>

#include "tests/network/loopback_http_server.h"
#include "common/file_writing.h"
#include "updater/updater_check.h"

namespace {

QByteArray FromHex(const char* hex) { return QByteArray::fromHex(QByteArray(hex)); }

// A key pair made for the test.
struct TTestKey {
  TTestKey() : key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {}

  QByteArray PublicKey() const {
    unsigned char raw[32];
    size_t size = sizeof raw;
    EVP_PKEY_get_raw_public_key(key.get(), raw, &size);
    return QByteArray(reinterpret_cast<const char*>(raw), static_cast<qsizetype>(size));
  }
  QByteArray Sign(const QByteArray& data) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char sig[64];
    size_t size = sizeof sig;
    EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get());
    EVP_DigestSign(ctx.get(), sig, &size, reinterpret_cast<const unsigned char*>(data.constData()),
                   static_cast<size_t>(data.size()));
    return QByteArray(reinterpret_cast<const char*>(sig), static_cast<qsizetype>(size));
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key;
};

QByteArray ReadAll(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString& name, const QByteArray& data) {
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

}  // namespace

// RFC 8032, section 7.1, TEST 1 (the empty message).
TEST(UpdaterSignature, PublishedVectorVerifiesAndAnyChangeFails) {
  const QByteArray key = FromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
  const QByteArray sig = FromHex(
      "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe"
      "24655141438e7a100b");
  EXPECT_TRUE(VerifyEd25519(QByteArray(), sig, key));
  EXPECT_FALSE(VerifyEd25519(QByteArray("x"), sig, key));
  QByteArray flipped = sig;
  flipped[10] = static_cast<char>(flipped[10] ^ 1);
  EXPECT_FALSE(VerifyEd25519(QByteArray(), flipped, key));
  EXPECT_FALSE(VerifyEd25519(QByteArray(), sig.left(63), key));
  EXPECT_FALSE(VerifyEd25519(QByteArray(), sig, key.left(31)));
  EXPECT_FALSE(VerifyEd25519(QByteArray(), sig, BuiltInUpdaterPublicKey()));
  EXPECT_EQ(BuiltInUpdaterPublicKey().size(), 32);
}

TEST(UpdaterSignature, OnlyHttpsAddressesAreTaken) {
  struct TCase {
    const char* url;
    bool allowed, allowedWithLoopback;
  };
  const TCase cases[] = {
      {"https://nocturnia.example.org/my_program/Renovix/Renovix", true, true},
      {"HTTPS://nocturnia.example.org/x", true, true},
      {"http://nocturnia.example.org/my_program/Renovix/Renovix", false, false},
      {"http://127.0.0.1:8080/Renovix", false, true},
      {"http://localhost/Renovix", false, true},
      {"http://[::1]/Renovix", false, true},
      {"http://10.0.0.1/Renovix", false, false},
      {"ftp://nocturnia.example.org/Renovix", false, false},
      {"file:///tmp/Renovix", false, false},
      {"nocturnia.example.org/Renovix", false, false},
      {"", false, false},
  };
  for (const TCase& c : cases) {
    const QUrl url(QString::fromLatin1(c.url));
    EXPECT_EQ(UpdateUrlAllowed(url, false), c.allowed) << c.url;
    EXPECT_EQ(UpdateUrlAllowed(url, true), c.allowedWithLoopback) << c.url;
  }
  EXPECT_EQ(UpdaterUrl(QStringLiteral("https://a.example/my_program/Renovix/"), QStringLiteral("Renovix")).toString(),
            QStringLiteral("https://a.example/my_program/Renovix/Renovix"));
}

TEST(UpdaterDownload, OnlyAVerifiedFileReplacesTheInstalledOne) {
  TTestKey releaseKey, otherKey;
  const QByteArray program = "#!/bin/sh\necho new updater\n";
  const QByteArray oldProgram = "#!/bin/sh\necho old updater\n";

  enum class TSig { Good, None, OtherKey, OtherContent, Short };
  struct TCase {
    const char* name;
    TSig sig;
    bool allowLoopbackHttp;
    TUpdaterStatus expected;
  };
  const TCase cases[] = {
      {"signed with the release key", TSig::Good, true, TUpdaterStatus::Ok},
      {"unsigned", TSig::None, true, TUpdaterStatus::SignatureMissing},
      {"signed with another key", TSig::OtherKey, true, TUpdaterStatus::SignatureBad},
      {"signature of another file", TSig::OtherContent, true, TUpdaterStatus::SignatureBad},
      {"cut signature", TSig::Short, true, TUpdaterStatus::SignatureMissing},
      {"plain http address", TSig::Good, false, TUpdaterStatus::NotHttps},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TLoopbackHttpServer server;
    server.SetFile(QStringLiteral("/my_program/Renovix/Renovix"), program);
    switch (c.sig) {
      case TSig::Good: server.SetFile(QStringLiteral("/my_program/Renovix/Renovix.sig"), releaseKey.Sign(program)); break;
      case TSig::None: break;
      case TSig::OtherKey: server.SetFile(QStringLiteral("/my_program/Renovix/Renovix.sig"), otherKey.Sign(program)); break;
      case TSig::OtherContent:
        server.SetFile(QStringLiteral("/my_program/Renovix/Renovix.sig"), releaseKey.Sign(oldProgram));
        break;
      case TSig::Short:
        server.SetFile(QStringLiteral("/my_program/Renovix/Renovix.sig"), releaseKey.Sign(program).left(40));
        break;
    }
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("Renovix"));
    Write(target, oldProgram);
    Write(SignatureFileName(target), releaseKey.Sign(oldProgram));

    TUpdaterOptions options;
    options.PublicKey = releaseKey.PublicKey();
    options.AllowLoopbackHttp = c.allowLoopbackHttp;
    const TUpdaterResult r = DownloadUpdater(server.Root() + QStringLiteral("/my_program/Renovix"), target, options);
    EXPECT_EQ(r.Status, c.expected);
    if (c.expected == TUpdaterStatus::Ok) {
      EXPECT_EQ(ReadAll(target), program);
      EXPECT_TRUE(QFileInfo(target).isExecutable());
      EXPECT_TRUE(CheckInstalledUpdater(target, releaseKey.PublicKey()).Ok());
      EXPECT_TRUE(UpdaterFailureText(r).isEmpty());
    } else {
      EXPECT_EQ(ReadAll(target), oldProgram) << "a refused file must leave the installed one as it was";
      EXPECT_TRUE(CheckInstalledUpdater(target, releaseKey.PublicKey()).Ok());
      EXPECT_FALSE(UpdaterFailureText(r).isEmpty());
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no stray files";
    if (c.expected == TUpdaterStatus::NotHttps) {
      EXPECT_TRUE(server.Requests().isEmpty());
    }
  }
}

TEST(UpdaterDownload, TheBuiltInKeyIsTheDefault) {
  TTestKey testKey;
  const QByteArray program = "#!/bin/sh\n";
  TLoopbackHttpServer server;
  server.SetFile(QStringLiteral("/u/Renovix"), program);
  server.SetFile(QStringLiteral("/u/Renovix.sig"), testKey.Sign(program));
  QTemporaryDir folder;
  TUpdaterOptions options;  // the program's own key
  options.AllowLoopbackHttp = true;
  const TUpdaterResult r = DownloadUpdater(server.Root() + QStringLiteral("/u"), folder.filePath(QStringLiteral("Renovix")), options);
  EXPECT_EQ(r.Status, TUpdaterStatus::SignatureBad);
  EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("Renovix"))));
}

// An updater announced at 1.5 GB, or a signature longer than one, is not
// even begun: nothing is read into memory, the installed pair stays.
TEST(UpdaterDownload, OversizedFileOrSignatureStopsAtOnce) {
  TTestKey key;
  const QByteArray program = "#!/bin/sh\necho new\n";
  struct {
    const char* name;
    bool hugeFile;
    TUpdaterStatus expected;
  } const kCases[] = {{"huge file", true, TUpdaterStatus::DownloadFailed},
                      {"long signature", false, TUpdaterStatus::SignatureMissing}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TLoopbackHttpServer server;
    TLoopbackRoute huge;
    huge.Body = QByteArray(65536, 'x');
    huge.AnnouncedLength = 1'500'000'000LL;
    huge.Stall = true;
    if (c.hugeFile) {
      server.SetRoute(QStringLiteral("/u/Renovix"), huge);
      server.SetFile(QStringLiteral("/u/Renovix.sig"), key.Sign(program));
    } else {
      server.SetFile(QStringLiteral("/u/Renovix"), program);
      server.SetFile(QStringLiteral("/u/Renovix.sig"), key.Sign(program) + QByteArray(100, 's'));
    }
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("Renovix"));
    Write(target, "old program");
    Write(target + QStringLiteral(".sig"), "old signature");
    TUpdaterOptions options;
    options.PublicKey = key.PublicKey();
    options.AllowLoopbackHttp = true;
    options.Download.StallTimeoutMs = 60000;  // only the limit can end the huge answer soon
    const TUpdaterResult r = DownloadUpdater(server.Root() + QStringLiteral("/u"), target, options);
    EXPECT_EQ(r.Status, c.expected);
    EXPECT_EQ(r.Download.Status, TDownloadStatus::TooLarge) << DownloadFailureReason(r.Download).toStdString();
    EXPECT_TRUE(UpdaterFailureText(r).contains(QStringLiteral("файл слишком велик"))) << UpdaterFailureText(r).toStdString();
    EXPECT_EQ(ReadAll(target), QByteArray("old program"));
    EXPECT_EQ(ReadAll(target + QStringLiteral(".sig")), QByteArray("old signature"));
  }
}

TEST(UpdaterStart, ATamperedOrUnsignedFileIsNeverStarted) {
  TTestKey key;
  QTemporaryDir folder;
  const QString marker = folder.filePath(QStringLiteral("ran"));
  const QString updater = folder.filePath(QStringLiteral("Renovix"));
  const QByteArray script = "#!/bin/sh\ntouch \"$1\"\n";
  Write(updater, script);
  QFile::setPermissions(updater, QFile::permissions(updater) | QFileDevice::ExeOwner);

  EXPECT_EQ(StartUpdater(updater, {marker}, key.PublicKey()).Status, TUpdaterStatus::SignatureMissing);
  Write(SignatureFileName(updater), key.Sign("#!/bin/sh\n"));
  EXPECT_EQ(StartUpdater(updater, {marker}, key.PublicKey()).Status, TUpdaterStatus::SignatureBad);
  EXPECT_EQ(StartUpdater(folder.filePath(QStringLiteral("absent")), {marker}, key.PublicKey()).Status, TUpdaterStatus::NotInstalled);
  QThread::msleep(200);
  EXPECT_FALSE(QFileInfo::exists(marker));

  Write(SignatureFileName(updater), key.Sign(script));
  ASSERT_TRUE(StartUpdater(updater, {marker}, key.PublicKey()).Ok());
  QDeadlineTimer deadline(20000);
  while (!QFileInfo::exists(marker) && !deadline.hasExpired()) QThread::msleep(20);
  EXPECT_TRUE(QFileInfo::exists(marker));
}

// The verified file is written into place through the program's file writer:
// a size limit or a full disk where the updater lives keeps the installed
// updater and its signature as they were, and the reason is told.
TEST(UpdaterDownload, AFullDiskOrTheSizeLimitKeepsTheInstalledUpdater) {
  TTestKey releaseKey;
  const QByteArray program = "#!/bin/sh\necho new updater\n" + QByteArray(64 * 1024, '#') + "\n";
  const QByteArray oldProgram = "#!/bin/sh\necho old updater\n";
  enum class TFault { SizeLimit, FullDisk };
  for (const TFault fault : {TFault::SizeLimit, TFault::FullDisk}) {
    SCOPED_TRACE(fault == TFault::SizeLimit ? "size limit" : "full disk");
    TLoopbackHttpServer server;
    server.SetFile(QStringLiteral("/my_program/Renovix/Renovix"), program);
    server.SetFile(QStringLiteral("/my_program/Renovix/Renovix.sig"), releaseKey.Sign(program));
    QTemporaryDir base;
    QString folder = base.path();
    const char* reason = "Превышен допустимый размер файла";
    if (fault == TFault::FullDisk) {
      folder = base.filePath(QStringLiteral("disk"));
      ASSERT_TRUE(QDir().mkpath(folder));
      // Room for the old updater and its signature, not for the new one.
      if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=16384") != 0) {
        std::printf("no tmpfs can be mounted here (needs root): %s\n", std::strerror(errno));
        continue;
      }
      reason = "Нет места на диске";
    } else {
      InjectWriteFailureForTest(EFBIG, 4096);
    }
    const QString target = folder + QStringLiteral("/Renovix");
    Write(target, oldProgram);
    Write(SignatureFileName(target), releaseKey.Sign(oldProgram));
    TUpdaterOptions options;
    options.PublicKey = releaseKey.PublicKey();
    options.AllowLoopbackHttp = true;
    const TUpdaterResult r = DownloadUpdater(server.Root() + QStringLiteral("/my_program/Renovix"), target, options);
    InjectWriteFailureForTest(0, 0);
    EXPECT_EQ(r.Status, TUpdaterStatus::InstallFailed);
    EXPECT_TRUE(UpdaterFailureText(r).contains(QString::fromUtf8(reason))) << UpdaterFailureText(r).toStdString();
    EXPECT_EQ(ReadAll(target), oldProgram);
    EXPECT_TRUE(CheckInstalledUpdater(target, releaseKey.PublicKey()).Ok());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no stray files";
    if (fault == TFault::FullDisk) umount(QFile::encodeName(folder).constData());
  }
}
