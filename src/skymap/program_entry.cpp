#include "skymap/program_entry.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "common/program_files.h"
#include "common/text_formats.h"
#include "dialogs/message_dialog.h"
#include "dialogs/startup_logo.h"
#include "dialogs/text_message_dialogs.h"
#include "skymap/skymap_state.h"
#include "skymap/main_window.h"
#include "theories/service/load_theories.h"
#include "theories/service/service_hooks.h"
#include "theories/theory_errors.h"

namespace {

TFormLogo* g_logo = nullptr;
bool g_quitRequested = false;

// The shared error box of the theories: "Да" ends the program, "Нет" goes on.
bool AskQuitBox(const std::string& text) {
  const int answer = ShowMessageDialog(QApplication::applicationDisplayName() + QStringLiteral(": Ошибка!"),
                                       QString::fromStdString(text), mkError, QStringLiteral("Да"),
                                       QStringLiteral("Нет"));
  if (answer != 1) return false;
  g_quitRequested = true;
  QCoreApplication::exit(1);
  return true;
}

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

int RunProgram(QApplication& app, const TProgramOptions& options) {
  InitSharedLibrary();
  QApplication::setApplicationDisplayName(QStringLiteral("Nocturnia"));
  InstallTextMessageDialogs();
  SetAskQuitOnErrorHandler(AskQuitBox);
  InstallServiceHooks();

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

  if (!options.screenshotFile.isEmpty()) {
    // The first resize draws the map; the picture is taken once the event
    // loop has laid the window out.
    int exitCode = 0;
    QTimer::singleShot(200, &form, [&] {
      form.Sphere();
      const QPixmap shot = form.grab();
      if (!shot.save(options.screenshotFile, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(options.screenshotFile));
        exitCode = 1;
      }
      app.exit(exitCode);
    });
    app.exec();
    return g_quitRequested ? 1 : exitCode;
  }
  const int code = app.exec();
  return g_quitRequested ? 1 : code;
}
