#include "dialogs/startup_logo.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QRandomGenerator>

#include "dialogs/form_n.h"
#include "dialogs/splash_pictures.h"

TSplashLayout SplashLayout(int k) {
  static const TSplashLayout table[SplashPictureCount] = {
      {36, 8, laCentre, QColor(0xFFFF00), QColor(0xFFFFFF), QColor(0xFF0000)},
      {28, 180, laLeft, QColor(0xFFFF00), QColor(0xFFFFFF), QColor(0xFF00FF)},
      {36, 8, laCentre, QColor(0xFFFFFF), QColor(0x00FF00), QColor(0x00FFFF)},
      {36, 150, laCentre, QColor(0xFFFFFF), QColor(0xFFFF00), QColor(0xFF0000)},
      {28, 0, laLeft, QColor(0x00FFFF), QColor(0xFFFFFF), QColor(0xFF00FF)},
      {36, 150, laCentre, QColor(0xFFFFFF), QColor(0xFFFF00), QColor(0x808000)},
      {28, 8, laCentre, QColor(0xFFFBF0), QColor(0x00FF00), QColor(0x800000)},
      {36, 8, laCentre, QColor(0x0000FF), QColor(0xC0C0C0), QColor(0xFFFFFF)},
      {28, 8, laRight, QColor(0xFFFF00), QColor(0x00FF00), QColor(0xFF0000)},
      {32, 120, laCentre, QColor(0xFFFF00), QColor(0xFFFFFF), QColor(0xFFFFFF)},
      {32, 130, laLeft, QColor(0xFFFF00), QColor(0x00FFFF), QColor(0xFF00FF)},
      {36, 100, laCentre, QColor(0xFFFFFF), QColor(0xFF0000), QColor(0x0000FF)},
      {24, 0, laLeft, QColor(0x00FFFF), QColor(0xFFFFFF), QColor(0x00FF00)},
      {36, 100, laCentre, QColor(0xC0C0C0), QColor(0x808080), QColor(0x008080)},
      {36, 150, laCentre, QColor(0xC0C0C0), QColor(0xFFFF00), QColor(0xFFFFFF)},
      {36, 100, laCentre, QColor(0xFFFF00), QColor(0x00FFFF), QColor(0xFF0000)},
      {24, 0, laRight, QColor(0xFFFFFF), QColor(0x00FF00), QColor(0xA6CAF0)},
      {24, 8, laLeft, QColor(0x00FF00), QColor(0x00FFFF), QColor(0xFFFBF0)},
  };
  const int index = ((k - 1) % SplashPictureCount + SplashPictureCount) % SplashPictureCount;
  return table[index];
}

int RandomSplashNumber() { return QRandomGenerator::global()->bounded(1, SplashPictureCount + 1); }

std::unique_ptr<TFormLogo> CreateStartupLogo(int k, TFormLogo::TProcedure proc, quint16 sec, QWidget* parent) {
  const TSplashLayout layout = SplashLayout(k);
  const QColor black(0, 0, 0);
  const QString title = ApplicationTitle().isEmpty() ? QStringLiteral("Nocturnia") : ApplicationTitle();
  return std::make_unique<TFormLogo>(
      QPixmap::fromImage(DrawSplashPicture(k, qApp ? qApp->devicePixelRatio() : 1)), QString(), title, QString(), QString(), QString(), QString(), true,
      sec, QList<int>{24, layout.Size}, QList<int>{8, layout.Top}, QList<int>{laCentre, layout.Align},
      QList<QColor>{black, layout.Title, black, black, black, layout.Small, layout.Small, layout.Small,
                    layout.Closing},
      std::move(proc), parent);
}
