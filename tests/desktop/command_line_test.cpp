// The program run as a user runs it from a terminal.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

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

TEST(CommandLine, LayoutReportOfAWindowAndOfTheMainWindowAtASize) {
  QTemporaryDir folder;
  // Nothing cut or covered: no line, exit 0.
  const TRun window = RunProgramProcess({QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--show"),
                                         QStringLiteral("geocentric"), QStringLiteral("--layout-report")},
                                        true, 60000);
  EXPECT_EQ(window.exitCode, 0) << window.out.toStdString() << window.err.toStdString();
  EXPECT_TRUE(window.out.isEmpty()) << window.out.toStdString();
  // The main window so narrow that the status panels cannot all be shown:
  // one line per panel cut by the window's edge, exit 1.
  const TRun narrow = RunProgramProcess({QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--size"),
                                         QStringLiteral("300x400"), QStringLiteral("--layout-report")},
                                        true, 60000);
  EXPECT_EQ(narrow.exitCode, 1) << narrow.err.toStdString();
  const QStringList lines = narrow.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(lines.isEmpty());
  for (const QString& line : lines) EXPECT_TRUE(line.startsWith(QStringLiteral("300 px: "))) << line.toStdString();
  EXPECT_TRUE(narrow.out.contains(QStringLiteral("StatusPanel"))) << narrow.out.toStdString();
  // A size goes with the main window only.
  const TRun both = RunProgramProcess({QStringLiteral("--show"), QStringLiteral("scale"), QStringLiteral("--size"),
                                       QStringLiteral("800x600"), QStringLiteral("--layout-report")},
                                      false);
  EXPECT_EQ(both.exitCode, 2);
}
