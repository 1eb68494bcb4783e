// The coefficient files of the file-based theories (VSOP87, VSOP2010,
// VSOP2013, ELP82B): their names in download order, each theory's settings
// file in the program folder, the folder rules shared with the theory loader
// and the download of a theory's files from a web server.
//
// Settings file ("VSOP87.ini" ...), a list file:
//   line 1  the folder of the files as typed (absolute, or in the program folder)
//   line 2  "1" for the fast mode (coefficients held in memory), else slow
//   line 3… the web servers offered for the download; empty lines are ignored
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

#include "common/list_files.h"
#include "network/download_file.h"

enum class TFileTheory { Vsop87, Vsop2010, Vsop2013, Elp82b };

inline constexpr TFileTheory kFileTheories[] = {TFileTheory::Vsop87, TFileTheory::Vsop2010, TFileTheory::Vsop2013,
                                                TFileTheory::Elp82b};

// "VSOP87", "VSOP2010", "VSOP2013", "ELP82B".
QString FileTheoryName(TFileTheory theory);
// The theory of a name in any letter case ("vsop87", "ELP82B").
std::optional<TFileTheory> FileTheoryFromName(const QString& name);

// The theory's files in download order: 50, 9, 9 and 36 names.
QStringList TheoryFileNames(TFileTheory theory);

// The theory publisher's public archive (https), root of the paths
// "/pub/ephem/planets/vsop87" and so on.
QString PublisherArchive();
// The program's own data server folder of the theories: the per-user
// "UpdateServer" with "/my_program/nocturnia".
QString OwnDataServerFolder();

// The four default lines of the settings file: empty folder, the memory mode
// ("1" fast for VSOP87 and ELP82B, "0" for the large VSOP2010 and VSOP2013),
// the own server's folder of the theory and the publisher's.
QStringList TheoryDefaultSettings(TFileTheory theory, const QString& ownServerFolder = OwnDataServerFolder(),
                                  const QString& archive = PublisherArchive());

// The settings file of a theory in a program folder.
QString TheorySettingsFile(TFileTheory theory, const QString& programFolder);

// Reads a settings file.  A missing, unreadable or empty file gives the
// defaults.  A file of one or two lines keeps its folder and mode; only the
// missing server lines are taken from the defaults.  *completed (optional)
// tells whether defaults were added.
TStringList LoadTheorySettings(TFileTheory theory, const QString& fileName, const QStringList& defaults,
                               bool* completed = nullptr);
// Writes it atomically (the old file stays if writing fails).
bool SaveTheorySettings(const TStringList& settings, const QString& fileName);

// Lines 1, 2 and 3… of a settings list.
QString TheorySettingsFolder(const QStringList& settings);
bool TheorySettingsFast(const QStringList& settings);
QStringList TheorySettingsServers(const QStringList& settings);
// The list to write: folder, "1" or empty, the servers.
TStringList MakeTheorySettings(const QString& folder, bool fast, const QStringList& servers,
                               ListFileEncoding encoding = ListFileEncoding::Windows1251);

// The folder as typed made usable: an absolute path stays, a relative one
// lies in the program folder.  An empty text stays empty.
QString ResolveTheoryFolder(const QString& programFolder, const QString& folder);
// A folder chosen with "Обзор...": the theory's sub-folder of it, stored
// relative to the program folder when it lies inside it (the prefix is
// removed only when a separator follows it).
QString BrowsedTheoryFolder(const QString& chosen, const QString& theoryName, const QString& programFolder);

// The files of the list that are not in the (resolved) folder.
QStringList MissingTheoryFiles(const QStringList& files, const QString& folder);

// A server as typed without one trailing "/".
QString TrimServerText(const QString& server);
// True when the server lies on the host of the program's own data server.
bool IsOwnDataServer(const QString& server, const QString& ownServerFolder);
// The URL of one file: the server, exactly one "/", the file name, and
// ".dat" for ELP82B on the own server (which stores those files so).
QUrl TheoryFileUrl(TFileTheory theory, const QString& server, const QString& fileName, bool ownServer);

struct TTheoryFileOutcome {
  QString Name;
  TDownloadResult Result;
};

struct TTheoryDownload {
  TFileTheory Theory = TFileTheory::Vsop87;
  QString Server;  // as typed; a trailing "/" is allowed
  QString Folder;  // resolved target folder
  bool MissingOnly = false;
  QString OwnServerFolder = OwnDataServerFolder();
  TDownloadOptions Options;
  // Before each file: index from 0, number of files to fetch, file name.
  std::function<void(int index, int count, const QString& name)> FileStarted;
  // After each file, with its outcome.
  std::function<void(int index, int count, const TTheoryFileOutcome& outcome)> FileDone;
};

// Fetches the theory's files (or only the missing ones) one after the other
// in list order.  Each file is limited to its published size (or its kind's
// cap) and replaces the old one only when it passes CheckTheoryFile.  A cancelled file ends the run; the outcomes list the files
// tried.
QList<TTheoryFileOutcome> DownloadTheoryFiles(const TTheoryDownload& download);
