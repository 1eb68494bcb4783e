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
#include <cstdlib>
#include <memory>

#include "about/about_box.h"
#include "about/key_watcher.h"
#include "common/program_files.h"
#include "common/qt_translation.h"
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
#include "theories/coefficient_files/table_cache.h"
#include "theories/service/service_hooks.h"
#include "theories/theory_errors.h"

namespace {

TFormLogo* g_logo = nullptr;
bool g_quitRequested = false;

}  // namespace

namespace {

// After "Нет" the box stays quiet until the user acts (a key, a click, the
// wheel): one redraw of the map, or one report, would otherwise ask once for
// every body or moment that meets the same missing file.
bool g_errorBoxQuiet = false;

class TUserActs : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        g_errorBoxQuiet = false;
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }
};

void WatchUserActs() {
  static TUserActs* watcher = nullptr;
  if (watcher == nullptr && qApp != nullptr) {
    watcher = new TUserActs(qApp);
    qApp->installEventFilter(watcher);
  }
}

}  // namespace

bool ErrorBoxQuiet() { return g_errorBoxQuiet; }

bool AskQuitBox(const std::string& text) {
  WatchUserActs();
  if (g_errorBoxQuiet) return false;
  const int answer = ShowMessageDialog(QApplication::applicationDisplayName() + QStringLiteral(": Ошибка!"),
                                       QString::fromStdString(text), mkError, QStringLiteral("Да"),
                                       QStringLiteral("Нет"));
  if (answer != 1) {
    g_errorBoxQuiet = true;
    return false;
  }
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

void InstallNotepadAboutBox() {
  SetNotepadAboutHandler([](QWidget* parent) { ShowAboutBox(NotepadAboutTexts(), parent); });
}

void SetUpApplicationNames() {
  QCoreApplication::setApplicationName(QStringLiteral("Nocturnia"));
  QCoreApplication::setOrganizationName(QStringLiteral("Nocturnia"));
  QCoreApplication::setApplicationVersion(QStringLiteral(NOCTURNIA_VERSION));
  // The toolkit's dialogs and edit menus speak the interface's language.
  InstallQtRussianTranslation();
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
                                   "as PNG or JPEG by the file's suffix (.png, .jpg, .jpeg), exit."),
                    QStringLiteral("FILE")});
  parser.addOption({QStringLiteral("timeout"),
                    QStringLiteral("The longest wait of --screenshot (default 60): a message box still open then is "
                                   "saved instead, and the exit status is 1."),
                    QStringLiteral("SECONDS")});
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

void UseUsualOffscreenScreen(const QString& folder) {
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen" || folder.isEmpty()) return;
  bool ok = false;
  double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  if (!ok || !(factor >= 0.25 && factor <= 8)) factor = 1;
  const QString config = folder + QStringLiteral("/offscreen-screen.json");
  QFile f(config);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "OffscreenScreen",
 "x": 0, "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
              .arg(qRound(1280 * factor))
              .arg(qRound(800 * factor))
              .toUtf8());
  f.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
}

QSize ParseMapSize(const QString& text) {
  const QStringList parts = text.trimmed().toLower().split(u'x');
  if (parts.size() != 2) return QSize();
  bool okW = false, okH = false;
  const int w = parts[0].toInt(&okW), h = parts[1].toInt(&okH);
  if (!okW || !okH || w < 16 || h < 16 || w > 20000 || h > 20000) return QSize();
  return QSize(w, h);
}

namespace {

// The options the Qt toolkit takes for itself (QGuiApplication, QApplication
// and the X11 platform), with "-" or "--" and, for those with a value, as
// "-name value" or "-name=value".
bool IsToolkitOption(const QString& argument, bool& takesValue) {
  static const char* const kWithValue[] = {
      "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
      "qwindowtitle", "qwindowscreen", "style", "stylesheet", "session", "display", "geometry", "title",
      "name", "fn", "font", "bg", "background", "fg", "foreground", "btn", "button", "visual", "ncols",
      "cmap", "im", "inputstyle", "qmljsdebugger"};
  static const char* const kWithoutValue[] = {"reverse", "widgetcount", "sync", "nograb", "dograb",
                                              "testability"};
  if (!argument.startsWith(u'-') || argument.size() < 2) return false;
  QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
  const qsizetype equals = name.indexOf(u'=');
  const bool inlineValue = equals >= 0;
  if (inlineValue) name.truncate(equals);
  for (const char* option : kWithValue)
    if (name == QLatin1String(option)) {
      takesValue = !inlineValue;
      return true;
    }
  if (inlineValue) return false;
  for (const char* option : kWithoutValue)
    if (name == QLatin1String(option)) {
      takesValue = false;
      return true;
    }
  return false;
}

}  // namespace

QStringList WithoutToolkitOptions(const QStringList& arguments) {
  QStringList kept;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    bool takesValue = false;
    if (i > 0 && IsToolkitOption(arguments.at(i), takesValue)) {
      if (takesValue) ++i;
      continue;
    }
    kept << arguments.at(i);
  }
  return kept;
}

int HandleCommandLineWithoutDisplay(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  AddProgramOptions(parser);
  // The toolkit's own options (-platform, -style, ...) stay accepted: the
  // application object takes them later; everything else is checked here.
  if (!parser.parse(WithoutToolkitOptions(arguments))) {
    std::fprintf(stderr, "nocturnia: %s\n\"nocturnia --help\" lists the options.\n",
                 parser.errorText().toLocal8Bit().constData());
    return 2;
  }
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "nocturnia: unexpected argument \"%s\"; the program takes options only.\n"
                 "\"nocturnia --help\" lists the options.\n",
                 parser.positionalArguments().constFirst().toLocal8Bit().constData());
    return 2;
  }
  if (parser.isSet(QStringLiteral("version"))) {
    std::printf("Nocturnia %s\n", NOCTURNIA_VERSION);
    return 0;
  }
  const bool helpAll = parser.isSet(QStringLiteral("help-all"));
  if (helpAll || parser.isSet(QStringLiteral("help"))) {
    QString usage = parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("nocturnia"));
    if (helpAll)
      usage += QStringLiteral(
          "\nThe options of the Qt toolkit are accepted as well, among them:\n"
          "  -platform NAME        the platform plugin (xcb, wayland, offscreen ...)\n"
          "  -style NAME           the widget style (fusion, windows ...)\n"
          "  -stylesheet FILE      a style sheet for every window\n"
          "  -reverse              right-to-left layout\n"
          "  -qwindowgeometry GEOMETRY  the main window's size and place (WxH+X+Y)\n"
          "  -display NAME, -geometry GEOMETRY  the same on X11\n"
          "See the Qt documentation of QGuiApplication and QApplication for all of them.\n");
    std::fputs(usage.toLocal8Bit().constData(), stdout);
    return 0;
  }
  if (parser.isSet(QStringLiteral("screenshot")) && !ScreenshotFormat(parser.value(QStringLiteral("screenshot")))) {
    std::fprintf(stderr, "nocturnia: --screenshot: \"%s\" is not a .png, .jpg or .jpeg file.\n",
                 parser.value(QStringLiteral("screenshot")).toLocal8Bit().constData());
    return 2;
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
  if (parser.isSet(QStringLiteral("timeout"))) {
    bool ok = false;
    const double seconds = parser.value(QStringLiteral("timeout")).toDouble(&ok);
    if (!parser.isSet(QStringLiteral("screenshot")) || !ok || !(seconds > 0 && seconds <= 86400)) {
      std::fputs("nocturnia: --timeout goes with --screenshot and is 0..86400 seconds.\n", stderr);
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
    // Nobody to answer the window's question: the text alone, and the end.
    QString shown = QString::fromStdString(text);
    shown.remove(QStringLiteral("\r\n\r\nВы хотите выйти из программы?"));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    std::fprintf(stderr, "nocturnia: %s\n", qPrintable(shown));
    g_quitRequested = true;
    return true;
  });
  // The messages about damaged catalogues and settings go to stderr too; the
  // map is drawn without the damaged lines.
  StartupProblemHandler = [](const QString& text) {
    std::fprintf(stderr, "nocturnia: %s\n", qPrintable(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
  };
  InstallServiceHooks();
  for (const QString& notice : ProgramFolderNotices())
    std::fprintf(stderr, "nocturnia: %s\n", qPrintable(QString(notice).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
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

// The screenshot's time is up while the program still waits (a message box
// at start-up, a window that does not close): what is on screen, the modal
// box first, is saved, and the program ends at once with 1.
[[noreturn]] void SaveWhatIsShownAndEnd(const QString& pngFile, int timeoutMs) {
  QWidget* shown = QApplication::activeModalWidget();
  if (shown == nullptr) shown = QApplication::activeWindow();
  if (shown == nullptr) shown = MainForm();
  const QString error = shown == nullptr ? QStringLiteral("на экране нет окна") : SaveShotPng(shown->grab(), pngFile);
  std::fprintf(stderr, "nocturnia: --screenshot: still waiting after %d s (the window \"%s\" is open); %s\n",
               timeoutMs / 1000, shown == nullptr ? "" : qPrintable(shown->windowTitle()),
               error.isEmpty() ? qPrintable(QStringLiteral("saved it as %1").arg(pngFile))
                               : qPrintable(QStringLiteral("%1 not written: %2").arg(pngFile, error)));
  std::fflush(nullptr);
  std::_Exit(1);
}

}  // namespace

int RunProgram(QApplication& app, const TProgramOptions& options) {
  if (!options.exportMapFile.isEmpty()) return ExportMapWithoutWindow(options);
  InitSharedLibrary();
  InstallTextMessageDialogs();
  SetAskQuitOnErrorHandler(AskQuitBox);
  InstallServiceHooks();
  InstallMakerKeyWatcher();
  InstallNotepadAboutBox();
  PreparedTablesEnabled = true;

  // Runs in every event loop, the message boxes' own included.
  QTimer screenshotGuard;
  if (!options.screenshotFile.isEmpty()) {
    screenshotGuard.setSingleShot(true);
    QObject::connect(&screenshotGuard, &QTimer::timeout,
                     [&options] { SaveWhatIsShownAndEnd(options.screenshotFile, options.screenshotTimeoutMs); });
    screenshotGuard.start(options.screenshotTimeoutMs);
  }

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
  // Told once: a program folder that cannot be written, newer shipped files
  // beside the user's edited copies (on stderr when only a picture is taken).
  for (const QString& notice : ProgramFolderNotices()) {
    if (options.screenshotFile.isEmpty()) ShowInfo(QString(), notice);
    else std::fprintf(stderr, "nocturnia: %s\n", qPrintable(QString(notice).replace(QStringLiteral("\r\n"), QStringLiteral(" "))));
  }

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
    // A steady text cursor: the picture must not depend on the moment of a blink.
    QApplication::setCursorFlashTime(0);
    // The first resize draws the map; the picture is taken as soon as the
    // event loop runs, and the map is drawn again only if the window's size
    // changed since.
    int exitCode = 0;
    QTimer::singleShot(0, &form, [&] {
      form.SphereIfOutdated();
      if (target) {
        exitCode = ShowTarget(form, *target, options.screenshotFile);
      } else {
        if (mainSize.isValid()) {
          form.setFixedSize(mainSize);
          for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
          form.Sphere();
        }
        const QString error = SaveShotPng(form.grab(), options.screenshotFile);
        if (!error.isEmpty()) {
          std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(options.screenshotFile), qPrintable(error));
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
