// The main window's start-up over damaged files of the program folder: each
// damaged catalogue is told about in one message that names it, its bad lines
// are skipped (no giant stars, no ΔT of hours) and the file stays as it was;
// settings outside their physical range take their defaults, in one message.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <numbers>
#include <random>

#include "common/program_files.h"
#include "core/delta_t.h"
#include "skymap/main_window.h"
#include "skymap/skymap_state.h"

namespace {

QByteArray Bytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// Starts the main window over the folder, answering every message box; the
// texts of the boxes in the order shown.
QStringList StartUpAndCollectMessages() {
  QStringList texts;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&texts] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    const QLabel* label = modal->findChild<QLabel*>(QStringLiteral("Label1"));
    texts << (label != nullptr ? label->text() : modal->windowTitle());
    modal->close();
  });
  answer.start(10);
  InitSharedLibrary();
  StartedUp = false;
  {
    TForm1 form;
  }
  StartedUp = true;
  return texts;
}

// A program folder with the shipped catalogues.
void SetUpFolderWithCatalogues(const QTemporaryDir& folder) {
  for (const char* name : {"Звезды.txt", "Созвездия.txt", "Города.txt", "DeltaT.dat"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/") + QString::fromUtf8(name),
                            folder.filePath(QString::fromUtf8(name))));
  SetUpProgramFolder(folder.path());
}

constexpr double kJd2026 = 2461041.5;  // 1 January 2026, 0 h UT

}  // namespace

TEST(DamagedFiles, EachDamagedCatalogueIsToldOnceByNameAndItsBadLinesAreSkipped) {
  QTemporaryDir folder;
  SetUpFolderWithCatalogues(folder);
  const QString stars = folder.filePath(QStringLiteral("Звезды.txt"));
  const QString figures = folder.filePath(QStringLiteral("Созвездия.txt"));
  const QString cities = folder.filePath(QStringLiteral("Города.txt"));
  const QString deltaT = folder.filePath(QStringLiteral("DeltaT.dat"));

  // The ΔT of the shipped table, to compare with below.
  TStringList clean;
  ASSERT_TRUE(LoadListFile(clean, deltaT));
  SetDeltaTLinesFromList(clean);
  const double cleanDeltaT = DeltaTAt(kJd2026);

  // Random bytes in place of the stars (what gave hundreds of boxes and
  // giant stars), a few bad lines in each of the others.
  std::mt19937 random(20261231);
  QByteArray junk(64 * 1024, '\0');
  for (char& c : junk) c = static_cast<char>(random() & 0xFF);
  Write(stars, junk);
  Write(figures, Bytes(figures) + "#Ошибка|Ош|abc|1e400\r\nxyz|0,5\r\n1|2|Н\r\n");
  Write(cities, Bytes(cities) + "Город|восток|0,9|3\r\nГород 2|0,6|7|3\r\nГород 3|0,6|0,9|1e308\r\n");
  QByteArray rows = Bytes(deltaT);
  rows.insert(rows.indexOf("2000"), QByteArray("2000.5 9999999\r\n19x0.0 63.0\r\n1999.0 63.0\r\n"));
  Write(deltaT, rows);
  const QByteArray starBytes = Bytes(stars), figureBytes = Bytes(figures), cityBytes = Bytes(cities),
                   deltaTBytes = Bytes(deltaT);

  const QStringList messages = StartUpAndCollectMessages();
  ASSERT_EQ(messages.size(), 4) << messages.join(u'\n').toStdString();
  const char* const kNames[] = {"Звезды.txt", "Созвездия.txt", "DeltaT.dat", "Города.txt"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(messages[i].contains(QString::fromUtf8(kNames[i]))) << messages[i].toStdString();
    EXPECT_TRUE(messages[i].contains(QStringLiteral("поврежден"))) << messages[i].toStdString();
  }
  // The figures' bad lines are the last three header and point lines.
  EXPECT_TRUE(messages[1].contains(QStringLiteral(": 3 ("))) << messages[1].toStdString();
  EXPECT_TRUE(messages[3].contains(QStringLiteral(": 3 ("))) << messages[3].toStdString();
  EXPECT_TRUE(messages[2].contains(QStringLiteral(": 3 ("))) << messages[2].toStdString();

  // No star of the junk: all that is left are lines the checks let through.
  for (const TZwezd& z : StarTable)
    if (!z.damaged) {
      EXPECT_LE(std::fabs(z.b), std::numbers::pi / 2 + 1e-9);
      EXPECT_LE(std::fabs(z.m), 30);
    }
  // ΔT of 2026 as from the clean table, not thousands of seconds.
  EXPECT_DOUBLE_EQ(DeltaTAt(kJd2026), cleanDeltaT);
  // The files are untouched.
  EXPECT_EQ(Bytes(stars), starBytes);
  EXPECT_EQ(Bytes(figures), figureBytes);
  EXPECT_EQ(Bytes(cities), cityBytes);
  EXPECT_EQ(Bytes(deltaT), deltaTBytes);
}

TEST(DamagedFiles, AFolderAndAHugeFileInPlaceOfCataloguesAreRefusedByName) {
  QTemporaryDir folder;
  SetUpFolderWithCatalogues(folder);
  const QString stars = folder.filePath(QStringLiteral("Звезды.txt"));
  const QString cities = folder.filePath(QStringLiteral("Города.txt"));
  ASSERT_TRUE(QFile::remove(stars));
  ASSERT_TRUE(QDir().mkdir(stars));
  {
    // Sparse: 65 MB of holes take no room.
    QFile f(cities);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(f.resize(qint64{65} << 20));
  }
  const QStringList messages = StartUpAndCollectMessages();
  ASSERT_EQ(messages.size(), 2) << messages.join(u'\n').toStdString();
  EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Не является файлом: "))) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(QStringLiteral("Звезды.txt")));
  EXPECT_TRUE(messages[1].contains(QStringLiteral("64 МБ"))) << messages[1].toStdString();
  EXPECT_TRUE(messages[1].contains(QStringLiteral("Города.txt")));
  EXPECT_TRUE(StarLines.isEmpty());
  EXPECT_TRUE(CityLines.isEmpty());
}

TEST(DamagedFiles, SettingsOutsideTheirRangeTakeTheirDefaultsWithOneMessage) {
  QTemporaryDir folder;
  SetUpFolderWithCatalogues(folder);
  Write(folder.filePath(QStringLiteral("Программа.ini")),
        "GeoSch=-1e308\r\nUTC=1e308\r\nGeoDolg=0,6\r\nCoordinate=7\r\nclFon=-5\r\nStepTim=2\r\n");
  const QStringList messages = StartUpAndCollectMessages();
  ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
  for (const char* key : {"GeoSch", "UTC", "Coordinate", "clFon"})
    EXPECT_TRUE(messages[0].contains(QLatin1String(key))) << key << ": " << messages[0].toStdString();
  for (const char* key : {"GeoDolg", "StepTim"})
    EXPECT_FALSE(messages[0].contains(QLatin1String(key))) << key << ": " << messages[0].toStdString();
  EXPECT_DOUBLE_EQ(GeoSch, std::numbers::pi / 4);
  EXPECT_DOUBLE_EQ(UTC, SystemStandardUtcHours());
  EXPECT_EQ(CoordinateSystem, 1);
  EXPECT_EQ(clFon, 0);
  EXPECT_DOUBLE_EQ(GeoDolg, 0.6);
  EXPECT_DOUBLE_EQ(StepTim, 2);
}
