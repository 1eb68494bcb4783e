// Reading the window's fields, the long-run guard of the stepping reports and
// the saved report file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

#include "calc_test_support.h"
#include "calculations/long_run_guard.h"
#include "calculations/report_file.h"
#include "common/program_files.h"
#include "common/text_dates.h"
#include "core/astro_constants.h"

namespace {


struct TMessages {
  QStringList texts;
  TTextMessageHandler previous;
  TMessages() {
    previous = SetTextMessageHandler(
        [this](TTextMessageKind, const QString&, const QString& text) { texts << text; });
  }
  ~TMessages() { SetTextMessageHandler(previous); }
};

TCalcInputTexts GoodTexts() {
  TCalcInputTexts t;
  t.Longitude = kMoscowLon;
  t.Latitude = kMoscowLat;
  t.TimeZone = QStringLiteral("3");
  t.StartDate = QStringLiteral("01.01.2025");
  t.StartTime = QStringLiteral("06:00:00");
  t.EndDate = QStringLiteral("07.01.2025");
  t.EndTime = QStringLiteral("18:00:00");
  return t;
}

TEST(ReadCalcInput, MomentsOfTheSpan) {
  TMessages m;
  TCalcInput in;
  ASSERT_TRUE(ReadCalcInput(GoodTexts(), in));
  EXPECT_TRUE(m.texts.isEmpty());
  EXPECT_NEAR(in.Longitude, (37 + 37.0 / 60) * kRadPerDeg, 1e-12);
  EXPECT_NEAR(in.Latitude, 55.75 * kRadPerDeg, 1e-12);
  EXPECT_EQ(in.TimeZone, 3);
  EXPECT_EQ(in.StartDate, 2460676.5);  // 1 January 2025, 0 h
  EXPECT_EQ(in.EndDate, 2460682.5);
  EXPECT_DOUBLE_EQ(in.StartTime, 0.25);
  EXPECT_DOUBLE_EQ(in.StartJD, 2460676.5 + 0.25 - 0.125);
  EXPECT_DOUBLE_EQ(in.EndJD, 2460682.5 + 0.75 - 0.125);

  // An end before the start passes.
  TCalcInputTexts t = GoodTexts();
  t.EndDate = QStringLiteral("01.01.2024");
  EXPECT_TRUE(ReadCalcInput(t, in));
  EXPECT_LT(in.EndJD, in.StartJD);

  // An unmasked date field holds a bare Julian day.
  t = GoodTexts();
  t.StartDate = QStringLiteral("1000000,5");
  t.StartDateMasked = false;
  ASSERT_TRUE(ReadCalcInput(t, in));
  EXPECT_EQ(in.StartDate, 1000000.5);
}

TEST(ReadCalcInput, MessagesOfTheFirstFault) {
  struct {
    void (*change)(TCalcInputTexts&);
    const char16_t* message;
  } const kCases[] = {
      {[](TCalcInputTexts& t) { t.StartDate = QStringLiteral("32.01.2025"); },
       u"Начальная дата \"32.01.2025\" записана неправильно!"},
      {[](TCalcInputTexts& t) { t.StartTime = QStringLiteral("25:00:00"); },
       u"Время \"25:00:00\" в начальной дате записано неправильно!"},
      {[](TCalcInputTexts& t) { t.EndDate = QStringLiteral("29.02.2025"); },
       u"Конечная дата \"29.02.2025\" записана неправильно!"},
      {[](TCalcInputTexts& t) { t.EndTime = QStringLiteral("12:61:00"); },
       u"Время \"12:61:00\" в конечной дате записано неправильно!"},
      // Only the first fault is reported.
      {[](TCalcInputTexts& t) {
         t.StartTime = QStringLiteral("99:99:99");
         t.EndTime = QStringLiteral("99:99:99");
       },
       u"Время \"99:99:99\" в начальной дате записано неправильно!"},
      // A bare Julian day beyond the reports' limit (the date would read
      // "00.00.0000", the positions no number); the zone is +3 h.
      {[](TCalcInputTexts& t) {
         t.StartDate = QStringLiteral("1E300");
         t.StartDateMasked = false;
       },
       u"Юлианская дата 1E300 вне допустимых пределов: от -1000000000 до 1000000000 (около 2,7 млн лет от нашей "
       u"эры в обе стороны)!"},
      {[](TCalcInputTexts& t) {
         t.EndDate = QStringLiteral("-2000000000");
         t.EndDateMasked = false;
       },
       u"Юлианская дата -1999999999,375 вне допустимых пределов: от -1000000000 до 1000000000 (около 2,7 млн лет "
       u"от нашей эры в обе стороны)!"},
  };
  for (const auto& c : kCases) {
    TMessages m;
    TCalcInputTexts t = GoodTexts();
    c.change(t);
    TCalcInput in;
    in.StartJD = 42;
    EXPECT_FALSE(ReadCalcInput(t, in));
    ASSERT_EQ(m.texts.size(), 1);
    EXPECT_EQ(m.texts[0], QString::fromUtf16(c.message));
    EXPECT_EQ(in.StartJD, 42);  // nothing changed on failure
  }
  // A place out of range is reported by the angle check, in the field's name.
  TMessages m;
  TCalcInputTexts t = GoodTexts();
  t.Latitude = QStringLiteral("+95°00'00,00\"");
  TCalcInput in;
  EXPECT_FALSE(ReadCalcInput(t, in));
  ASSERT_EQ(m.texts.size(), 1);
  EXPECT_TRUE(m.texts[0].contains(QStringLiteral("Географическая широта"))) << m.texts[0].toStdString();
}

TEST(ReadCalcInput, PresentMomentAndDeltaT) {
  TCalcInput in;
  UsePresentMoment(in, QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)), 3);
  EXPECT_EQ(in.StartDate, 2460677.5);
  EXPECT_DOUBLE_EQ(in.StartTime, (3 * 3600 + 4 * 60 + 5) / 86400.0);
  EXPECT_DOUBLE_EQ(in.StartJD, in.StartDate + in.StartTime - 0.125);
  EXPECT_EQ(CalcDeltaT(false, 64.5, 2451545.0), 64.5);
}

TEST(DateFieldText, MaskedInsideTheCalendarOnly) {
  bool masked = false;
  EXPECT_EQ(DateFieldText(2451545.0, masked), QStringLiteral("01.01.2000"));
  EXPECT_TRUE(masked);
  EXPECT_EQ(DateFieldText(1000000.5, masked), QStringLiteral("1000000,5"));
  EXPECT_FALSE(masked);
}

TEST(LongRunGuard, AsksOnceAfterFiveSecondsAndStops) {
  double now = 0;
  QList<double> asked;
  int answer = 1;
  TReportSink sink;
  sink.Seconds = [&] { return now; };
  sink.Pause = [&](double sec) {
    asked << sec;
    return answer;
  };
  // 1000 lines of one day.
  TLongRunGuard guard(sink, 0, 999, 1);
  EXPECT_EQ(guard.Total(), 1000);
  now = 4;
  EXPECT_FALSE(guard.AfterLine(10));
  now = 6;
  ASSERT_TRUE(guard.AfterLine(20));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_DOUBLE_EQ(asked[0], 300.0);
  EXPECT_EQ(guard.StopLines(),
            (QStringList{QString(), QStringLiteral("Вычисления прекращены пользователем."),
                         QStringLiteral("Это может произойти в том случае, если вычисления превышают по времени "
                                        "более 10 секунд."),
                         QStringLiteral("За 5 секунд было выведено 20 строк из 1000, что составляет 2,00%."),
                         QStringLiteral("Продолжительность вычисления всей операции занимала бы 300,00 секунд.")}));

  // "Продолжить": never asked again.
  TLongRunGuard goOn(sink, 0, 999, 1);
  answer = 0;
  asked.clear();
  now = 12;
  EXPECT_FALSE(goOn.AfterLine(20));
  EXPECT_FALSE(goOn.AfterLine(21));
  EXPECT_EQ(asked.size(), 1);

  // Past half of the lines, or an end before the start: no question.
  now = 6;
  TLongRunGuard late(sink, 6, 0, 1);
  asked.clear();
  EXPECT_FALSE(late.AfterLine(1));
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_EQ(LongRunStopLines(2, 5, 10, 12.345)[1], QStringLiteral("Вычисления прекращены автоматически."));
}

TEST(LongRunGuard, AfterStepCountsTheStepsAndHandsOverTheStopLines) {
  double now = 0;
  TReportSink sink;
  sink.Seconds = [&] { return now; };
  sink.Pause = [](double) { return 2; };
  TLongRunGuard guard(sink, 0, 99, 1);
  QStringList added;
  const auto add = [&added](const QString& s) { added << s; };
  for (int step = 1; step <= 7; ++step) EXPECT_FALSE(guard.AfterStep(add)) << step;
  EXPECT_TRUE(added.isEmpty());
  now = 5.5;
  // The eighth step, 5.5 s in: the whole report would take 5.5 / 8 * 100 s.
  ASSERT_TRUE(guard.AfterStep(add));
  EXPECT_EQ(added, LongRunStopLines(2, 8, 100, 5.5 / 8 * 100));
  EXPECT_EQ(added.value(3), QStringLiteral("За 5 секунд было выведено 8 строк из 100, что составляет 8,00%."));
  EXPECT_EQ(added, guard.StopLines());
}

TEST(ReportFile, NameInTheProgramFolderAndWindows1251Bytes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString before = ProgramFolder();
  SetUpProgramFolder(dir.path());
  const QString name = ReportFileName(QStringLiteral("Фазы Луны"), QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5)));
  EXPECT_EQ(name, QDir(dir.path()).filePath(QStringLiteral("Вычисления. Фазы Луны от 2025.01.02 03.04.05.txt")));
  ASSERT_TRUE(SaveReportFile({QStringLiteral("Луна:"), QString(), QStringLiteral("a\r\nб +5°")}, name));
  QFile f(name);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\xCB\xF3\xED\xE0:\r\n\r\na\r\n\xE1 +5\xB0\r\n"));
  SetUpProgramFolder(before);
}

}  // namespace
