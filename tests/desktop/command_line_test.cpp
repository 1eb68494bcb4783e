// The program run as a user runs it from a terminal.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <ostream>
#include <string>
#include <tuple>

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

// One command line, what it must give, with and without a display.
struct TCommandLineCase {
  const char* name;
  QStringList arguments;
  int exitCode;
  const char* outContains;  // nullptr: standard output stays empty
  const char* errContains;  // nullptr: standard error stays empty
};

std::ostream& operator<<(std::ostream& os, const TCommandLineCase& c) { return os << c.name; }

const TCommandLineCase kCommandLineCases[] = {
    {"Version", {QStringLiteral("--version")}, 0, "Nocturnia " NOCTURNIA_VERSION_TEXT "\n", nullptr},
    {"Help", {QStringLiteral("--help")}, 0, "--screenshot", nullptr},
    {"ShortHelp", {QStringLiteral("-h")}, 0, "--export-map", nullptr},
    {"HelpAllNamesTheToolkitOptions", {QStringLiteral("--help-all")}, 0, "-platform NAME", nullptr},
    {"UnknownLongOption", {QStringLiteral("--frobnicate")}, 2, nullptr, "frobnicate"},
    {"UnknownShortOptionV", {QStringLiteral("-v")}, 2, nullptr, "'v'"},
    {"StrayWord", {QStringLiteral("sky")}, 2, nullptr, "\"sky\""},
    {"StrayWordAfterAnOption", {QStringLiteral("--version"), QStringLiteral("now")}, 2, nullptr, "\"now\""},
    {"ToolkitOptionsWithValuesAreAccepted",
     {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style=fusion"),
      QStringLiteral("-qwindowgeometry"), QStringLiteral("640x480+0+0"), QStringLiteral("-reverse"),
      QStringLiteral("--version")},
     0, "Nocturnia ", nullptr},
    {"ScreenshotBmpRefused", {QStringLiteral("--screenshot"), QStringLiteral("map.bmp")}, 2, nullptr, "map.bmp"},
    {"ScreenshotWithoutSuffixRefused", {QStringLiteral("--screenshot"), QStringLiteral("map")}, 2, nullptr, "\"map\""},
    {"ScreenshotWithoutFileRefused", {QStringLiteral("--screenshot")}, 2, nullptr, "screenshot"},
};

class CommandLineTable : public ::testing::TestWithParam<std::tuple<TCommandLineCase, bool>> {};

TEST_P(CommandLineTable, GivesItsExitStatusAndMessage) {
  const auto& [c, withDisplay] = GetParam();
  const TRun r = RunProgramProcess(c.arguments, withDisplay);
  EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
  if (c.outContains) EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.outContains))) << r.out.toStdString();
  else EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
  if (c.errContains) EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.errContains))) << r.err.toStdString();
  else EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTable,
                         ::testing::Combine(::testing::ValuesIn(kCommandLineCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<CommandLineTable::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_WithDisplay" : "_WithoutDisplay");
                         });

TEST(CommandLine, ToolkitOptionsAndTheirValuesAreLeftOut) {
  const QStringList kept = WithoutToolkitOptions(
      {QStringLiteral("nocturnia"), QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--show"),
       QStringLiteral("scale"), QStringLiteral("--style"), QStringLiteral("fusion"), QStringLiteral("-stylesheet=a.qss"),
       QStringLiteral("-reverse"), QStringLiteral("-display"), QStringLiteral(":1"), QStringLiteral("-geometry"),
       QStringLiteral("10x10"), QStringLiteral("-verbose"), QStringLiteral("word")});
  EXPECT_EQ(kept, (QStringList{QStringLiteral("nocturnia"), QStringLiteral("--show"), QStringLiteral("scale"),
                               QStringLiteral("-verbose"), QStringLiteral("word")}));
}

TEST(CommandLine, ScreenshotFormatFollowsTheSuffix) {
  const struct {
    const char* file;
    const char* format;
  } cases[] = {{"a.png", "PNG"},   {"A.PNG", "PNG"},  {"dir.jpg/a.png", "PNG"}, {"a.jpg", "JPEG"},
               {"a.JPEG", "JPEG"}, {"a.bmp", nullptr}, {"a", nullptr},         {"png", nullptr},
               {"a.png.txt", nullptr}};
  for (const auto& c : cases) {
    const char* format = ScreenshotFormat(QString::fromUtf8(c.file));
    if (c.format) {
      ASSERT_NE(format, nullptr) << c.file;
      EXPECT_STREQ(format, c.format) << c.file;
    } else {
      EXPECT_EQ(format, nullptr) << c.file;
    }
  }
}

TEST(CommandLine, JpegScreenshotHoldsJpegData) {
  QTemporaryDir folder;
  const QString shot = folder.filePath(QStringLiteral("map.jpg"));
  const TRun r = RunProgramProcess(
      {QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--screenshot"), shot}, true, 60000);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  QFile f(shot);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // A JPEG file begins with the start-of-image marker FF D8 FF.
  EXPECT_EQ(f.read(3), QByteArray("\xFF\xD8\xFF", 3));
  f.close();
  EXPECT_EQ(QImageReader(shot).format(), QByteArray("jpeg"));
  EXPECT_FALSE(QImage(shot).isNull());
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

// Docks group a window with its launcher by the window's class: on X11 the
// class of WM_CLASS, which Qt takes from the application name; on Wayland the
// application id, the desktop file's name.
TEST(DesktopEntry, StartupWmClassIsTheWindowsClass) {
  SetUpApplicationNames();
  QFile entry(QStringLiteral(NOCTURNIA_SOURCE_DIR "/packaging/org.nocturnia.Nocturnia.desktop"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
  QString wmClass;
  for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n'))
    if (line.startsWith(QStringLiteral("StartupWMClass="))) wmClass = line.mid(15).trimmed();
  EXPECT_EQ(wmClass, QCoreApplication::applicationName());
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.nocturnia.Nocturnia"));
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
