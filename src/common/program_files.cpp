#include "common/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include "common/settings_store.h"

TStringList SettingsList;
QString SettingsFileName;
TStringList InternetList;
QString InternetFileName;
QString UpdaterFileName;

namespace {

QString g_programFolder;

QString ExecutableFolder() {
  const QString dir = QCoreApplication::applicationDirPath();
  return dir.isEmpty() ? QDir::currentPath() : dir;
}

bool IsWritableFolder(const QString& folder) {
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
}

bool HasShippedCatalogue(const QString& folder) {
  for (const QString& name : ShippedCatalogueFiles())
    if (QFileInfo::exists(folder + u'/' + name)) return true;
  return false;
}

// Shipped files live beside the executable, or in ../share/nocturnia for an
// installed program.
QString ShippedFile(const QString& name) {
  for (const QString& dir : {ExecutableFolder(), InstalledDataFolder(ExecutableFolder())}) {
    const QString path = dir + u'/' + name;
    if (QFileInfo::exists(path)) return path;
  }
  return QString();
}

QString StripTrailingSeparator(QString folder) {
  while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\'))) folder.chop(1);
  return folder;
}

}  // namespace

QStringList ShippedCatalogueFiles() {
  return {QStringLiteral("Звезды.txt"), QStringLiteral("Созвездия.txt"), QStringLiteral("DeltaT.dat"),
          QStringLiteral("Города.txt")};
}

QString InstalledDataFolder(const QString& executableFolder) {
  return QDir::cleanPath(executableFolder + QStringLiteral("/../share/nocturnia"));
}

bool IsInstalledLayout(const QString& executableFolder) {
  return !executableFolder.isEmpty() && !HasShippedCatalogue(executableFolder) &&
         HasShippedCatalogue(InstalledDataFolder(executableFolder));
}

QString ShippedDataFile(const QString& name) { return ShippedFile(name); }

QStringList ShippedPhotoFiles() {
  QStringList files;
  for (const char* name : {"Sun", "Moon", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus",
                           "Neptune", "Pluto"})
    files << QStringLiteral("foto_planet/%1.jpg").arg(QLatin1String(name));
  return files;
}

QString ChooseProgramFolder(const QString& commandLineFolder, const QString& environmentFolder,
                            const QString& executableFolder, const QString& userDataFolder) {
  if (!commandLineFolder.isEmpty()) return StripTrailingSeparator(commandLineFolder);
  if (!environmentFolder.isEmpty()) return StripTrailingSeparator(environmentFolder);
  if (IsWritableFolder(executableFolder)) return StripTrailingSeparator(executableFolder);
  return StripTrailingSeparator(userDataFolder);
}

QString SetUpProgramFolder(const QString& commandLineFolder) {
  const QString exe = ExecutableFolder();
  // An installed program keeps its user's files in the per-user folder even
  // when its bin/ happens to be writable (a prefix inside the user's home).
  const QString folder = ChooseProgramFolder(
      commandLineFolder, qEnvironmentVariable("NOCTURNIA_PROGRAM_FOLDER"), IsInstalledLayout(exe) ? QString() : exe,
      QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
  g_programFolder = QFileInfo(folder).absoluteFilePath();
  if (QFileInfo(g_programFolder) != QFileInfo(exe)) {
    QDir().mkpath(g_programFolder);
    for (const QString& name : ShippedCatalogueFiles() + ShippedPhotoFiles()) {
      const QString target = g_programFolder + u'/' + name;
      const QString source = ShippedFile(name);
      if (QFileInfo::exists(target) || source.isEmpty()) continue;
      QDir().mkpath(QFileInfo(target).absolutePath());
      QFile::copy(source, target);
    }
  }
  return g_programFolder;
}

QString ProgramFolder() { return g_programFolder.isEmpty() ? ExecutableFolder() : g_programFolder; }

QString ProgramFile(const QString& name) { return ProgramFolder() + QDir::separator() + name; }

QString UpdaterWebFolder() {
  return ReadRegistryString(QStringLiteral("UpdateServer"), QStringLiteral("https://nocturnia.example.org")) +
         QStringLiteral("/my_program/Renovix");
}

QString ProgramWebFolder() {
  return ReadRegistryString(QStringLiteral("UpdateServer"), QStringLiteral("https://nocturnia.example.org")) +
         QStringLiteral("/my_program/nocturnia");
}

void InitSharedLibrary() {
  // QRandomGenerator::global() is seeded by the system already; the splash
  // picture and similar choices use it.
  SettingsFileName = ProgramFile(QString::fromUtf16(kSettingsFileName));
  InternetFileName = ProgramFile(QString::fromUtf16(kInternetFileName));
  UpdaterFileName = ProgramFile(QString::fromUtf16(kUpdaterFileName));
  LoadListFile(SettingsList, SettingsFileName);
  LoadListFile(InternetList, InternetFileName);
  if (ListLine(InternetList, 0).isEmpty()) SetListLine(InternetList, 0, UpdaterWebFolder());
}
