// The check of a downloaded coefficient file before it takes the place of
// the old one.
//
// The published files are fixed data: the manifest compiled into the program
// holds each one's size and SHA-256 (made from the published files by
// tools/theory_manifest/make_theory_manifest.py; see data/README.md).  A file
// named in the manifest must match it byte for byte.  A file that is not in
// it (VSOP2010, whose files the project does not have) must pass the theory's
// structural check: series headers of the file's own planet, each followed by
// exactly the number of term records it declares, every record well formed,
// and nothing after the last series.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

#include "network/download_file.h"
#include "theory_data/theory_files.h"

struct TManifestEntry {
  const char* Name;
  qint64 Size;
  const char* Sha256;  // lowercase hexadecimal
};

// The manifest, in download order of VSOP87, ELP82B, VSOP2013.
const TManifestEntry* ManifestBegin();
const TManifestEntry* ManifestEnd();
// The entry of a file name (exact letter case), if any.
std::optional<TManifestEntry> FindManifestEntry(const QString& name);

// The largest body a file may have: its manifest size, else the cap of its
// kind (128 MiB for a VSOP2010 file; the largest VSOP2013 file has 41 MB).
qint64 TheoryFileSizeLimit(TFileTheory theory, const QString& name);

// The verdict on a complete body of the theory's file name.  Refusals name
// the reason: "not a VSOP87 file (HTML page?)", "empty file", "cut short (…)".
TBodyVerdict CheckTheoryFileBody(TFileTheory theory, const QString& name, QByteArrayView body);
// The same for a file on the disk (mapped, not read into memory).
TBodyVerdict CheckTheoryFile(TFileTheory theory, const QString& name, const QString& path);

// The structural check of a VSOP2010 or VSOP2013 file of planet 1…9 alone
// (CheckTheoryFileBody uses it for files outside the manifest).
TBodyVerdict CheckVsopSeriesFile(TFileTheory theory, int planet, QByteArrayView body);
