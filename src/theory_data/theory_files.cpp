/*
 * Knows, for the four file-based theories, which coefficient files belong to each, where they can
 * be fetched, and how the short settings list of each is read, completed and built. A table keyed
 * by TFileTheory supplies the names, default modes and archive paths. Settings travel as plain
 * line lists, with the folder at index 0, the mode at 1 and servers from 2 on. A download joins
 * these parts: the name list, cut to the missing files if asked, is turned into URLs and fetched
 * one by one, with callbacks around each file.
 */
#include "theory_files.h"

#include <QDir>
#include <QFileInfo>

#include "common/program_files.h"
#include "theory_data/theory_file_check.h"
#include "theories/coefficient_files/theory_settings.h"

namespace {

// Name is more than display text: it is also the stem of the .ini file and the last folder on the
// own server, so a new spelling changes paths too.
struct TTheoryEntry {
  TFileTheory Theory;
  const char* Name;
  const char* DefaultMode;
  // Starts with a slash because it is appended to an archive address whose trailing slash has been
  // removed.
  const char* ArchivePath;
};

const TTheoryEntry kEntries[] = {
    {TFileTheory::Vsop87, "VSOP87", "1", "/pub/ephem/planets/vsop87"},
    {TFileTheory::Vsop2010, "VSOP2010", "0", "/pub/ephem/planets/vsop2010"},
    {TFileTheory::Vsop2013, "VSOP2013", "0", "/pub/ephem/planets/vsop2013"},
    {TFileTheory::Elp82b, "ELP82B", "1", "/pub/ephem/moon/elp82b"},
};

// A value without a row falls back to the first one, VSOP87, so the reference is valid for any
// argument. A new theory needs a row in the table and a case in TheoryFileNames.
const TTheoryEntry& Entry(TFileTheory theory) {
  for (const TTheoryEntry& e : kEntries)
    if (e.Theory == theory) return e;
  return kEntries[0];
}

// Yields 8 names without a version letter, then five versions of 8 bodies with one extra in A and
// one in E: 8 + 40 + 2 = 50.
QStringList Vsop87Files() {
  QStringList files;
  const char* const bodies[] = {"emb", "jup", "mar", "mer", "nep", "sat", "ura", "ven"};
  for (const char* b : bodies) files << QStringLiteral("VSOP87.") + QLatin1String(b);
  // The versions A..E: A adds the barycentre Earth+Moon, E the Sun; each in
  // the alphabetical order of the body parts.
  const QStringList withEarth = {"ear", "jup", "mar", "mer", "nep", "sat", "ura", "ven"};
  for (const char letter : {'A', 'B', 'C', 'D', 'E'}) {
    QStringList parts = withEarth;
    if (letter == 'A') parts << QStringLiteral("emb");
    if (letter == 'E') parts << QStringLiteral("sun");
    // The extra body was appended last, so sorting moves it into place: emb between ear and jup,
    // sun between sat and ura.
    parts.sort();
    for (const QString& p : parts) files << QStringLiteral("VSOP87") + QLatin1Char(letter) + u'.' + p;
  }
  return files;
}

}  // namespace

QString FileTheoryName(TFileTheory theory) { return QLatin1String(Entry(theory).Name); }

std::optional<TFileTheory> FileTheoryFromName(const QString& name) {
  for (const TTheoryEntry& e : kEntries)
    if (name.compare(QLatin1String(e.Name), Qt::CaseInsensitive) == 0) return e.Theory;
  // An unknown name gives no theory, unlike Entry, which would answer with VSOP87.
  return std::nullopt;
}

QStringList TheoryFileNames(TFileTheory theory) {
  QStringList files;
  switch (theory) {
    case TFileTheory::Vsop87: return Vsop87Files();
    case TFileTheory::Vsop2010:
    case TFileTheory::Vsop2013:
      // For VSOP2013 this gives VSOP2013p1.dat to VSOP2013p9.dat.
      for (int i = 1; i <= 9; ++i) files << QStringLiteral("%1p%2.dat").arg(FileTheoryName(theory)).arg(i);
      return files;
    case TFileTheory::Elp82b:
      for (int i = 1; i <= 36; ++i) files << QStringLiteral("ELP%1").arg(i);
      return files;
  }
  return files;
}

QString PublisherArchive() { return QStringLiteral("https://ftp.imcce.fr"); }

QString OwnDataServerFolder() { return ProgramWebFolder(); }

QStringList TheoryDefaultSettings(TFileTheory theory, const QString& ownServerFolder, const QString& archive) {
  const TTheoryEntry& e = Entry(theory);
  // The order must match what the settings readers below expect. For VSOP2010 the third line ends
  // in /VSOP2010 and the fourth in /pub/ephem/planets/vsop2010.
  return {QString(), QLatin1String(e.DefaultMode), TrimServerText(ownServerFolder) + u'/' + QLatin1String(e.Name),
          TrimServerText(archive) + QLatin1String(e.ArchivePath)};
}

QString TheorySettingsFile(TFileTheory theory, const QString& programFolder) {
  return QDir(programFolder).filePath(FileTheoryName(theory) + QStringLiteral(".ini"));
}

// A list of three or more lines comes back as read, even when its server lines are blank.
TStringList LoadTheorySettings(TFileTheory /*theory*/, const QString& fileName, const QStringList& defaults,
                               bool* completed) {
  TStringList list;
  LoadListFile(list, fileName);
  bool added = false;
  if (list.isEmpty()) {
    // The encoding is carried over to the replacement list, so that a later save can still use it.
    const ListFileEncoding encoding = list.encoding;
    list = TStringList(defaults);
    list.encoding = encoding;
    added = true;
  } else if (list.size() < 3) {
    // Folder and mode as the loader reads them; a missing mode line is the
    // slow mode, as the loader takes it.
    while (list.size() < 2) list << QString();
    // A file holding just a folder line ends up, with the standard defaults, as four lines: the
    // folder, an empty mode and the two servers. The padding above keeps a server from landing in
    // the mode line.
    for (qsizetype i = 2; i < defaults.size(); ++i) list << defaults[i];
    added = true;
  }
  if (completed != nullptr) *completed = added;
  return list;
}

bool SaveTheorySettings(const TStringList& settings, const QString& fileName) {
  return SaveListFile(settings, fileName);
}

QString TheorySettingsFolder(const QStringList& settings) { return ListLine(settings, 0); }

// The first character decides: "1" is fast, while "0" and an empty line are both slow.
bool TheorySettingsFast(const QStringList& settings) { return ListLine(settings, 1).startsWith(u'1'); }

QStringList TheorySettingsServers(const QStringList& settings) {
  QStringList servers;
  // Lines are kept untrimmed here; TrimServerText and IsOwnDataServer trim them when an address is
  // used.
  for (qsizetype i = 2; i < settings.size(); ++i)
    if (!settings[i].trimmed().isEmpty()) servers << settings[i];
  return servers;
}

TStringList MakeTheorySettings(const QString& folder, bool fast, const QStringList& servers,
                               ListFileEncoding encoding) {
  TStringList list;
  // Slow mode becomes an empty line, which reads back the same as the "0" in the defaults.
  list << folder << (fast ? QStringLiteral("1") : QString()) << servers;
  list.encoding = encoding;
  return list;
}

QString ResolveTheoryFolder(const QString& programFolder, const QString& folder) {
  // The std::string arguments select the other overload, so this does not call itself.
  return QString::fromStdString(ResolveTheoryFolder(programFolder.toStdString(), folder.toStdString()));
}

// With program folder /opt/prog and theory VSOP87, choosing /opt/prog/data gives data/VSOP87,
// while /opt/prog2 stays absolute as /opt/prog2/VSOP87.
QString BrowsedTheoryFolder(const QString& chosen, const QString& theoryName, const QString& programFolder) {
  QString result = chosen;
  if (!result.endsWith(u'/') && !result.endsWith(u'\\')) result += QDir::separator();
  result += theoryName;
  QString prefix = programFolder;
  while (prefix.size() > 1 && (prefix.endsWith(u'/') || prefix.endsWith(u'\\'))) prefix.chop(1);
  // The length test keeps the index below in range and makes sure that some text remains after the
  // separator is cut off.
  if (!prefix.isEmpty() && result.size() > prefix.size() + 1 && result.startsWith(prefix) &&
      (result[prefix.size()] == u'/' || result[prefix.size()] == u'\\'))
    result = result.mid(prefix.size() + 1);
  return result;
}

// An empty folder counts as holding none of the files, since QDir would take it for the current
// directory. Existence alone is tested, not size or content.
QStringList MissingTheoryFiles(const QStringList& files, const QString& folder) {
  QStringList missing;
  const QDir dir(folder);
  for (const QString& f : files)
    if (folder.isEmpty() || !QFileInfo::exists(dir.filePath(f))) missing << f;
  return missing;
}

QString TrimServerText(const QString& server) {
  QString s = server.trimmed();
  if (s.endsWith(u'/')) s.chop(1);
  return s;
}

// Hosts alone are compared; scheme, port and path play no part. Text without a scheme has an empty
// host, and the first test keeps two such texts from matching.
bool IsOwnDataServer(const QString& server, const QString& ownServerFolder) {
  const QString host = QUrl(server.trimmed()).host();
  return !host.isEmpty() && host.compare(QUrl(ownServerFolder.trimmed()).host(), Qt::CaseInsensitive) == 0;
}

QUrl TheoryFileUrl(TFileTheory theory, const QString& server, const QString& fileName, bool ownServer) {
  QString text = TrimServerText(server) + u'/' + fileName;
  // The suffix belongs to the URL alone: ELP1 is fetched as ELP1.dat but stored as ELP1, the name
  // MissingTheoryFiles looks for.
  if (ownServer && theory == TFileTheory::Elp82b) text += QStringLiteral(".dat");
  return QUrl(text);
}

QList<TTheoryFileOutcome> DownloadTheoryFiles(const TTheoryDownload& d) {
  const QStringList all = TheoryFileNames(d.Theory);
  // The list is settled before the first transfer, so the index and count passed to the callbacks
  // stay consistent while files arrive.
  const QStringList files = d.MissingOnly ? MissingTheoryFiles(all, d.Folder) : all;
  const bool own = IsOwnDataServer(d.Server, d.OwnServerFolder);
  const QDir dir(d.Folder);
  QList<TTheoryFileOutcome> outcomes;
  for (int i = 0; i < files.size(); ++i) {
    if (d.FileStarted) d.FileStarted(i, static_cast<int>(files.size()), files[i]);
    TTheoryFileOutcome outcome;
    outcome.Name = files[i];
    // Never more than the file may have, and only a body that passes its
    // check takes the old file's place.
    TDownloadOptions options = d.Options;
    // The limit and the check are set per file on the copy and replace any the caller gave; the
    // caller's other options, such as timeouts and progress, stay in force.
    options.MaxBytes = TheoryFileSizeLimit(d.Theory, files[i]);
    const TFileTheory theory = d.Theory;
    const QString name = files[i];
    options.Check = [theory, name](const QString& path) { return CheckTheoryFile(theory, name, path); };
    outcome.Result = DownloadFile(TheoryFileUrl(d.Theory, d.Server, files[i], own), dir.filePath(files[i]), options);
    outcomes << outcome;
    if (d.FileDone) d.FileDone(i, static_cast<int>(files.size()), outcome);
    // FileDone has run and the outcome is stored by now, so a cancelled file is the last entry.
    // Failures other than this and a bad address let the loop continue.
    if (outcome.Result.Status == TDownloadStatus::Cancelled) break;
    // Every file comes from the same server: an address that cannot be
    // fetched fails the same way for the rest.
    if (outcome.Result.Status == TDownloadStatus::BadUrl) break;
  }
  return outcomes;
}
