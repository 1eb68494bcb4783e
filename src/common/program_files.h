// The program folder and the lists the shared library keeps for the whole run.
//
// The program folder holds the settings file, the catalogues and the reports.
// On our platforms the executable's own folder may be read-only, so it is
// chosen in this order: the --program-folder argument, the environment
// variable NOCTURNIA_PROGRAM_FOLDER, the executable's folder if it is
// writable and not an installed program's bin/, else the per-user data folder (created on first use, with the
// shipped catalogue files copied into it and kept fresh: see
// RefreshShippedCopies).  The photographs are read where they are shipped.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "common/list_files.h"

inline constexpr char16_t kSettingsFileName[] = u"Программа.ini";
inline constexpr char16_t kInternetFileName[] = u"internet.ini";
inline constexpr char16_t kUpdaterFileName[] = u"Renovix";
// The record of the shipped files copied into the program folder.
inline constexpr char16_t kShippedRecordFileName[] = u"shipped.ini";

// The files the program ships beside its executable.
QStringList ShippedCatalogueFiles();
// The photographs of the reference pages, shipped in the sub-folder
// "foto_planet" ("foto_planet/Sun.jpg" ...).
QStringList ShippedPhotoFiles();

// The folder that holds the shipped "foto_planet" (beside the executable or
// the installed data folder); empty when no photograph is shipped.
QString ShippedPhotoFolder();

// The shipped data of an installed program: ../share/nocturnia from the
// executable's folder.
QString InstalledDataFolder(const QString& executableFolder);
// True for an installed program: the executable's folder holds none of the
// shipped catalogues and the installed data folder does.  Such a program's
// own folder is never its program folder, writable or not.
bool IsInstalledLayout(const QString& executableFolder);
// The path of a shipped file (beside the executable, else in the installed
// data folder), or an empty string when neither has it.
QString ShippedDataFile(const QString& name);

// Pure choice of the folder (empty arguments are skipped); exposed for tests.
QString ChooseProgramFolder(const QString& commandLineFolder, const QString& environmentFolder,
                            const QString& executableFolder, const QString& userDataFolder);

// Brings the copies of shipped files in `folder` up to date, by the record
// kShippedRecordFileName there (one line per file: name|SHA-256 of the
// shipped version copied|SHA-256 of the shipped version the user was told
// of).  `source` gives the shipped file of a name (empty: none shipped).
//   - a missing copy is copied and recorded;
//   - a copy unchanged since it was copied (its checksum is the recorded
//     one) is replaced by a newer shipped file;
//   - a copy the user edited (or one copied before the record existed) that
//     differs from the shipped file is kept, and the returned notices name
//     it once for each newer shipped version.
// Every write is atomic.  Returns the notices (Russian texts for the user).
QStringList RefreshShippedCopies(const QString& folder, const QStringList& names,
                                 const std::function<QString(const QString&)>& source);

// What the user is to be told once the program is up (from
// SetUpProgramFolder): a folder that cannot be written, newer shipped files.
QStringList ProgramFolderNotices();
// False when SetUpProgramFolder found the folder unwritable (the user has
// been told once; the settings' write failures are then not told again).
bool ProgramFolderWritable();

// Sets the program folder from the command line (may be empty) and the rules
// above; creates the folder and copies missing shipped files when it is not
// the executable's own.  Returns the folder.
QString SetUpProgramFolder(const QString& commandLineFolder);
// The folder chosen by SetUpProgramFolder (the executable's folder before
// that), without a trailing separator.
QString ProgramFolder();
// ProgramFolder() + separator + name.
QString ProgramFile(const QString& name);

// The program-wide settings list and the updater hand-off list with their
// paths, filled by InitSharedLibrary.
extern TStringList SettingsList;
extern QString SettingsFileName;
extern TStringList InternetList;
extern QString InternetFileName;
extern QString UpdaterFileName;

// The updater's and the program's web folders on the program's own server
// (the server is a per-user value "UpdateServer").
QString UpdaterWebFolder();
QString ProgramWebFolder();

// Initialisation of the shared library, before any window exists: seeds the
// random generator, computes the paths, loads "Программа.ini" and
// "internet.ini" (missing files give empty lists) and puts the updater's web
// folder into line 0 of the hand-off list if it is empty (not written yet).
void InitSharedLibrary();
