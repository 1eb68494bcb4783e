#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QApplication>

#include <cmath>
#include <numbers>

#include "common/program_files.h"
#include "common/settings_store.h"
#include "common/text_formats.h"
#include "core/sidereal_time.h"
#include "skymap/skymap_state.h"
#include "skymap/main_window.h"

namespace {

const char* const kKeyOrder[] = {"Obnowlenie", "clPl1",    "clPl2",    "clPl3",   "clPl4",        "clPl5",
                                 "clPl6",      "clPl7",    "clPl8",    "clPl9",   "clSoln",       "clLuna",
                                 "clZwezda",   "clFon",    "clSetka",  "clGranZw", "clLineZw",    "clNameZw",
                                 "bGran",      "bLine",    "bName",    "MethodZw", "GeoDolg",     "GeoSch",
                                 "UTC",        "StepTim",  "Polinom",  "Coordinate", "TheoryPlanet", "TheoryMoon",
                                 "Equinox",    "Light",    "Nut",      "Parallax"};

}  // namespace

TEST(SettingsKeys, RebuiltListHasTheHeaderAndEveryKeyInOrderWithTheFirstValue) {
  const QStringList file{QStringLiteral("Parallax=0"), QStringLiteral("Unknown=5"), QStringLiteral("zoom=3"),
                         QStringLiteral("CLSOLN=255"),  QStringLiteral("clSoln=1"),  QStringLiteral("[Программа: Old]"),
                         QStringLiteral("Equinox=2000")};
  const QStringList list = RebuildSettingsList(file, QStringLiteral("Nocturnia"), 3);
  ASSERT_EQ(list.size(), 35);
  EXPECT_EQ(list[0], QStringLiteral("[Программа: Nocturnia]"));
  for (int i = 0; i < 34; ++i) EXPECT_TRUE(list[i + 1].startsWith(QLatin1String(kKeyOrder[i]) + u'=')) << i;
  EXPECT_EQ(list[11], QStringLiteral("clSoln=255"));
  EXPECT_EQ(list[31], QStringLiteral("Equinox=2000"));
  EXPECT_EQ(list[34], QStringLiteral("Parallax=0"));
  EXPECT_FALSE(list.join(u'\n').contains(QStringLiteral("Unknown")));
}

TEST(SettingsKeys, DefaultsForUtcPlus3) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::English));
  const QStringList list = RebuildSettingsList({}, QStringLiteral("Nocturnia"), 3);
  EXPECT_NEAR(ReadSettingFloat(list, QStringLiteral("GeoDolg"), 0), std::numbers::pi / 6, 1e-15);
  EXPECT_NEAR(ReadSettingFloat(list, QStringLiteral("GeoSch"), 0), std::numbers::pi / 4, 1e-15);
  EXPECT_EQ(ReadSettingString(list, QStringLiteral("UTC"), {}), QStringLiteral("3"));
  EXPECT_EQ(ReadSettingString(list, QStringLiteral("GeoSch"), {}), QStringLiteral("0.785398163397448"));
  EXPECT_EQ(ReadSettingString(list, QStringLiteral("Equinox"), {}), QStringLiteral("Now"));
  EXPECT_EQ(ReadSettingInteger(list, QStringLiteral("clPl6"), 0), 9276813);
  QLocale::setDefault(saved);
}

TEST(MainWindow, StartsUpOffscreenWithMenuStatusBarAndTheInitialView) {
  QTemporaryDir folder;
  SetUpProgramFolder(folder.path());
  {
    QFile ini(folder.filePath(QStringLiteral("Программа.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("Coordinate=1\r\nGeoSch=0.5\r\nUTC=3\r\nGeoDolg=0.6\r\nfoo=bar\r\nGEOSCH=0.9\r\n");
  }
  InitSharedLibrary();
  StartedUp = false;
  TForm1 form;
  StartedUp = true;
  form.resize(1200, 800);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::qWait(50);

  EXPECT_EQ(form.windowTitle(), QStringLiteral("Nocturnia"));
  ASSERT_EQ(SettingsList.size(), 35);
  EXPECT_EQ(ReadSettingString(SettingsList, QStringLiteral("GeoSch"), {}), QStringLiteral("0.5"));
  EXPECT_DOUBLE_EQ(GeoSch, 0.5);
  EXPECT_DOUBLE_EQ(UTC, 3);

  // The equatorial map opens on the meridian, a quarter of the latitude up.
  double lst = LocalSiderealTurns(GeoDolg, CurrentJD) * 360;
  EXPECT_DOUBLE_EQ(ViewA[1], lst);
  EXPECT_DOUBLE_EQ(ViewB[1], 0.5 / std::numbers::pi * 45);
  EXPECT_EQ(CoordinateSystem, 1);
  EXPECT_DOUBLE_EQ(Zoom, 3);

  // Eleven panels, at least as wide as designed, filled by the first drawing.
  const QList<QLabel*> panels = form.statusBar()->findChildren<QLabel*>(QRegularExpression("^StatusPanel\\d+$"));
  ASSERT_EQ(panels.size(), 11);
  for (int i = 0; i < 9; ++i) EXPECT_GE(form.statusPanel(i)->width(), TForm1::kStatusPanelWidths[i]) << i;
  EXPECT_EQ(form.statusPanel(10)->width(), 50);
  EXPECT_TRUE(form.statusText(0).startsWith(QStringLiteral("JD = ")));
  // With the locale's decimal separator, as every number the map shows.
  const auto inLocale = [](QString text) { return text.replace(u'.', SystemDecimalSeparator()); };
  EXPECT_EQ(form.statusText(2), inLocale(QStringLiteral("Tm - UT = 3.00")));
  EXPECT_EQ(form.statusText(8), inLocale(QStringLiteral("Масштаб = 3.00")));

  // Every menu item is there; the ones whose windows come later are disabled.
  QStringList captions;
  for (QAction* a : form.findChildren<QAction*>()) captions << a->text();
  for (const char* caption : {"Настройки...", "Звезды...", "Созвездия...", "Гелиоцентрические эклиптические",
                              "Геоцентрические экваториальные", "Горизонтальные", "сейчас", "на дату...",
                              "Движение небесных объектов...", "Путь объекта среди звезд...",
                              "Найти объект на небе...", "Найти созвездие на небе...", "Вычисления...", "1", "5",
                              "Другой...", "О программе...", "Обновление программы...",
                              "Справочная информация об объектах солнечной системы...", "Источники информации..."})
    EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
  EXPECT_TRUE(form.action(QStringLiteral("N7"))->isChecked());
  EXPECT_EQ(form.action(QStringLiteral("N11"))->shortcut(), QKeySequence(Qt::Key_F5));

  // The hand-off list for the updater.
  TStringList internet;
  ASSERT_TRUE(LoadListFile(internet, folder.filePath(QStringLiteral("internet.ini"))));
  ASSERT_GE(internet.size(), 4);
  EXPECT_TRUE(internet[3].startsWith(QStringLiteral("<file name='")));
  EXPECT_TRUE(internet[3].endsWith(QStringLiteral("size='7530496' data='20230802'>")));

  // Scale 5 from the menu redraws with the new scale.
  form.action(QStringLiteral("N25"))->trigger();
  EXPECT_EQ(form.statusText(8), inLocale(QStringLiteral("Масштаб = 5.00")));
}

TEST(MainWindow, F8OpensTheCalculationsWindowWithTheMapsMoment) {
  QTemporaryDir folder;
  SetUpProgramFolder(folder.path());
  InitSharedLibrary();
  TForm1 form;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QString caption;
  QTimer::singleShot(100, [&caption] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    caption = modal->windowTitle();
    modal->close();
  });
  QAction* f8 = form.action(QStringLiteral("N17"));
  ASSERT_TRUE(f8->isEnabled());
  f8->trigger();
  EXPECT_EQ(caption, QStringLiteral("Вычисления"));
}
