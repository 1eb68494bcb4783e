// The theories' error box of the program: "Да" ends the program, and a report
// that is still evaluating stops at its next step instead of asking again
// for each of its remaining moments.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <numbers>
#include <string>

#include "../dialogs/modal_driver.h"
#include "calculations/calculations_window.h"
#include "calculations/coordinates_span_report.h"
#include "common/program_files.h"
#include "skymap/main_window.h"
#include "skymap/program_entry.h"
#include "skymap/skymap_state.h"
#include "theories/theory_errors.h"
#include "theories/vsop87/vsop87.h"
#include "core/astro_constants.h"

namespace {


int g_asked = 0;

// The program's own box, counted.
bool CountedAskQuitBox(const std::string& text) {
  ++g_asked;
  return AskQuitBox(text);
}

TEST(TheoryErrorBox, YesEndsTheProgramAndStopsTheRunningReport) {
  // VSOP87 chosen and no folder for it: every moment of Mars fails.
  const std::string keptFolder = Vsop87Folder;
  const bool keptInMemory = Vsop87InMemory;
  Vsop87Folder.clear();
  Vsop87InMemory = false;
  ErrorText.clear();
  ResetQuitChosen();
  SetAskQuitOnErrorHandler(CountedAskQuitBox);
  g_asked = 0;

  TCalculationsContext context;
  context.GeoDolg = (37 + 37.0 / 60) * kRadPerDeg;
  context.GeoSch = 55.75 * kRadPerDeg;
  context.UTC = 3;
  context.CurrentJD = 2460676.5 + 9.0 / 24;  // 1 January 2025, 12:00 local
  context.AstroTr.TheoryPlanet = tpVSOP87;
  TForm7 form(context);
  form.MaskEdit4->setText(QStringLiteral("00:00:00"));
  form.MaskEdit5->setText(QStringLiteral("31.01.2025"));
  form.MaskEdit6->setText(QStringLiteral("00:00:00"));
  QStringList opened;
  form.OpenReportFile = [&opened](const QString& f) { opened << f; };
  form.OpenForm18 = [](double) { return 0; };
  form.OpenForm17 = [](TResult17& r) {
    r = DefaultResult17();
    r.Name = QStringLiteral("Марс");
    return true;
  };
  form.CheckBox3->setChecked(true);  // the report would be saved and opened

  // The user reads the box and answers "Да"; the report runs from the
  // program's event loop, which must then end with the code 1.
  QString boxText;
  int boxes = 0;
  WhenModal([&](QWidget* box) {
    ++boxes;
    boxText = MessageText(box);
    Click(box, QStringLiteral("Button1"));
  });
  QTimer::singleShot(0, &form, [&form] { form.N113Click(); });
  const int exitCode = QApplication::exec();

  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(g_asked, 1);
  EXPECT_TRUE(boxText.startsWith(QStringLiteral("Отсутствует файл:"))) << boxText.toStdString();
  EXPECT_TRUE(boxText.endsWith(QStringLiteral("Вы хотите выйти из программы?"))) << boxText.toStdString();
  EXPECT_TRUE(QuitChosen());
  // Cut short after the first of the 31 moments (8 lines of heading, then a
  // row per moment), and neither saved nor opened.
  EXPECT_LE(form.ReportLines.size(), 8 + 1);
  EXPECT_TRUE(opened.isEmpty());

  SetAskQuitOnErrorHandler(nullptr);
  ResetQuitChosen();
  ErrorText.clear();
  Vsop87Folder = keptFolder;
  Vsop87InMemory = keptInMemory;
}

// VSOP87 chosen and its files missing: every planet of a redraw meets the
// same missing file.  The user sees one box per redraw, answers "Нет", and
// sees the next one only after acting on the program again.
TEST(TheoryErrorBox, OneBoxPerRedrawUntilTheUserActs) {
  QTemporaryDir folder;
  const QString data = QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/");
  for (const char* name : {"Звезды.txt", "Созвездия.txt", "DeltaT.dat", "Города.txt"})
    QFile::copy(data + QString::fromUtf8(name), folder.filePath(QString::fromUtf8(name)));
  {
    QFile ini(folder.filePath(QStringLiteral("Программа.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("UTC=3\r\nGeoDolg=0.6\r\nGeoSch=0.9\r\nCoordinate=1\r\nStepTim=1\r\n");
  }
  SetUpProgramFolder(folder.path());
  InitSharedLibrary();
  StartedUp = false;
  TForm1 form;
  StartedUp = true;
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  const std::string keptFolder = Vsop87Folder;
  const bool keptInMemory = Vsop87InMemory;
  const TAstroTr keptOptions = AstroTr;
  Vsop87Folder.clear();
  Vsop87InMemory = false;
  AstroTr.TheoryPlanet = tpVSOP87;
  ErrorText.clear();
  ResetQuitChosen();
  SetAskQuitOnErrorHandler(CountedAskQuitBox);
  g_asked = 0;
  int boxes = 0;
  QStringList texts;
  QTimer answerer;
  answerer.setInterval(5);
  QObject::connect(&answerer, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || !box->isVisible()) return;
    ++boxes;
    texts << MessageText(box);
    Click(box, QStringLiteral("Button2"));  // "Нет": go on
  });
  answerer.start();

  BackgroundKey = StarsKey = -1;
  form.Sphere();
  EXPECT_EQ(boxes, 1);
  EXPECT_GT(g_asked, 1) << "the redraw met the missing file only once";
  EXPECT_TRUE(ErrorBoxQuiet());
  // A redraw the user did not ask for (the animation's tick) stays quiet.
  form.Timer1Timer();
  EXPECT_EQ(boxes, 1);
  // The user presses a step key: that redraw may tell once more.
  QTest::keyClick(form.windowHandle(), Qt::Key_Right);
  EXPECT_EQ(boxes, 2);
  answerer.stop();
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_TRUE(texts[0].startsWith(QStringLiteral("Отсутствует файл:"))) << texts[0].toStdString();
  EXPECT_FALSE(QuitChosen());

  SetAskQuitOnErrorHandler(nullptr);
  ErrorText.clear();
  AstroTr = keptOptions;
  Vsop87Folder = keptFolder;
  Vsop87InMemory = keptInMemory;
}

}  // namespace
