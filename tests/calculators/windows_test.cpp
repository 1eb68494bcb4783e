// The calculator windows: created on their own, they show the results of
// their defaults; typing and clicking recompute.  Each window's picture is
// written into the build tree for a look.
#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QPlainTextEdit>

#include "calculations/calculations_window.h"
#include "calculators/calculator_windows.h"
#include "calculators/conversion_window.h"
#include "calculators/culmination_window.h"
#include "calculators/geocentric_window.h"
#include "calculators/julian_days_window.h"
#include "calculators/magnitudes_window.h"
#include "calculators/refraction_window.h"
#include "calculators/synodic_period_window.h"
#include "calculators/value_texts.h"
#include "common/text_numbers.h"

namespace {

TEST(CalculatorWindows, EachIsCreatedByItsName) {
  const QDir out(QStringLiteral(NOCTURNIA_CALC_WORK_DIR));
  for (const QString& name : CalculatorWindowNames()) {
    std::unique_ptr<QDialog> w = CreateCalculatorWindow(name);
    ASSERT_NE(w, nullptr) << name.toStdString();
    EXPECT_FALSE(w->windowTitle().isEmpty());
    w->show();
    EXPECT_TRUE(w->grab().save(out.filePath(name + QStringLiteral(".png"))));
  }
  EXPECT_EQ(CreateCalculatorWindow(QStringLiteral("no-such-window")), nullptr);
}

TEST(CalculatorWindows, JulianDays) {
  TForm12 w(nullptr, QDate(2000, 1, 1));
  EXPECT_EQ(w.Edit1->text(), QStringLiteral("2451544,5"));
  EXPECT_EQ(w.Label7->text(), QStringLiteral("01.01.2000 00:00:00"));
  w.Edit1->setText(QStringLiteral("2451545"));
  w.Edit3->setText(QStringLiteral("1957"));
  w.Edit4->setText(QStringLiteral("10"));
  w.Edit5->setText(QStringLiteral("4"));
  w.Edit6->setText(QStringLiteral("19,44"));
  w.Button1->click();
  EXPECT_EQ(w.Label7->text(), QStringLiteral("01.01.2000 12:00:00"));
  EXPECT_TRUE(w.Label9->text().startsWith(QStringLiteral("JD = 2436116,31\n"))) << w.Label9->text().toStdString();
}

TEST(CalculatorWindows, RefractionDefaults) {
  TForm16 w;
  EXPECT_EQ(w.Edit3->text(), QStringLiteral("1013,247"));
  EXPECT_TRUE(w.Label5->text().startsWith(QStringLiteral("h  = ")));
  EXPECT_TRUE(w.Label6->text().startsWith(QStringLiteral("dh = ")));
  EXPECT_TRUE(w.Label7->text().contains(QStringLiteral("-0°3")));  // the true altitude is below the horizon
}

TEST(CalculatorWindows, MagnitudesDefaultsAndZeroDistance) {
  TForm21 w;
  EXPECT_EQ(w.Edit1->text(), QStringLiteral("3"));
  EXPECT_EQ(w.Edit2->text(), QStringLiteral("2300"));
  EXPECT_TRUE(w.Edit3->text().startsWith(QStringLiteral("-8,8086"))) << w.Edit3->text().toStdString();
  w.Edit2->setText(QStringLiteral("0"));
  w.Button1->click();
  EXPECT_EQ(w.Edit3->text(), QStringLiteral("Расстояние до звезды должно быть больше нуля!"));
  EXPECT_TRUE(w.Label10->text().startsWith(QStringLiteral("Справочно:")));
}

TEST(CalculatorWindows, SynodicPeriod) {
  TForm25 w;
  EXPECT_EQ(w.Label1->text(), QStringLiteral("P ="));
  EXPECT_NEAR(w.Result.Value, 12.0 / 11.0, 1e-12);
  w.Edit1->setText(QStringLiteral("1,8809"));
  EXPECT_NEAR(w.Result.Value, 2.1352, 1e-4);
  w.RadioGroup1->button(scInner)->click();
  w.Edit1->setText(QStringLiteral("0,6152"));
  EXPECT_NEAR(w.Result.Value, 1.5988, 1e-4);
  w.Edit1->setText(QStringLiteral("1"));
  EXPECT_FALSE(w.Result.Ok);
}

TEST(CalculatorWindows, Culmination) {
  TForm26 w;
  ASSERT_EQ(w.Result.Solutions.size(), 1u);
  EXPECT_EQ(w.Result.Solutions[0].Value, 70);
  w.Edit1->setText(QStringLiteral("120"));
  EXPECT_FALSE(w.Label1->isHidden());
  EXPECT_EQ(w.Label1->text(), QStringLiteral("Только +90°"));
  w.Edit1->setText(QStringLiteral("70"));
  EXPECT_TRUE(w.Label1->isHidden());
  w.RadioGroup2->button(ctLatitude)->click();
  EXPECT_TRUE(w.Result.Subscripts);
  EXPECT_EQ(w.Result.Solutions[1].Value, 10);
}

TEST(CalculatorWindows, GeocentricOfEqualVectorsIsZero) {
  TForm13 w(nullptr, QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
  EXPECT_EQ(w.Edit1->text(), QStringLiteral("2451545"));
  w.CheckBox3->setChecked(false);
  w.Button1->click();
  EXPECT_TRUE(w.Label20->text().startsWith(QStringLiteral("X   = ") + NumberText25(0)));
  w.ComboBox1->setCurrentText(QStringLiteral("Марс"));
  EXPECT_NE(w.ObjectEdits[2]->text(), QStringLiteral("1"));
  w.MaskEdit1->setText(QStringLiteral("45.13.2000 00:00:00"));
  EXPECT_TRUE(w.Label3->text().startsWith(QStringLiteral("Дата и время")));
  EXPECT_EQ(w.Edit1->text(), QStringLiteral("2451545"));
}

TEST(CalculatorWindows, ConversionKeepsTheSameFrame) {
  TForm14 w(nullptr, QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
  w.Edits[0]->setText(QStringLiteral("40"));
  w.Button2->click();
  EXPECT_EQ(w.Label10->text(),
            QStringLiteral("Гелиоцентрические эклиптические координаты, эпоха (равноденствие даты) - J2000,0"));
  w.Button3->click();
  EXPECT_TRUE(w.Label11->text().startsWith(QStringLiteral("X   = ") + NumberText25(w.Input.x)));
  w.Edit1->setText(QStringLiteral("2050"));
  w.Button3->click();
  EXPECT_NEAR(w.Stored.Epoch, 0.5, 1e-15);
}

TEST(CalculatorWindows, CalculationsMenuOpensThem) {
  TCalculationsContext c;
  c.CurrentJD = 2451545.0;
  TForm7 form(c);
  QStringList opened;
  form.OpenCalculator = [&](const QString& name) { opened << name; };
  for (QAction* a : form.CalculatorItems)
    if (a->isEnabled()) a->trigger();
  EXPECT_EQ(opened, (QStringList{QStringLiteral("julian-days"), QStringLiteral("conversion"),
                                 QStringLiteral("geocentric"), QStringLiteral("culmination"),
                                 QStringLiteral("synodic"), QStringLiteral("kepler"),
                                 QStringLiteral("refraction"), QStringLiteral("magnitudes")}));
  EXPECT_TRUE(form.N17->isEnabled());

  // "Сравнение теорий": the question, the object, then the report.
  QString asked;
  form.AskComparison = [&](const QString& q) {
    asked = q;
    return true;
  };
  form.ChooseComparisonObject = [](const QStringList& names) {
    EXPECT_EQ(names.front(), QStringLiteral("Все объекты"));
    return QStringLiteral("Марс");
  };
  form.ComparisonFolders = [] { return TTheoryFolders{}; };
  form.N17->trigger();
  EXPECT_TRUE(asked.endsWith(QStringLiteral("Вы готовы?")));
  EXPECT_EQ(form.ReportLines.last(), QStringLiteral("Вычисления завершены!"));
  EXPECT_TRUE(form.ReportLines.contains(QStringLiteral("Небесный объект: Марс")));
}

}  // namespace
