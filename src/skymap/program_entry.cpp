#include "skymap/program_entry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "about/key_watcher.h"
#include "common/program_files.h"
#include "common/text_formats.h"
#include "dialogs/message_dialog.h"
#include "dialogs/startup_logo.h"
#include "dialogs/text_message_dialogs.h"
#include "skymap/skymap_state.h"
#include "skymap/main_window.h"
#include "skymap/show_targets.h"
#include "theories/service/load_theories.h"
#include "theories/fileio/table_cache.h"
#include "theories/service/service_hooks.h"
#include "theories/theory_errors.h"

namespace {

TFormLogo* g_logo = nullptr;
bool g_quitRequested = false;

}  // namespace

bool AskQuitBox(const std::string& text) {
  const int answer = ShowMessageDialog(QApplication::applicationDisplayName() + QStringLiteral(": Ошибка!"),
                                       QString::fromStdString(text), mkError, QStringLiteral("Да"),
                                       QStringLiteral("Нет"));
  if (answer != 1) return false;
  // Every event loop leaves (QCoreApplication::exit ends them all, and a
  // loop started later returns at once), and the theories, told by the true
  // answer, keep the text and ask no more, so a report still running stops
  // at its next step instead of asking for each remaining moment.
  g_quitRequested = true;
  QCoreApplication::exit(1);
  return true;
}

namespace {

void InstallServiceHooks() {
  TServiceHooks hooks;
  hooks.StatusPanel = [](int panel, const std::string& text) {
    if (TForm1* form = MainForm()) form->setStatusText(panel, QString::fromStdString(text));
  };
  hooks.SplashLabel = [](int label, const std::string& text) {
    if (!g_logo) return;
    if (label == 1) g_logo->setStatusText(QString::fromStdString(text));
    else g_logo->setPercentText(QString::fromStdString(text));
  };
  hooks.SplashProgress = [](int percent) {
    if (g_logo) g_logo->setProgress(percent);
  };
  hooks.ProcessEvents = [] { QCoreApplication::processEvents(); };
  hooks.UtcHours = [] { return UTC; };
  hooks.DateTimeText = [](double jd) { return JulianDateText(jd, QString(), true, false).toStdString(); };
  hooks.ReadNumber = [](const std::string& text) { return ReadReal(QString::fromStdString(text)); };
  hooks.DecimalSeparator = SystemDecimalSeparator().at(0).toLatin1();
  hooks.ProgramFolder = ProgramFolder().toStdString();
  SetServiceHooks(hooks);
}

}  // namespace

void SetUpApplicationNames() {
  QCoreApplication::setApplicationName(QStringLiteral("Nocturnia"));
  QCoreApplication::setOrganizationName(QStringLiteral("Nocturnia"));
  QCoreApplication::setApplicationVersion(QStringLiteral(NOCTURNIA_VERSION));
}

void AddProgramOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(QStringLiteral("Nocturnia — карта звездного неба и эфемериды"));
  parser.addHelpOption();
  parser.addOption({QStringLiteral("version"), QStringLiteral("Print the version and exit.")});
  parser.addOption({QStringLiteral("program-folder"), QStringLiteral("Folder for the settings, catalogues and reports."),
                    QStringLiteral("DIR")});
  parser.addOption({QStringLiteral("show"),
                    QStringLiteral("Open the window NAME over the map (\"--show help\" lists the names)."),
                    QStringLiteral("NAME")});
  parser.addOption({QStringLiteral("screenshot"),
                    QStringLiteral("Start up, draw the first map, save the main window (or the window of --show) "
                                   "as PNG, exit."),
                    QStringLiteral("FILE.png")});
}

int HandleCommandLineWithoutDisplay(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  AddProgramOptions(parser);
  // The toolkit's own options (-platform, -style, ...) are unknown here; the
  // full check runs once the application exists.
  parser.parse(arguments);
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("Nocturnia %s\n", NOCTURNIA_VERSION);
    return 0;
  }
  if (parser.isSet(QStringLiteral("help"))) {
    const QString usage = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("nocturnia"));
    std::fputs(usage.toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (parser.isSet(QStringLiteral("show"))) {
    const QString name = parser.value(QStringLiteral("show"));
    if (name == QStringLiteral("help")) {
      std::fputs("The windows --show opens:\n", stdout);
      std::fputs(ShowTargetsHelp().toLocal8Bit().constData(), stdout);
      return 0;
    }
    if (!FindShowTarget(name)) {
      std::fprintf(stderr, "nocturnia: no window is named \"%s\"; \"--show help\" lists the names.\n",
                   name.toLocal8Bit().constData());
      return 2;
    }
  }
  return -1;
}

int RunProgram(QApplication& app, const TProgramOptions& options) {
  InitSharedLibrary();
  InstallTextMessageDialogs();
  SetAskQuitOnErrorHandler(AskQuitBox);
  InstallServiceHooks();
  InstallMakerKeyWatcher();
  PreparedTablesEnabled = true;

  TForm1 form;

  // The theories load behind the start-up window, with one of the pictures
  // chosen at random; the window closes itself once the least showing time
  // is over and the bar is full.
  ProgressTarget = 0;
  LoadedTheories = AstroTr;
  std::unique_ptr<TFormLogo> logo = CreateStartupLogo(
      RandomSplashNumber(), [] { LoadTheories(); }, static_cast<quint16>(options.splashLeastMs / 1000));
  g_logo = logo.get();
  logo->Vis(1);
  g_logo = nullptr;
  if (g_quitRequested) return 1;
  form.setClosingPhase([&logo] { logo->Enden(); });

  StartedUp = true;
  form.show();

  const TShowTarget* target = options.showName.isEmpty() ? nullptr : FindShowTarget(options.showName);
  if (!options.showName.isEmpty() && !target) {
    std::fprintf(stderr, "no window is named \"%s\"\n", qPrintable(options.showName));
    return 2;
  }
  if (!options.screenshotFile.isEmpty()) {
    // The first resize draws the map; the picture is taken once the event
    // loop has laid the window out.
    int exitCode = 0;
    QTimer::singleShot(200, &form, [&] {
      form.Sphere();
      if (target) {
        exitCode = ShowTarget(form, *target, options.screenshotFile);
      } else {
        const QPixmap shot = form.grab();
        if (!shot.save(options.screenshotFile, "PNG")) {
          std::fprintf(stderr, "cannot write %s\n", qPrintable(options.screenshotFile));
          exitCode = 1;
        }
      }
      app.exit(exitCode);
    });
    app.exec();
    return g_quitRequested ? 1 : exitCode;
  }
  if (target) QTimer::singleShot(200, &form, [&form, target] { ShowTarget(form, *target, QString()); });
  const int code = app.exec();
  return g_quitRequested ? 1 : code;
}
