// The theories' error box of the program: "Да" ends the program, and a report
// that is still evaluating stops at its next step instead of asking again
// for each of its remaining moments.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include <numbers>
#include <string>

#include "../dialogs/modal_driver.h"
#include "calculations/calculations_window.h"
#include "calculations/coordinates_span_report.h"
#include "skymap/program_entry.h"
#include "theories/theory_errors.h"
#include "theories/vsop87/vsop87.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;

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
  context.GeoDolg = (37 + 37.0 / 60) * kDeg;
  context.GeoSch = 55.75 * kDeg;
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

}  // namespace
