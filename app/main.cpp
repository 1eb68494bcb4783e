// Program entry: the shared library first, then the main window, the theory
// loading behind the start-up window, then the message loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>

#include <cstdio>

#include "common/program_files.h"
#include "skymap/program_entry.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Nocturnia"));
  QApplication::setOrganizationName(QStringLiteral("Nocturnia"));
  QApplication::setApplicationVersion(QStringLiteral(NOCTURNIA_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Nocturnia — карта звездного неба и эфемериды"));
  parser.addHelpOption();
  const QCommandLineOption versionOption(QStringLiteral("version"), QStringLiteral("Print the version and exit."));
  const QCommandLineOption folderOption(QStringLiteral("program-folder"),
                                        QStringLiteral("Folder for the settings, catalogues and reports."),
                                        QStringLiteral("DIR"));
  const QCommandLineOption screenshotOption(
      QStringLiteral("screenshot"), QStringLiteral("Start up, draw the first map, save the main window as PNG, exit."),
      QStringLiteral("FILE.png"));
  parser.addOptions({versionOption, folderOption, screenshotOption});
  parser.process(app);
  if (parser.isSet(versionOption)) {
    std::printf("Nocturnia %s\n", NOCTURNIA_VERSION);
    return 0;
  }

  SetUpProgramFolder(parser.value(folderOption));
  TProgramOptions options;
  options.screenshotFile = parser.value(screenshotOption);
  return RunProgram(app, options);
}
