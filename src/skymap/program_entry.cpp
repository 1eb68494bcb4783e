#include "skymap/program_entry.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "common/program_files.h"
#include "skymap/skymap_state.h"
#include "skymap/tform1.h"

int RunProgram(QApplication& app, const TProgramOptions& options) {
  InitSharedLibrary();
  QApplication::setApplicationDisplayName(QStringLiteral("Nocturnia"));

  TForm1 form;
  StartedUp = true;
  form.show();

  if (!options.screenshotFile.isEmpty()) {
    // The first resize draws the map; take the picture once the event loop
    // has laid the window out.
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
    return exitCode;
  }
  return app.exec();
}
