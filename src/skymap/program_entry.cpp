#include "skymap/program_entry.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "about/about_box.h"
#include "about/key_watcher.h"
#include "common/program_files.h"
#include "common/text_formats.h"
#include "dialogs/message_dialog.h"
#include "dialogs/startup_logo.h"
#include "dialogs/text_message_dialogs.h"
#include "notepad/notepad_window.h"
#include "skymap/skymap_state.h"
#include "skymap/main_window.h"
#include "skymap/map_export.h"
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

// While the theories load, Escape in any window of the program cancels the
// loading (the loaders stop at their next file or series).
class TLoadCancelKey : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (LoadingTheories && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      LoadCancelled = true;
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The loading's line with the key that cancels it.
QString WithCancelHint(const std::string& text) {
  QString shown = QString::fromStdString(text);
  if (LoadingTheories && !shown.isEmpty() && shown.endsWith(u"...")) shown += QStringLiteral("  (Esc - отмена)");
  return shown;
}

void InstallServiceHooks() {
  static TLoadCancelKey* cancelKey = nullptr;
  if (cancelKey == nullptr) {
    cancelKey = new TLoadCancelKey(qApp);
    qApp->installEventFilter(cancelKey);
  }
  TServiceHooks hooks;
  hooks.StatusPanel = [](int panel, const std::string& text) {
    if (TForm1* form = MainForm()) form->setStatusText(panel, WithCancelHint(text));
  };
  hooks.SplashLabel = [](int label, const std::string& text) {
    if (!g_logo) return;
    if (label == 1) g_logo->setStatusText(WithCancelHint(text));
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
  // The installed menu entry and icon, so that the desktop groups the
  // program's windows under them.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.nocturnia.Nocturnia"));
  if (QIcon::hasThemeIcon(QStringLiteral("nocturnia")))
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("nocturnia")));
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
  parser.addOption({QStringLiteral("export-map"),
                    QStringLiteral("Write the map of the stored settings into FILE (.png, .svg or .pdf) without a "
                                   "window, exit."),
                    QStringLiteral("FILE")});
  parser.addOption({QStringLiteral("size"),
                    QStringLiteral("The map's size for --export-map (default 1600x1200); with --screenshot or "
                                   "--layout-report and no --show, the main window's size."),
                    QStringLiteral("WIDTHxHEIGHT")});
  parser.addOption({QStringLiteral("layout-report"),
                    QStringLiteral("Print one line per clipped or overlapping widget of the window of --show (or of "
                                   "the main window at 800, 1024 and 1366 px), exit 1 if there is any.")});
}

QSize ParseMapSize(const QString& text) {
  const QStringList parts = text.trimmed().toLower().split(u'x');
  if (parts.size() != 2) return QSize();
  bool okW = false, okH = false;
  const int w = parts[0].toInt(&okW), h = parts[1].toInt(&okH);
  if (!okW || !okH || w < 16 || h < 16 || w > 20000 || h > 20000) return QSize();
  return QSize(w, h);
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
  if (parser.isSet(QStringLiteral("size")) && !parser.isSet(QStringLiteral("export-map")) &&
      ((!parser.isSet(QStringLiteral("screenshot")) && !parser.isSet(QStringLiteral("layout-report"))) ||
       parser.isSet(QStringLiteral("show")))) {
    std::fputs("nocturnia: --size goes with --export-map, or with --screenshot or --layout-report of the main "
               "window.\n", stderr);
    return 2;
  }
  if (parser.isSet(QStringLiteral("size")) && !parser.isSet(QStringLiteral("export-map")) &&
      ParseMapSize(parser.value(QStringLiteral("size"))).isEmpty()) {
    std::fprintf(stderr, "nocturnia: --size: \"%s\" is not WIDTHxHEIGHT (16..20000 each).\n",
                 parser.value(QStringLiteral("size")).toLocal8Bit().constData());
    return 2;
  }
  if (parser.isSet(QStringLiteral("export-map"))) {
    const QString file = parser.value(QStringLiteral("export-map"));
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix != u"png" && suffix != u"svg" && suffix != u"pdf") {
      std::fprintf(stderr, "nocturnia: --export-map: \"%s\" is not a .png, .svg or .pdf file.\n",
                   file.toLocal8Bit().constData());
      return 2;
    }
    if (parser.isSet(QStringLiteral("size")) && ParseMapSize(parser.value(QStringLiteral("size"))).isEmpty()) {
      std::fprintf(stderr, "nocturnia: --size: \"%s\" is not WIDTHxHEIGHT (16..20000 each).\n",
                   parser.value(QStringLiteral("size")).toLocal8Bit().constData());
      return 2;
    }
    // No window is shown: the off-screen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  return -1;
}

namespace {

// The map of the stored settings into a file: the settings and catalogues
// as the main window reads them, the theories loaded without the start-up
// window, errors on stderr.
int ExportMapWithoutWindow(const TProgramOptions& options) {
  InitSharedLibrary();
  SetAskQuitOnErrorHandler([](const std::string& text) {
    std::fprintf(stderr, "nocturnia: %s\n", text.c_str());
    g_quitRequested = true;
    return true;
  });
  InstallServiceHooks();
  PreparedTablesEnabled = true;
  TForm1 form;
  ProgressTarget = 0;
  LoadedTheories = AstroTr;
  LoadTheories();
  if (g_quitRequested) return 1;
  StartedUp = true;
  const QSize size = options.mapSize.isEmpty() ? QSize(1600, 1200) : ParseMapSize(options.mapSize);
  const QString error = ExportMap(options.exportMapFile, size);
  if (g_quitRequested) return 1;
  if (!error.isEmpty()) {
    std::fprintf(stderr, "nocturnia: %s: %s\n", qPrintable(options.exportMapFile), qPrintable(error));
    return 1;
  }
  return 0;
}

}  // namespace

int RunProgram(QApplication& app, const TProgramOptions& options) {
  if (!options.exportMapFile.isEmpty()) return ExportMapWithoutWindow(options);
  InitSharedLibrary();
  InstallTextMessageDialogs();
  SetAskQuitOnErrorHandler(AskQuitBox);
  InstallServiceHooks();
  InstallMakerKeyWatcher();
  SetNotepadAboutHandler([](QWidget* parent) { ShowAboutBox(parent); });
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
  const bool cancelled = LoadingWasCancelled() && UseSeriesAfterCancelledLoading(AstroTr);

  StartedUp = true;
  form.show();
  if (cancelled) ShowInfo(QString(), QString::fromUtf8(kCancelledLoadingText));

  const TShowTarget* target = options.showName.isEmpty() ? nullptr : FindShowTarget(options.showName);
  if (!options.showName.isEmpty() && !target) {
    std::fprintf(stderr, "no window is named \"%s\"\n", qPrintable(options.showName));
    return 2;
  }
  const QSize mainSize = options.mainSize.isEmpty() ? QSize() : ParseMapSize(options.mainSize);
  if (options.layoutReport) {
    int exitCode = 0;
    QTimer::singleShot(200, &form, [&] {
      form.Sphere();
      QStringList lines;
      if (target) {
        lines = ShowTargetLayoutReport(form, *target);
      } else if (mainSize.isValid()) {
        lines = MainWindowLayoutReport(form, mainSize.width());
      } else {
        for (int width : kCheckedMainWidths) lines << MainWindowLayoutReport(form, width);
      }
      for (const QString& line : lines) std::printf("%s\n", line.toUtf8().constData());
      std::fflush(stdout);
      exitCode = lines.isEmpty() ? 0 : 1;
      app.exit(exitCode);
    });
    app.exec();
    return g_quitRequested ? 1 : exitCode;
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
        if (mainSize.isValid()) {
          form.setFixedSize(mainSize);
          for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
          form.Sphere();
        }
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
