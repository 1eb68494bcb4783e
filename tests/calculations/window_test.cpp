// The Calculations window offscreen: its defaults, Test's messages, the
// reports as the window shows them (the same lines as the builders), the
// saved file, and the pause, phase and column dialogs.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <numbers>
#include <ostream>
#include <vector>

#include "../dialogs/modal_driver.h"
#include "calc_test_support.h"
#include "calculations/configurations_report.h"
#include "calculations/coordinates_report.h"
#include "calculations/declination_report.h"
#include "calculations/elongation_report.h"
#include "calculations/elongation_step_dialog.h"
#include "calculations/perihelion_options_dialog.h"
#include "calculations/moon_phases_report.h"
#include "calculations/report_objects.h"
#include "calculations/rise_set_report.h"
#include "calculations/coordinate_options_dialog.h"
#include "calculations/pause_dialog.h"
#include "calculations/calculations_window.h"
#include "calculations/moon_phases_dialog.h"
#include "common/program_files.h"
#include "common/settings_store.h"
#include "theories/service/load_theories.h"
#include "core/astro_constants.h"

using namespace Qt::StringLiterals;

namespace {


TCalculationsContext MoscowContext() {
  TCalculationsContext c;
  c.GeoDolg = (37 + 37.0 / 60) * kRadPerDeg;
  c.GeoSch = 55.75 * kRadPerDeg;
  c.UTC = 3;
  c.CurrentJD = 2460676.5 + 9.0 / 24;  // 1 January 2025, 12:00 local
  c.StarLines = {u"1,76779256|-0,291751|-1,46|9|a|CMa|Сириус|"_s};
  return c;
}

// A window with the span 1..7 January 2025, 00:00, whose dialogs never open.
struct TWindow {
  TForm7 form{MoscowContext()};
  QStringList errors;
  QStringList opened;
  TWindow() {
    form.MaskEdit4->setText(u"00:00:00"_s);
    form.MaskEdit5->setText(u"07.01.2025"_s);
    form.MaskEdit6->setText(u"00:00:00"_s);
    form.ErrorBox = [this](const QString& t) { errors << t; };
    form.OpenReportFile = [this](const QString& f) { opened << f; };
    form.OpenForm18 = [](double) { return 0; };
    form.Now = [] { return QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)); };
  }
  QString Memo() const { return form.Memo1->toPlainText() + u'\n'; }
};

TEST(Form7, DefaultsOfTheControls) {
  TWindow w;
  TForm7& f = w.form;
  EXPECT_EQ(f.windowTitle(), u"Вычисления"_s);
  EXPECT_EQ(f.Label1->text(), u"Географическая долгота:"_s);
  EXPECT_EQ(f.MaskEdit1->text(), u"+037°37'00,00\""_s);
  EXPECT_EQ(f.MaskEdit2->text(), u"+55°45'00,00\""_s);
  EXPECT_EQ(f.Edit1->text(), u"3"_s);
  EXPECT_TRUE(f.CheckBox1->isChecked());
  EXPECT_EQ(f.Edit2->text(), u"0"_s);
  EXPECT_EQ(f.MaskEdit3->text(), u"01.01.2025"_s);
  TForm7 fresh(MoscowContext());
  EXPECT_EQ(fresh.MaskEdit5->text(), u"01.01.2026"_s);
  EXPECT_TRUE(f.RadioButton1->isChecked());
  EXPECT_FALSE(f.CheckBox2->isChecked());
  EXPECT_FALSE(f.CheckBox3->isChecked());
  EXPECT_TRUE(f.Button3->isEnabled());
  EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
  EXPECT_EQ(f.Memo1->font().pixelSize(), 13);
  EXPECT_EQ(f.CalculatorItems.size(), 8);
  // Every calculator opens its window.
  for (QAction* a : f.CalculatorItems) EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  EXPECT_TRUE(f.N12->isEnabled());
  for (QAction* a : {f.N14, f.N151, f.N152, f.N153, f.N154, f.N16}) EXPECT_TRUE(a->isEnabled());
  EXPECT_TRUE(f.N17->isEnabled());
  EXPECT_EQ(f.N111->shortcut(), QKeySequence(Qt::Key_F5));
  EXPECT_EQ(f.N112->shortcut(), QKeySequence(Qt::Key_F6));
}

TEST(Form7, DateButtonsWriteThePickedDate) {
  TCalculationsContext c = MoscowContext();
  QList<double> asked;
  c.PickJulianDay = [&](double jd) {
    asked << jd;
    return asked.size() == 1 ? 2451545.0 : 1000000.25;
  };
  TForm7 f(c);
  f.Button1Click();
  f.Button2Click();
  ASSERT_EQ(asked.size(), 2);
  EXPECT_DOUBLE_EQ(asked[0], c.CurrentJD + 3.0 / 24);
  EXPECT_DOUBLE_EQ(asked[1], c.CurrentJD + 365 + 3.0 / 24);
  EXPECT_EQ(f.MaskEdit3->text(), u"01.01.2000"_s);
  // Outside the calendar's years the field shows the bare Julian day.
  EXPECT_TRUE(f.MaskEdit5->inputMask().isEmpty());
  EXPECT_EQ(f.MaskEdit5->text(), u"1000000,25"_s);
  ASSERT_TRUE(f.Test());
  EXPECT_EQ(f.Input.EndDate, 1000000.25);
}

TEST(Form7, TestShowsTheMessagesOfItsInputs) {
  struct {
    QLineEdit* TForm7::*field;
    const char16_t* text;
    const char16_t* message;
  } const kCases[] = {
      {&TForm7::MaskEdit4, u"25:00:00", u"Время \"25:00:00\" в начальной дате записано неправильно!"},
      {&TForm7::MaskEdit6, u"23:60:00", u"Время \"23:60:00\" в конечной дате записано неправильно!"},
      {&TForm7::MaskEdit3, u"31.04.2025", u"Начальная дата \"31.04.2025\" записана неправильно!"},
      {&TForm7::MaskEdit5, u"00.01.2025", u"Конечная дата \"00.01.2025\" записана неправильно!"},
  };
  for (const auto& c : kCases) {
    TWindow w;
    (w.form.*c.field)->setText(QString::fromUtf16(c.text));
    QStringList messages;
    const TTextMessageHandler previous =
        SetTextMessageHandler([&](TTextMessageKind, const QString&, const QString& t) { messages << t; });
    EXPECT_FALSE(w.form.Test());
    SetTextMessageHandler(previous);
    EXPECT_EQ(messages, QStringList{QString::fromUtf16(c.message)});
  }
  TWindow w;
  ASSERT_TRUE(w.form.Test());
  EXPECT_EQ(w.form.Input.StartJD, 2460676.5 - 0.125);
  EXPECT_EQ(w.form.TimeZoneText(), u"+ 3"_s);
  // While the theories load the window only asks to wait.
  LoadingTheories = true;
  EXPECT_FALSE(w.form.Test());
  LoadingTheories = false;
  EXPECT_EQ(w.form.Memo1->toPlainText(), u"Пожалуйста, дождитесь загрузки теорий!.."_s);
}

TEST(Form7, RiseSetShowsTheBuildersLines) {
  TWindow w;
  QStringList offered;
  w.form.ChooseObject = [&](const QStringList& names) {
    offered = names;
    return u"Луна"_s;
  };
  w.form.N12Click();
  EXPECT_EQ(offered, RiseSetObjectNames(MoscowContext().StarLines));
  TRiseSetReportInput in;
  in.Input = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"07.01.2025"_s, u"00:00:00"_s);
  ASSERT_TRUE(ResolveReportObject(u"Луна"_s, {}, in.Object));
  const QStringList expected = BuildRiseSetReport(in);
  EXPECT_EQ(w.form.ReportLines, expected);
  EXPECT_EQ(w.Memo(), ShownText(expected));
  EXPECT_TRUE(w.opened.isEmpty());  // not asked to save

  // A cancelled choice leaves the output as it was.
  w.form.ChooseObject = [](const QStringList&) { return QString(); };
  w.form.N12Click();
  EXPECT_EQ(w.form.ReportLines, expected);
  // A name that is neither a body nor a star.
  w.form.ChooseObject = [](const QStringList&) { return u"Альдебаран"_s; };
  w.form.N12Click();
  EXPECT_EQ(w.errors, QStringList{u"Сбой программы!\r\n\r\nИмя объекта неверно!\r\n\r\nТекущие переменные:\r\nnam = Альдебаран"_s});
  EXPECT_EQ(w.form.ReportLines, expected);
}

TEST(Form7, CoordinatesReports) {
  TWindow w;
  w.form.CheckBox1->setChecked(false);
  w.form.Edit2->setText(u"69"_s);
  w.form.MaskEdit4->setText(u"12:00:00"_s);
  w.form.N112Click();
  TCoordinatesReportInput in;
  in.Input = MoscowInput(u"01.01.2025"_s, u"12:00:00"_s, u"07.01.2025"_s, u"00:00:00"_s);
  in.AutoDeltaT = false;
  in.FixedDeltaT = 69;
  EXPECT_EQ(w.form.ReportLines, BuildCoordinatesReport(in));
  // The present moment: today's date and the clock in the program's zone.
  w.form.N111Click();
  EXPECT_EQ(w.form.ReportLines.value(0), u"Координаты даны на 02.01.2025 03:04:05 (UT + 3 ч.)"_s);

  // Over the span: an unknown name typed into the dialog.
  w.form.OpenForm17 = [](TResult17& r) {
    r = DefaultResult17();
    r.Name = u"Тау Кита"_s;
    return true;
  };
  w.form.N113Click();
  EXPECT_EQ(w.errors.value(0),
            u"Сбой программы!\r\n\r\nИмя объекта неверно!\r\n\r\nТекущие переменные:\r\nRes.Name = Тау Кита"_s);
  EXPECT_EQ(w.form.Memo1->toPlainText(), u"Ой! Нет такого объекта в базе: Тау Кита"_s);
  w.form.OpenForm17 = [](TResult17& r) {
    r = DefaultResult17();
    r.Name = u"Сириус"_s;
    return true;
  };
  w.form.N113Click();
  EXPECT_EQ(w.form.ReportLines.value(1), u"Объект небесного тела: звезда \"Сириус\""_s);
  EXPECT_EQ(w.form.ReportLines.size(), 8 + 6);  // 1 January 12:00 .. 6 January 12:00
  EXPECT_EQ(w.form.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST(Form7, MoonPhasesAndTheEmptyChoice) {
  TWindow w;
  w.form.CheckBox3->setChecked(true);
  w.form.OpenForm9 = [] { return 0u; };
  w.form.N13Click();
  EXPECT_EQ(w.form.Memo1->toPlainText(), u"Не выбраны фазы Луны!"_s);
  EXPECT_TRUE(w.opened.isEmpty());  // nothing saved
  w.form.CheckBox3->setChecked(false);
  w.form.OpenForm9 = [] { return kPhaseFullMoonBit | kPhaseNewMoonBit; };
  w.form.CheckBox2->setChecked(true);
  w.form.N13Click();
  TMoonPhasesReportInput in;
  in.Input = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"07.01.2025"_s, u"00:00:00"_s);
  in.Phases = kPhaseFullMoonBit | kPhaseNewMoonBit;
  in.WithWeekday = true;
  EXPECT_EQ(w.form.ReportLines, BuildMoonPhasesReport(in));
}

// The Delta T typed into the window runs the phase and rise/set searches:
// a phase is found at one moment of dynamical time, so its UT moves by the
// difference of the typed values.
struct TWindowDeltaTCase {
  const char* Name;
  const char* Typed;
  double Seconds;
};
void PrintTo(const TWindowDeltaTCase& c, std::ostream* os) { *os << c.Name; }

class Form7TypedDeltaT : public ::testing::TestWithParam<TWindowDeltaTCase> {};

TEST_P(Form7TypedDeltaT, PhasesAndRisingsRunOnIt) {
  const TWindowDeltaTCase& c = GetParam();
  const auto phases = [](const QString& typed) {
    TWindow w;
    w.form.MaskEdit5->setText(u"31.01.2025"_s);
    w.form.CheckBox1->setChecked(false);
    w.form.Edit2->setText(typed);
    w.form.OpenForm9 = [] { return 15u; };
    w.form.N13Click();
    std::vector<QDateTime> times;
    for (const QString& l : w.form.ReportLines) {
      const QDateTime t = QDateTime::fromString(l.mid(20, 19), u"dd.MM.yyyy HH:mm:ss"_s);
      if (t.isValid()) times.push_back(t);
    }
    return times;
  };
  const std::vector<QDateTime> zero = phases(u"0"_s), typed = phases(QString::fromUtf8(c.Typed));
  ASSERT_EQ(zero.size(), typed.size());
  ASSERT_GE(zero.size(), 4u);
  for (std::size_t i = 0; i < zero.size(); ++i)
    EXPECT_NEAR(static_cast<double>(typed[i].secsTo(zero[i])), c.Seconds, 2.0) << i;

  TWindow w;
  w.form.CheckBox1->setChecked(false);
  w.form.Edit2->setText(QString::fromUtf8(c.Typed));
  w.form.ChooseObject = [](const QStringList&) { return u"Луна"_s; };
  w.form.N12Click();
  TRiseSetReportInput in;
  in.Input = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"07.01.2025"_s, u"00:00:00"_s);
  ASSERT_TRUE(ResolveReportObject(u"Луна"_s, {}, in.Object));
  in.AutoDeltaT = false;
  in.FixedDeltaT = c.Seconds;
  EXPECT_EQ(w.form.ReportLines, BuildRiseSetReport(in));
  in.AutoDeltaT = true;
  EXPECT_NE(w.form.ReportLines, BuildRiseSetReport(in));  // the table's Delta T gives other moments
}

INSTANTIATE_TEST_SUITE_P(Typed, Form7TypedDeltaT,
                         ::testing::Values(TWindowDeltaTCase{"Hundred", "100", 100},
                                           TWindowDeltaTCase{"Thousand", "1000", 1000},
                                           TWindowDeltaTCase{"MinusFiveHundred", "-500", -500}),
                         [](const ::testing::TestParamInfo<TWindowDeltaTCase>& info) {
                           return std::string(info.param.Name);
                         });

TEST(Form7, PerihelionAndDeclinationReports) {
  TWindow w;
  w.form.CheckBox1->setChecked(false);
  w.form.Edit2->setText(u"69"_s);
  TResult19 chosen;
  chosen.Name = u"Луна"_s;
  chosen.km = 2;
  w.form.OpenForm19 = [&](TResult19& r) {
    r = chosen;
    return true;
  };
  w.form.N14Click();
  TPerihelionReportInput p;
  p.Input = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"07.01.2025"_s, u"00:00:00"_s);
  p.AutoDeltaT = false;
  p.FixedDeltaT = 69;
  p.Res = chosen;
  const QStringList expected = BuildPerihelionReport(p);
  EXPECT_EQ(w.form.ReportLines, expected);
  EXPECT_EQ(w.Memo(), ShownText(expected));
  EXPECT_EQ(w.form.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
  // Cancelled dialog: the output stays.
  w.form.OpenForm19 = [](TResult19&) { return false; };
  w.form.N14Click();
  EXPECT_EQ(w.form.ReportLines, expected);

  QStringList offered;
  w.form.ChooseDeclinationObject = [&](const QStringList& names) {
    offered = names;
    return u"Солнце"_s;
  };
  w.form.CheckBox3->setChecked(true);
  w.form.N16Click();
  EXPECT_EQ(offered, DeclinationObjectNames());
  TDeclinationReportInput d;
  d.Input = p.Input;
  d.AutoDeltaT = false;
  d.FixedDeltaT = 69;
  d.Body = obSun;
  EXPECT_EQ(w.form.ReportLines, BuildDeclinationReport(d));
  ASSERT_EQ(w.opened.size(), 1);
  EXPECT_TRUE(w.opened[0].contains(u"Вычисления. Максимальное и минимальное склонения от 2025.01.02 03.04.05.txt"_s))
      << w.opened[0].toStdString();
  // Nothing chosen: nothing happens.
  w.form.ChooseDeclinationObject = [](const QStringList&) { return QString(); };
  w.form.N16Click();
  EXPECT_EQ(w.opened.size(), 1);
}

TEST(Form7, ElongationAndConfigurationReports) {
  TWindow w;
  w.form.CheckBox1->setChecked(false);
  w.form.Edit2->setText(u"69"_s);
  w.form.MaskEdit4->setText(u"12:00:00"_s);
  w.form.N152Click();
  TElongationReportInput e;
  e.Input = MoscowInput(u"01.01.2025"_s, u"12:00:00"_s, u"07.01.2025"_s, u"00:00:00"_s);
  e.AutoDeltaT = false;
  e.FixedDeltaT = 69;
  EXPECT_EQ(w.form.ReportLines, BuildElongationReport(e));
  w.form.N151Click();
  EXPECT_EQ(w.form.ReportLines.value(0), u"Информация дана на 02.01.2025 03:04:05 (UT + 3 ч.)"_s);

  // Over the span: the start moment of the window is not moved by the report.
  w.form.OpenForm20 = [](TResult20& r) {
    r = TResult20{};
    r.Name = u"Марс"_s;
    r.dt = 2;
    return true;
  };
  w.form.N153Click();
  const double start = w.form.Input.StartJD;
  EXPECT_EQ(start, 2460676.5 + 0.5 - 0.125);
  EXPECT_EQ(w.form.ReportLines.value(1), u"Объект небесного тела: Марс"_s);
  EXPECT_EQ(w.form.ReportLines.size(), 5 + 3 + 3);  // 1, 3 and 5 January
  w.form.OpenForm20 = [](TResult20&) { return false; };
  w.form.N153Click();
  EXPECT_EQ(w.form.ReportLines.size(), 5 + 3 + 3);

  w.form.N154Click();
  TConfigurationsReportInput c;
  c.Input = e.Input;
  c.AutoDeltaT = false;
  c.FixedDeltaT = 69;
  EXPECT_EQ(w.form.ReportLines, BuildConfigurationsReport(c));
  EXPECT_EQ(w.form.ReportLines.last(), u"В скобках указаны значения элонгаций."_s);

  // The almanacs' convention: the checked item under the report's own.
  EXPECT_FALSE(w.form.N155->isChecked());
  EXPECT_TRUE(w.form.N155->isCheckable());
  EXPECT_EQ(w.form.N155->text(), u"Конфигурации по видимым положениям (как в ежегодниках)"_s);
  w.form.N155->setChecked(true);
  w.form.N154Click();
  c.Apparent = true;
  EXPECT_EQ(w.form.ReportLines, BuildConfigurationsReport(c));
  EXPECT_EQ(w.form.ReportLines.value(1), ConfigurationsConventionLine(true));
}

TEST(Form19, DefaultsChecksAndPerUserDecimals) {
  WriteRegistryInteger(u"Form19SpinEdit1Value"_s, 14);
  WriteRegistryInteger(u"Form19SpinEdit2Value"_s, 9);
  TForm19 f;
  EXPECT_EQ(f.windowTitle(), u"Выбор параметров"_s);
  EXPECT_EQ(f.ComboBox1->count(), 10);
  EXPECT_EQ(f.ComboBox1->itemText(0), u"Луна"_s);
  EXPECT_EQ(f.ComboBox1->currentText(), u"Земля"_s);
  EXPECT_TRUE(f.CheckBox1->isChecked());
  EXPECT_FALSE(f.CheckBox2->isChecked());
  EXPECT_TRUE(f.CheckBox3->isChecked() && f.CheckBox4->isChecked() && f.CheckBox5->isChecked());
  EXPECT_EQ(f.SpinEdit1->value(), 14);
  EXPECT_EQ(f.SpinEdit2->value(), 9);
  QStringList info;
  f.InfoBox = [&](const QString& t) { info << t; };
  f.ComboBox1->setCurrentIndex(-1);
  f.OKClick();
  EXPECT_EQ(info, QStringList{u"Пожалуйста, выберите объект!"_s});
  // Through its modal loop: the choice, and the decimals kept per user.
  f.ComboBox1->setCurrentIndex(5);
  f.CheckBox2->setChecked(true);
  f.SpinEdit1->setValue(6);
  f.SpinEdit2->setValue(2);
  WhenModal([](QWidget* d) { Click(d, u"OKButton"_s); });
  TResult19 r;
  ASSERT_TRUE(f.Open(r));
  EXPECT_EQ(r.Name, u"Юпитер"_s);
  EXPECT_TRUE(r.rae && r.rkm && r.Skobka);
  EXPECT_EQ(r.ae, 6);
  EXPECT_EQ(r.km, 2);
  TForm19 again;
  EXPECT_EQ(again.SpinEdit1->value(), 6);
  EXPECT_EQ(again.SpinEdit2->value(), 2);
  WhenModal([](QWidget* d) { Click(d, u"CancelButton"_s); });
  EXPECT_FALSE(again.Open(r));
  WriteRegistryInteger(u"Form19SpinEdit1Value"_s, 14);
  WriteRegistryInteger(u"Form19SpinEdit2Value"_s, 9);
}

TEST(Form20, ChoicesStepAndMessages) {
  TForm20 f;
  QStringList info, errors;
  f.InfoBox = [&](const QString& t) { info << t; };
  f.ErrorBox = [&](const QString& t) { errors << t; };
  EXPECT_EQ(f.windowTitle(), u"Выбор параметров"_s);
  EXPECT_EQ(f.ComboBox1->count(), 9);
  EXPECT_EQ(f.ComboBox1->currentText(), u"Луна"_s);
  EXPECT_EQ(f.CheckBox3->text(), u"фазу"_s);
  for (QCheckBox* b : {f.CheckBox1, f.CheckBox2, f.CheckBox3, f.CheckBox4}) EXPECT_TRUE(b->isChecked());
  EXPECT_EQ(f.Edit1->text(), u"1"_s);
  EXPECT_EQ(f.MaskEdit1->text(), u"00:00:00"_s);
  f.ComboBox1->setCurrentIndex(-1);
  f.OKClick();
  EXPECT_EQ(info, QStringList{u"Пожалуйста, выберите объект!"_s});
  f.ComboBox1->setCurrentIndex(2);
  f.MaskEdit1->setText(u"00:61:00"_s);
  f.OKClick();
  EXPECT_EQ(errors, QStringList{u"Время \"00:61:00\" записано неправильно!"_s});
  // A zero step becomes one second.
  f.MaskEdit1->setText(u"00:00:00"_s);
  f.Edit1->setText(u"0"_s);
  f.CheckBox1->setChecked(false);
  f.OKClick();
  EXPECT_EQ(f.Result.Name, u"Венера"_s);
  EXPECT_EQ(f.Result.dt, 1.0 / 86400);
  EXPECT_FALSE(f.Result.Elong);
  EXPECT_TRUE(f.Result.Faza);
  f.Edit1->setText(u"2"_s);
  f.MaskEdit1->setText(u"06:00:00"_s);
  WhenModal([](QWidget* d) { Click(d, u"OKButton"_s); });
  TResult20 r;
  ASSERT_TRUE(f.Open(r));
  EXPECT_DOUBLE_EQ(r.dt, 2.25);
}

TEST(Form7, MemoSaveWritesTheReportAndOpensIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString before = ProgramFolder();
  SetUpProgramFolder(dir.path());
  TWindow w;
  w.form.MemoAdd(u"Луна:"_s);
  w.form.MemoAdd(QString());
  w.form.MemoAdd(u"строка 1\r\n  строка 2"_s);
  EXPECT_EQ(w.form.Memo1->toPlainText(), u"Луна:\n\nстрока 1\n  строка 2"_s);
  const QString name = QDir(dir.path()).filePath(u"Вычисления. Фазы Луны от 2025.01.02 03.04.05.txt"_s);
  // Unchecked: nothing is written.
  w.form.MemoSave(u"Фазы Луны"_s);
  EXPECT_FALSE(QFile::exists(name));
  EXPECT_TRUE(w.opened.isEmpty());
  w.form.CheckBox3->setChecked(true);
  w.form.MemoSave(u"Фазы Луны"_s);
  EXPECT_EQ(w.opened, QStringList{name});
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\xCB\xF3\xED\xE0:\r\n\r\n\xF1\xF2\xF0\xEE\xEA\xE0 1\r\n  \xF1\xF2\xF0\xEE\xEA\xE0 2\r\n"));
  SetUpProgramFolder(before);
}

TEST(Form18, CountdownStopsByItselfAfterTenTicks) {
  TForm18 f(12.345);
  f.Timer1->stop();
  EXPECT_EQ(f.windowTitle(), u"Вычисления приостановлены..."_s);
  EXPECT_EQ(f.Label1->text(), u"Продолжительность вычисления данной операции занимает 12,35 секунд."_s);
  EXPECT_EQ(f.Label2->text(), u"Для продолжения операции нажмите на кнопку \"Продолжить\"."_s);
  EXPECT_EQ(f.Label3->text(), u"Для отмены операции нажмите на кнопку \"Отмена\"."_s);
  EXPECT_EQ(f.Label4->text(), u"Для отмены осталось 9 секунд..."_s);
  for (int i = 0; i < 9; ++i) f.Timer1Timer();
  EXPECT_EQ(f.Label4->text(), u"Для отмены осталось 0 секунд..."_s);
  EXPECT_EQ(f.Result, 0);
  f.Timer1Timer();
  EXPECT_EQ(f.Result, 2);

  TForm18 g(1);
  g.Button2Click();
  EXPECT_EQ(g.Result, 1);
  // Through its modal loop: "Продолжить" gives 0.
  WhenModal([](QWidget* d) { Click(d, u"Button1"_s); });
  EXPECT_EQ(Form18Open(3), 0);
  WhenModal([](QWidget* d) { Click(d, u"Button2"_s); });
  EXPECT_EQ(Form18Open(3), 1);
}

TEST(Form9, SelectionKeptBetweenRuns) {
  TForm9 f;
  EXPECT_EQ(f.windowTitle(), u"Фазы Луны"_s);
  WhenModal([](QWidget* d) { Click(d, u"Button1"_s); });
  EXPECT_EQ(f.Open(), 15u);
  f.CheckBox2->setChecked(false);
  f.CheckBox4->setChecked(false);
  WhenModal([](QWidget* d) { Click(d, u"Button1"_s); });
  EXPECT_EQ(f.Open(), kPhaseNewMoonBit | kPhaseFullMoonBit);
  // Closed another way: the empty set.
  WhenModal([](QWidget* d) { d->close(); });
  EXPECT_EQ(f.Open(), 0u);
  EXPECT_FALSE(f.CheckBox2->isChecked());
}

TEST(Form17, ChoicesChecksAndResult) {
  TForm17 f;
  QStringList info, errors;
  f.InfoBox = [&](const QString& t) { info << t; };
  f.ErrorBox = [&](const QString& t) { errors << t; };
  f.FillObjects(MoscowContext().StarLines);
  EXPECT_EQ(f.ComboBox1->count(), 12);
  EXPECT_EQ(f.ComboBox1->currentText(), u"Солнце"_s);
  EXPECT_EQ(f.Label7->text(), u"Гелиоцентрические эклиптические координаты для Солнца не отображаются."_s);
  f.ComboBox1->setCurrentText(u"Земля"_s);
  EXPECT_EQ(f.Label7->text(),
            u"Геоцентрические экваториальные и горизонтальные координаты для Земли не\nотображаются."_s);
  f.ComboBox1->setCurrentText(u"Марс"_s);
  EXPECT_TRUE(f.Label7->text().isEmpty());
  // Initial columns: right ascension, declination, distance in au.
  const T17 geo = ColumnsOf(f.Columns[1]);
  EXPECT_TRUE(geo.phi && geo.theta && geo.r);
  EXPECT_FALSE(geo.a1 || geo.a2 || geo.a3 || geo.x);
  EXPECT_FALSE(ColumnsOf(f.Columns[0]).phi);
  EXPECT_EQ(f.Columns[2][0]->text(), u"Азимут [h ' \"]"_s);
  EXPECT_EQ(f.Columns[0][6]->text(), u"X [а.е.]"_s);
  f.CheckBox39->setChecked(true);
  f.CheckBox39Click();
  for (auto& frame : f.Columns)
    for (QCheckBox* b : frame) EXPECT_TRUE(b->isChecked());

  f.ComboBox1->setCurrentText(QString());
  f.OKClick();
  EXPECT_EQ(info, QStringList{u"Пожалуйста, выберите объект!"_s});
  f.ComboBox1->setCurrentText(u"Луна"_s);
  f.MaskEdit1->setText(u"00:75:00"_s);
  f.OKClick();
  EXPECT_EQ(errors, QStringList{u"Время \"00:75:00\" записано неправильно!"_s});
  f.MaskEdit1->setText(u"00:00:00"_s);
  f.Edit1->setText(u"0"_s);
  f.SpinEdit1->setValue(5);
  f.OKClick();
  EXPECT_EQ(f.Result.Name, u"Луна"_s);
  EXPECT_EQ(f.Result.dt, 1.0 / 86400);
  EXPECT_EQ(f.Result.rad, 5);
  EXPECT_TRUE(f.Result.Skobka);
  EXPECT_TRUE(f.Result.Hor.a6);
}

}  // namespace

namespace {

TEST(Form7, EnormousAndVeryLongInputsGiveAMessage) {
  // Each field with a text no one means: a message that quotes it cut short,
  // and the check refuses it (never a crash, a hang or a report of
  // nonsense).  A number the lenient reader cannot read is said to be
  // unreadable and taken as 0, as everywhere in the program.
  const QString longText(100000, u'9');
  struct {
    QLineEdit* TForm7::*field;
    QString text;
    bool refused;
  } const kCases[] = {
      {&TForm7::MaskEdit1, longText, true},
      {&TForm7::MaskEdit1, u"+999999°00'00,00\""_s, true},
      {&TForm7::MaskEdit2, longText, true},
      {&TForm7::MaskEdit2, u"+95°00'00,00\""_s, true},
      {&TForm7::Edit1, u"1e308"_s, true},
      {&TForm7::Edit1, u"-25"_s, true},
      {&TForm7::Edit1, longText, false},
      {&TForm7::MaskEdit3, longText, true},
      {&TForm7::MaskEdit4, longText, true},
      {&TForm7::MaskEdit5, u"99.99.9999"_s, true},
      {&TForm7::MaskEdit6, u"99999:00:00"_s, true},
      {&TForm7::Edit2, u"1e308"_s, true},
      {&TForm7::Edit2, u"-1e11"_s, true},
      {&TForm7::Edit2, longText, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text.left(40).toStdString());
    TWindow w;
    w.form.CheckBox1->setChecked(false);  // the fixed Delta T of Edit2 counts
    (w.form.*c.field)->setText(c.text);
    QStringList messages;
    const TTextMessageHandler previous =
        SetTextMessageHandler([&](TTextMessageKind, const QString&, const QString& t) { messages << t; });
    EXPECT_EQ(w.form.Test(), !c.refused);
    SetTextMessageHandler(previous);
    // One message: a refused field is never also read as 0 with a second one.
    ASSERT_EQ(messages.size(), 1);
    for (const QString& m : messages) EXPECT_LT(m.size(), 1000) << m.left(200).toStdString();
    if (c.refused) {
      EXPECT_TRUE(messages.back().contains(u"неправильно"_s)) << messages.back().toStdString();
    }
  }
  // Within the bounds both are taken.
  TWindow w;
  w.form.CheckBox1->setChecked(false);
  w.form.Edit1->setText(u"-12"_s);
  w.form.Edit2->setText(u"1e9"_s);
  EXPECT_TRUE(w.form.Test());
  EXPECT_EQ(w.form.Input.TimeZone, -12);
}

TEST(Form7, FarMomentsAreSaidToBeExtrapolations) {
  // An unmasked date field holds a bare Julian day: year -100000 is
  // accepted, and the report says first that its positions mean nothing.
  TWindow w;
  w.form.MaskEdit3->setInputMask(QString());
  w.form.MaskEdit3->setText(u"-34803575"_s);
  w.form.MaskEdit5->setInputMask(QString());
  w.form.MaskEdit5->setText(u"-34803575"_s);
  w.form.N112Click();
  EXPECT_TRUE(w.Memo().startsWith(u"Внимание: момент вне -4000...+8000 гг."_s)) << w.Memo().left(200).toStdString();
  // Inside the years: no warning.
  TWindow near;
  near.form.N112Click();
  EXPECT_FALSE(near.Memo().contains(u"Внимание"_s));
}

TEST(Form7, AFailedWriteOfTheReportIsSaidAndOpensNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString before = ProgramFolder();
  // The program folder is a file: nothing can be written into it.
  const QString blocked = dir.filePath(u"blocked"_s);
  QFile file(blocked);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  SetUpProgramFolder(blocked);
  TWindow w;
  w.form.CheckBox3->setChecked(true);
  w.form.MemoAdd(u"Луна:"_s);
  w.form.MemoSave(u"Фазы Луны"_s);
  SetUpProgramFolder(before);
  EXPECT_TRUE(w.opened.isEmpty());
  ASSERT_EQ(w.errors.size(), 1);
  EXPECT_TRUE(w.errors[0].startsWith(u"Не удалось записать файл отчета:"_s)) << w.errors[0].toStdString();
}

}  // namespace
