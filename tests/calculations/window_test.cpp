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

#include "../dialogs/modal_driver.h"
#include "calc_test_support.h"
#include "calculations/coordinates_report.h"
#include "calculations/moon_phases_report.h"
#include "calculations/report_objects.h"
#include "calculations/rise_set_report.h"
#include "calculations/coordinate_options_dialog.h"
#include "calculations/pause_dialog.h"
#include "calculations/calculations_window.h"
#include "calculations/moon_phases_dialog.h"
#include "common/program_files.h"
#include "theories/service/load_theories.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kDeg = std::numbers::pi / 180;

TCalculationsContext MoscowContext() {
  TCalculationsContext c;
  c.GeoDolg = (37 + 37.0 / 60) * kDeg;
  c.GeoSch = 55.75 * kDeg;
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
  EXPECT_FALSE(f.Button3->isEnabled());
  EXPECT_TRUE(f.Memo1->toPlainText().isEmpty());
  EXPECT_EQ(f.Memo1->font().pixelSize(), 13);
  EXPECT_EQ(f.CalculatorItems.size(), 8);
  for (QAction* a : f.CalculatorItems) EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(f.N12->isEnabled());
  EXPECT_FALSE(f.N14->isEnabled());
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
