#include "common/program_files.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

#include "common/settings_store.h"

TStringList SettingsList;
QString SettingsFileName;
TStringList InternetList;
QString InternetFileName;
QString UpdaterFileName;

namespace {

QString g_programFolder;
QStringList g_programFolderNotices;
bool g_programFolderWritable = true;

// A FIFO or a folder under a catalogue's name is never opened here (a FIFO
// would block the start); the catalogue loader refuses it with a message.
bool IsRegularFile(const QString& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(QFileInfo(path).filesystemAbsoluteFilePath(), ignored);
}

QString Sha256Of(const QString& path) {
  if (!IsRegularFile(path)) return QString();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&f)) return QString();
  return QString::fromLatin1(hash.result().toHex());
}

// Copies through a temporary file, so that the target is either the old
// file or the whole new one.
bool CopyAtomically(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QDir().mkpath(QFileInfo(target).absolutePath());
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  while (!in.atEnd()) {
    const QByteArray block = in.read(1 << 16);
    if (block.isEmpty() && in.error() != QFileDevice::NoError) {
      out.cancelWriting();
      return false;
    }
    if (out.write(block) != block.size()) {
      out.cancelWriting();
      return false;
    }
  }
  return out.commit();
}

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

QString ShippedPhotoFolder() {
  const QStringList photos = ShippedPhotoFiles();
  const QString first = photos.isEmpty() ? QString() : ShippedFile(photos.first());
  if (first.isEmpty()) return QString();
  return QFileInfo(QFileInfo(first).absolutePath()).absolutePath();
}

QStringList RefreshShippedCopies(const QString& folder, const QStringList& names,
                                 const std::function<QString(const QString&)>& source) {
  QStringList notices;
  const QString recordFile = folder + u'/' + QString::fromUtf16(kShippedRecordFileName);
  TStringList record;
  LoadListFile(record, recordFile);
  bool changed = false;
  for (const QString& name : names) {
    const QString shipped = source(name);
    if (shipped.isEmpty()) continue;
    const QString shippedSum = Sha256Of(shipped);
    if (shippedSum.isEmpty()) continue;
    qsizetype line = record.size();
    for (qsizetype i = 0; i < record.size(); ++i)
      if (FieldOf(record.at(i), 1) == name) {
        line = i;
        break;
      }
    const QString copiedSum = FieldOf(ListLine(record, line), 2);
    const QString toldSum = FieldOf(ListLine(record, line), 3);
    const QString target = folder + u'/' + name;
    QString newCopied = copiedSum, newTold = toldSum;
    if (!QFileInfo::exists(target)) {
      if (!CopyAtomically(shipped, target)) continue;
      newCopied = shippedSum;
      newTold.clear();
    } else if (!IsRegularFile(target)) {
      continue;
    } else {
      const QString targetSum = Sha256Of(target);
      if (targetSum == shippedSum) {
        newCopied = shippedSum;
        newTold.clear();
      } else if (copiedSum == shippedSum) {
        // Edited after the present shipped version was copied: the user's.
      } else if (!copiedSum.isEmpty() && targetSum == copiedSum) {
        if (!CopyAtomically(shipped, target)) continue;
        newCopied = shippedSum;
        newTold.clear();
      } else if (toldSum != shippedSum) {
        notices << QStringLiteral("С программой поставляется новая версия файла \"%1\".\r\n"
                                  "Ваша копия в папке программы изменена и оставлена как есть:\r\n%2\r\n"
                                  "Новая версия: %3")
                       .arg(name, QDir::toNativeSeparators(target), QDir::toNativeSeparators(shipped));
        newTold = shippedSum;
      }
    }
    if (newCopied == copiedSum && newTold == toldSum && line < record.size()) continue;
    SetListLine(record, line, name + u'|' + newCopied + u'|' + newTold);
    changed = true;
  }
  if (changed) SaveListFile(record, recordFile);
  return notices;
}

QStringList ProgramFolderNotices() { return g_programFolderNotices; }

bool ProgramFolderWritable() { return g_programFolderWritable; }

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
  g_programFolderNotices.clear();
  g_programFolderWritable = true;
  if (QFileInfo(g_programFolder) != QFileInfo(exe)) {
    QDir().mkpath(g_programFolder);
    if (!IsWritableFolder(g_programFolder)) {
      g_programFolderWritable = false;
      // The map is drawn from the shipped files (LoadCatalogueLists reads
      // them when the folder has no copy); nothing the user changes lasts.
      g_programFolderNotices << QStringLiteral(
                                    "Папка программы недоступна для записи:\r\n%1\r\n"
                                    "Карта строится по файлам, поставляемым с программой; настройки и изменения "
                                    "каталогов не будут сохранены.")
                                    .arg(QDir::toNativeSeparators(g_programFolder));
    } else {
      // The photographs stay where they are shipped; the catalogues, which
      // the user may edit, are copied and kept fresh.
      g_programFolderNotices << RefreshShippedCopies(g_programFolder, ShippedCatalogueFiles(),
                                                     [](const QString& name) { return ShippedFile(name); });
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
