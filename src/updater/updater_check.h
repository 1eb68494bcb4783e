// Fetching and checking the separate updater program.
//
// The updater is an executable from the network, so nothing of it runs
// unless it came over https and its detached Ed25519 signature verifies
// against the public key built into this program.  The file and its
// signature go to a temporary folder first; only a file that verified
// replaces the installed one (with its signature beside it), and the
// installed file is checked again before every start.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "network/download_file.h"

// Ed25519 public key (32 bytes) whose private half signs released updaters.
QByteArray BuiltInUpdaterPublicKey();

// The file name of the signature beside a file: file + ".sig".  The
// signature is the raw 64-byte Ed25519 signature of the whole file.
QString SignatureFileName(const QString& file);

// True when signature is a valid Ed25519 signature of data under publicKey
// (32 raw bytes).  A key or signature of the wrong size is a failure.
bool VerifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

enum class TUpdaterStatus {
  Ok,
  NotHttps,          // the address is not an https URL
  DownloadFailed,    // the file could not be fetched
  SignatureMissing,  // the signature could not be fetched or read
  SignatureBad,      // the signature does not verify
  InstallFailed,     // the verified file could not be written into place
  NotInstalled,      // no updater file (for the check before a start)
  StartFailed,       // the system could not start it
};

struct TUpdaterResult {
  TUpdaterStatus Status = TUpdaterStatus::DownloadFailed;
  TDownloadResult Download;  // of the failed download, when there was one
  QString Detail;            // a system text for install and start failures
  bool Ok() const { return Status == TUpdaterStatus::Ok; }
};

struct TUpdaterOptions {
  // The key signatures are checked against; tests pass their own.
  QByteArray PublicKey = BuiltInUpdaterPublicKey();
  // Plain http is refused except, when this is set, to the loopback
  // address (the tests' own server); never set by the program.
  bool AllowLoopbackHttp = false;
  TDownloadOptions Download;
};

// The updater's address in a web folder: folder + "/" + the file name.
QUrl UpdaterUrl(const QString& webFolder, const QString& fileName);
// True for an https URL with a host (or, with allowLoopbackHttp, an http
// URL to 127.0.0.1, ::1 or localhost).
bool UpdateUrlAllowed(const QUrl& url, bool allowLoopbackHttp);

// Fetches webFolder/<name of target> and its ".sig" into a temporary folder,
// verifies them and only then writes them over target and its signature
// file (made executable).  Any failure leaves target as it was.  Without a
// limit of the caller's, an updater beyond 64 MiB stops its transfer at once.
TUpdaterResult DownloadUpdater(const QString& webFolder, const QString& target, const TUpdaterOptions& options = {});

// Verifies an installed file against the signature beside it.
TUpdaterResult CheckInstalledUpdater(const QString& file, const QByteArray& publicKey = BuiltInUpdaterPublicKey());

// Checks the installed file again and, only if it verifies, starts it
// without waiting.
TUpdaterResult StartUpdater(const QString& file, const QStringList& arguments,
                            const QByteArray& publicKey = BuiltInUpdaterPublicKey());

// The message for the user; empty for a success.
QString UpdaterFailureText(const TUpdaterResult& result);
