// Program entry: the command line first (--version and --help need no
// display), then the shared library, the main window, the theory loading
// behind the start-up window, then the message loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <optional>
#include <string_view>

#include "common/program_files.h"
#include "skymap/program_entry.h"

int main(int argc, char* argv[]) {
#ifdef SIGXFSZ
  // A file-size limit makes a write fail (and be reported) instead of
  // killing the program with the old file half replaced.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  const int early = HandleCommandLineWithoutDisplay(argc, argv);
  if (early >= 0) return early;

  // Read by the off-screen platform at start, removed right after.  The map
  // export shows no window and needs no screen of the usual size.
  const bool windowless = std::any_of(argv + 1, argv + argc, [](const char* a) {
    return std::string_view(a).starts_with("--export-map");
  });
  std::optional<QTemporaryDir> offscreenConfig;
  if (!windowless && qgetenv("QT_QPA_PLATFORM") == "offscreen") {
    offscreenConfig.emplace();
    UseUsualOffscreenScreen(offscreenConfig->isValid() ? offscreenConfig->path() : QString());
  }
  QApplication app(argc, argv);
  // The platform has read its configuration: nothing is left behind even if
  // the program is killed later.
  if (offscreenConfig) offscreenConfig->remove();
  // Qt set the C locale from the environment; numbers are written by our own
  // text forms, never by the C library in the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  SetUpApplicationNames();

  QCommandLineParser parser;
  AddProgramOptions(parser);
  // Checked before the application existed; the toolkit's options are
  // skipped here as there.
  parser.parse(WithoutToolkitOptions(app.arguments()));

  SetUpProgramFolder(parser.value(QStringLiteral("program-folder")));
  TProgramOptions options;
  options.screenshotFile = parser.value(QStringLiteral("screenshot"));
  options.showName = parser.value(QStringLiteral("show"));
  options.exportMapFile = parser.value(QStringLiteral("export-map"));
  if (parser.isSet(QStringLiteral("timeout")))
    options.screenshotTimeoutMs = static_cast<int>(parser.value(QStringLiteral("timeout")).toDouble() * 1000);
  options.layoutReport = parser.isSet(QStringLiteral("layout-report"));
  if (options.exportMapFile.isEmpty())
    options.mainSize = parser.value(QStringLiteral("size"));
  else
    options.mapSize = parser.value(QStringLiteral("size"));
  return RunProgram(app, options);
}
