// The program run as a user runs it from a terminal.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "skymap/program_entry.h"
#include "skymap/show_targets.h"

namespace {

struct TRun {
  int exitCode = -1;
  QString out, err;
};

// Runs the program with the given environment changes; fails the test if it
// does not end within the time.
TRun RunProgramProcess(const QStringList& arguments, bool withDisplay, int timeoutMs = 20000) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
  if (withDisplay) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(NOCTURNIA_APP), arguments);
  TRun r;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "nocturnia " << arguments.join(u' ').toStdString() << " did not end";
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  r.err = QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}

}  // namespace

TEST(CommandLine, VersionAndHelpNeedNoDisplay) {
  const TRun version = RunProgramProcess({QStringLiteral("--version")}, false);
  EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
  EXPECT_EQ(version.out, QStringLiteral("Nocturnia " NOCTURNIA_VERSION_TEXT "\n"));

  const TRun help = RunProgramProcess({QStringLiteral("--help")}, false);
  EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
  for (const char* option : {"--version", "--program-folder", "--show", "--screenshot"})
    EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;

  const TRun list = RunProgramProcess({QStringLiteral("--show"), QStringLiteral("help")}, false);
  EXPECT_EQ(list.exitCode, 0);
  for (const TShowTarget& t : ShowTargets())
    EXPECT_TRUE(list.out.contains(QLatin1String(t.name) + u' ')) << t.name;

  const TRun unknown = RunProgramProcess({QStringLiteral("--show"), QStringLiteral("no-such-window")}, false);
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.err.contains(QStringLiteral("no-such-window")));
  EXPECT_TRUE(unknown.out.isEmpty());
}

TEST(CommandLine, ShowScreenshotSavesTheNamedWindowNotTheMainWindow) {
  QTemporaryDir folder;
  const QString shot = folder.filePath(QStringLiteral("scale.png"));
  const QString main = folder.filePath(QStringLiteral("main.png"));
  const TRun a = RunProgramProcess({QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--show"),
                      QStringLiteral("scale"), QStringLiteral("--screenshot"), shot},
                     true, 60000);
  EXPECT_EQ(a.exitCode, 0) << a.err.toStdString();
  const TRun b =
      RunProgramProcess({QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--screenshot"), main}, true, 60000);
  EXPECT_EQ(b.exitCode, 0) << b.err.toStdString();
  const QImage dialog(shot), window(main);
  ASSERT_FALSE(dialog.isNull());
  ASSERT_FALSE(window.isNull());
  EXPECT_LT(dialog.width(), window.width() / 2);
  EXPECT_LT(dialog.height(), window.height() / 2);
}

TEST(CommandLine, NoDisplayNameIsAppendedToCaptions) {
  // The platform appends an explicitly set display name to every caption
  // (" — Nocturnia"); with none set, the display name follows the
  // application name.
  const QString kept = QCoreApplication::applicationName();
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), kept);
  QCoreApplication::setApplicationName(QStringLiteral("Probe"));
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Probe"));
  QCoreApplication::setApplicationName(kept);
}

TEST(CommandLine, ScreenshotDoesNotWaitForAMessageBoxAtStartUp) {
  // A damaged star catalogue: its message box opens while the main window
  // is created, and nobody answers it.
  QTemporaryDir folder;
  QFile stars(folder.filePath(QStringLiteral("Звезды.txt")));
  ASSERT_TRUE(stars.open(QIODevice::WriteOnly));
  stars.write("это не звезда\r\n1|0,5|3\r\n");
  stars.close();
  const QString shot = folder.filePath(QStringLiteral("shot.png"));
  const TRun r = RunProgramProcess({QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--screenshot"),
                                    shot, QStringLiteral("--timeout"), QStringLiteral("3")},
                                   true, 60000);
  EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("still waiting"))) << r.err.toStdString();
  const QImage picture(shot);
  EXPECT_FALSE(picture.isNull()) << "what was on screen is saved";
}

TEST(CommandLine, TimeoutGoesWithScreenshotOnly) {
  const TRun r = RunProgramProcess({QStringLiteral("--timeout"), QStringLiteral("3")}, false);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_TRUE(r.err.contains(QStringLiteral("--timeout"))) << r.err.toStdString();
}

TEST(CommandLine, ExportMapRefusesAFolderOrAFifoInPlaceOfACoefficientFile) {
  for (const bool fifo : {false, true}) {
    QTemporaryDir folder;
    const QString theory = folder.filePath(QStringLiteral("vsop87"));
    ASSERT_TRUE(QDir().mkpath(theory));
    const QString first = theory + QStringLiteral("/VSOP87.mer");  // the first file the loading opens
    if (fifo)
      ASSERT_EQ(mkfifo(QFile::encodeName(first).constData(), 0644), 0);
    else
      ASSERT_TRUE(QDir().mkdir(first));
    QFile ini(folder.filePath(QStringLiteral("VSOP87.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QFile::encodeName(theory) + "\r\n1\r\n");
    ini.close();
    QFile settings(folder.filePath(QStringLiteral("Программа.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("TheoryPlanet=1\r\n");
    settings.close();
    const QString map = folder.filePath(QStringLiteral("map.png"));
    const TRun r = RunProgramProcess(
        {QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--export-map"), map}, false, 60000);
    EXPECT_EQ(r.exitCode, 1) << (fifo ? "FIFO: " : "folder: ") << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("Не является файлом:"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("Вы хотите выйти из программы?"))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(map));
  }
}

TEST(CommandLine, ExportMapTellsADamagedCatalogueOnStderrAndDrawsTheMap) {
  QTemporaryDir folder;
  QFile stars(folder.filePath(QStringLiteral("Звезды.txt")));
  ASSERT_TRUE(stars.open(QIODevice::WriteOnly));
  stars.write("это не звезда\r\n1|0,5|3\r\n");
  stars.close();
  const QString map = folder.filePath(QStringLiteral("map.png"));
  const TRun r = RunProgramProcess({QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--export-map"),
                                    map, QStringLiteral("--size"), QStringLiteral("400x300")},
                                   false, 60000);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.err.count(QStringLiteral("поврежден")), 1) << r.err.toStdString();
  EXPECT_FALSE(QImage(map).isNull());
}
