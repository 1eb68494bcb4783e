// splashgen FOLDER [--windows]
//
// Writes the eighteen start-up pictures the program draws for itself as
// splash_01.png .. splash_18.png; with --windows also logo_01.png ..
// logo_18.png, the start-up window with its texts as the user sees it, and
// two overview sheets (sheet_1.png, sheet_2.png) of nine windows each.
// Runs without a display (offscreen) unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>

#include "dialogs/splash_pictures.h"
#include "dialogs/startup_logo.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Nocturnia"));
  QTextStream err(stderr);
  const QStringList args = QApplication::arguments();
  if (args.size() < 2) {
    err << "usage: splashgen FOLDER [--windows]\n";
    return 2;
  }
  const QDir folder(args[1]);
  if (!folder.exists() && !QDir().mkpath(folder.path())) {
    err << "cannot create " << folder.path() << '\n';
    return 1;
  }
  const bool windows = args.contains(QStringLiteral("--windows"));
  const QSize cell = SplashPictureSize;
  QImage sheets[2] = {QImage(cell.width() * 3, cell.height() * 3, QImage::Format_RGB32),
                      QImage(cell.width() * 3, cell.height() * 3, QImage::Format_RGB32)};
  for (int k = 1; k <= SplashPictureCount; ++k) {
    const QString number = QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
    if (!DrawSplashPicture(k).save(folder.filePath(QStringLiteral("splash_%1.png").arg(number)))) {
      err << "cannot write picture " << k << '\n';
      return 1;
    }
    if (windows) {
      const auto logo = CreateStartupLogo(k, {});
      logo->setStatusText(QStringLiteral("Загрузка теории \"VSOP87\"..."));
      logo->setPercent(42.5);
      logo->setProgress(42);
      if (!logo->grab().save(folder.filePath(QStringLiteral("logo_%1.png").arg(number)))) {
        err << "cannot write window " << k << '\n';
        return 1;
      }
      const int i = (k - 1) % 9;
      QPainter sheet(&sheets[(k - 1) / 9]);
      sheet.drawPixmap((i % 3) * cell.width(), (i / 3) * cell.height(), logo->grab());
    }
  }
  if (windows)
    for (int s = 0; s < 2; ++s)
      if (!sheets[s].save(folder.filePath(QStringLiteral("sheet_%1.png").arg(s + 1)))) {
        err << "cannot write sheet " << s + 1 << '\n';
        return 1;
      }
  return 0;
}
