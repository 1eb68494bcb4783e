#include "updater/updater_check.h"

#include "common/file_writing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <memory>

namespace {

// The public half of the release signing key.
constexpr unsigned char kUpdaterPublicKey[32] = {
    0xe6, 0x00, 0x56, 0xa1, 0xea, 0xab, 0x22, 0x85, 0x34, 0xe4, 0x50, 0x27, 0x01, 0x04, 0x52, 0x1f,
    0x65, 0x3e, 0x01, 0xec, 0x5c, 0x13, 0x96, 0x32, 0xa1, 0xf0, 0xdd, 0xbd, 0x83, 0xd6, 0xa6, 0xb6};

constexpr qsizetype kKeySize = 32;
constexpr qsizetype kSignatureSize = 64;
constexpr qint64 kUpdaterSizeLimit = 64LL * 1024 * 1024;

TUpdaterResult Result(TUpdaterStatus status, const QString& detail = QString()) {
  TUpdaterResult r;
  r.Status = status;
  r.Detail = detail;
  r.Download.Status = TDownloadStatus::Ok;  // no download failed
  return r;
}

bool ReadWhole(const QString& fileName, QByteArray& data) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) return false;
  data = f.readAll();
  return f.error() == QFileDevice::NoError;
}

bool WriteAtomically(const QString& fileName, const QByteArray& data, QString& error) {
  error = WriteWholeFile(fileName, data);
  return error.isEmpty();
}

}  // namespace

QByteArray BuiltInUpdaterPublicKey() {
  return QByteArray(reinterpret_cast<const char*>(kUpdaterPublicKey), kKeySize);
}

QString SignatureFileName(const QString& file) { return file + QStringLiteral(".sig"); }

bool VerifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey) {
  if (publicKey.size() != kKeySize || signature.size() != kSignatureSize) return false;
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.data()),
                                  static_cast<size_t>(publicKey.size())),
      &EVP_PKEY_free);
  if (!key) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                          static_cast<size_t>(signature.size()),
                          reinterpret_cast<const unsigned char*>(data.constData()),
                          static_cast<size_t>(data.size())) == 1;
}

QUrl UpdaterUrl(const QString& webFolder, const QString& fileName) {
  QString folder = webFolder.trimmed();
  while (folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return QUrl(folder + QLatin1Char('/') + fileName, QUrl::StrictMode);
}

bool UpdateUrlAllowed(const QUrl& url, bool allowLoopbackHttp) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  if (scheme != QLatin1String("http") || !allowLoopbackHttp) return false;
  if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  return QHostAddress(url.host()).isLoopback();
}

TUpdaterResult DownloadUpdater(const QString& webFolder, const QString& target, const TUpdaterOptions& options) {
  const QString name = QFileInfo(target).fileName();
  const QUrl fileUrl = UpdaterUrl(webFolder, name);
  const QUrl signatureUrl = UpdaterUrl(webFolder, SignatureFileName(name));
  if (!UpdateUrlAllowed(fileUrl, options.AllowLoopbackHttp)) return Result(TUpdaterStatus::NotHttps);

  QTemporaryDir temporary;
  if (!temporary.isValid()) return Result(TUpdaterStatus::InstallFailed, temporary.errorString());
  const QString fileCopy = temporary.filePath(name);
  const QString signatureCopy = temporary.filePath(SignatureFileName(name));

  // The updater is read into memory to be verified: a server sending more
  // than an updater can be stops at once, and a signature has its one size.
  TDownloadOptions download = options.Download;
  if (download.MaxBytes < 0) download.MaxBytes = kUpdaterSizeLimit;
  TUpdaterResult r;
  r.Download = DownloadFile(fileUrl, fileCopy, download);
  if (!r.Download.Ok()) {
    r.Status = TUpdaterStatus::DownloadFailed;
    return r;
  }
  download.MaxBytes = kSignatureSize;
  r.Download = DownloadFile(signatureUrl, signatureCopy, download);
  if (!r.Download.Ok()) {
    r.Status = TUpdaterStatus::SignatureMissing;
    return r;
  }
  QByteArray data, signature;
  if (!ReadWhole(fileCopy, data)) return Result(TUpdaterStatus::DownloadFailed);
  if (!ReadWhole(signatureCopy, signature) || signature.size() != kSignatureSize)
    return Result(TUpdaterStatus::SignatureMissing);
  if (!VerifyEd25519(data, signature, options.PublicKey)) return Result(TUpdaterStatus::SignatureBad);

  // The file first, then its signature: an install cut in between leaves a
  // pair that does not verify, which is never started.
  QString error;
  QDir().mkpath(QFileInfo(target).absolutePath());
  if (!WriteAtomically(target, data, error)) return Result(TUpdaterStatus::InstallFailed, error);
  if (!WriteAtomically(SignatureFileName(target), signature, error))
    return Result(TUpdaterStatus::InstallFailed, error);
  QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
  return Result(TUpdaterStatus::Ok);
}

TUpdaterResult CheckInstalledUpdater(const QString& file, const QByteArray& publicKey) {
  QByteArray data, signature;
  if (!QFileInfo(file).isFile() || !ReadWhole(file, data)) return Result(TUpdaterStatus::NotInstalled);
  if (!ReadWhole(SignatureFileName(file), signature)) return Result(TUpdaterStatus::SignatureMissing);
  if (!VerifyEd25519(data, signature, publicKey)) return Result(TUpdaterStatus::SignatureBad);
  return Result(TUpdaterStatus::Ok);
}

TUpdaterResult StartUpdater(const QString& file, const QStringList& arguments, const QByteArray& publicKey) {
  TUpdaterResult r = CheckInstalledUpdater(file, publicKey);
  if (!r.Ok()) return r;
  if (!QProcess::startDetached(file, arguments, QFileInfo(file).absolutePath()))
    return Result(TUpdaterStatus::StartFailed, file);
  return r;
}

QString UpdaterFailureText(const TUpdaterResult& result) {
  switch (result.Status) {
    case TUpdaterStatus::Ok:
      return {};
    case TUpdaterStatus::NotHttps:
      return QStringLiteral("Адрес программы обновления должен начинаться с https://");
    case TUpdaterStatus::DownloadFailed:
      return QStringLiteral("Не удалось загрузить программу обновления: %1").arg(DownloadFailureText(result.Download));
    case TUpdaterStatus::SignatureMissing:
      return QStringLiteral("Не удалось получить подпись программы обновления%1. Программа не установлена.")
          .arg(result.Download.Ok() ? QString() : QStringLiteral(" (%1)").arg(DownloadFailureText(result.Download)));
    case TUpdaterStatus::SignatureBad:
      return QStringLiteral("Подпись программы обновления неверна! Программа не установлена и не запущена.");
    case TUpdaterStatus::InstallFailed:
      return QStringLiteral("Не удалось записать программу обновления: %1").arg(result.Detail);
    case TUpdaterStatus::NotInstalled:
      return QStringLiteral("Программа обновления не загружена.");
    case TUpdaterStatus::StartFailed:
      return QStringLiteral("Не удалось запустить программу обновления.");
  }
  return {};
}
