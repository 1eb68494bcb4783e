// Program entry: the command line first (--version and --help need no
// display), then the shared library, the main window, the theory loading
// behind the start-up window, then the message loop.
#include <QApplication>
#include <QCommandLineParser>

#include "common/program_files.h"
#include "skymap/program_entry.h"

int main(int argc, char* argv[]) {
  const int early = HandleCommandLineWithoutDisplay(argc, argv);
  if (early >= 0) return early;

  QApplication app(argc, argv);
  SetUpApplicationNames();

  QCommandLineParser parser;
  AddProgramOptions(parser);
  parser.process(app);

  SetUpProgramFolder(parser.value(QStringLiteral("program-folder")));
  TProgramOptions options;
  options.screenshotFile = parser.value(QStringLiteral("screenshot"));
  options.showName = parser.value(QStringLiteral("show"));
  options.exportMapFile = parser.value(QStringLiteral("export-map"));
  options.layoutReport = parser.isSet(QStringLiteral("layout-report"));
  if (options.exportMapFile.isEmpty())
    options.mainSize = parser.value(QStringLiteral("size"));
  else
    options.mapSize = parser.value(QStringLiteral("size"));
  return RunProgram(app, options);
}
