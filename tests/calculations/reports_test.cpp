// The report texts for a fixed place, zone and span: golden texts checked
// once column by column, reference moments of the event search seen through
// the reports, and the edge cases of each report.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "c_locale.h"
#include "calc_test_support.h"
#include "calculations/coordinates_report.h"
#include "calculations/coordinates_span_report.h"
#include "calculations/moon_phases_report.h"
#include "calculations/report_format.h"
#include "calculations/report_objects.h"
#include "calculations/rise_set_report.h"
#include "theories/events/moon_phase_search.h"
#include "core/astro_constants.h"

using namespace Qt::StringLiterals;

namespace {


// Three catalogue lines: Sirius with both names, a star without names, Vega.
const QStringList kStars = {
    QStringLiteral("1,76779256|-0,291751|-1,46|9|a|CMa|Сириус|Собачья звезда"),
    QStringLiteral("0,1|0,2|5"),
    QStringLiteral("4,87356|0,676903|0,03|3|a|Lyr|Вега|"),
};

// EXPECT does not stop the test: after a failed lookup the default object is returned and the
// caller goes on, with the name in the failure message.
TReportObject Object(const QString& name) {
  TReportObject o;
  EXPECT_TRUE(ResolveReportObject(name, kStars, o)) << name.toStdString();
  return o;
}

// Gives the report as one text. Callers that split it at '\n' get an empty last element after the
// final line break, which their line counts include.
QString RiseSet(const TCalcInput& in, const QString& name, TEventTableMode mode, bool weekday) {
  TRiseSetReportInput r;
  r.Input = in;
  r.Object = Object(name);
  r.Mode = mode;
  r.WithWeekday = weekday;
  return ShownText(BuildRiseSetReport(r));
}

// The two lists differ on purpose: twilights have rises and sets but no coordinates, and the Earth
// has coordinates but no rise or set. The catalogue line without names is in neither.
TEST(ReportObjects, ListsAndLookup) {
  EXPECT_EQ(RiseSetObjectNames(kStars),
            (QStringList{u"Солнце"_s, u"Гражданские сумерки"_s, u"Навигационные сумерки"_s,
                         u"Астрономические сумерки"_s, u"Луна"_s, u"Меркурий"_s, u"Венера"_s, u"Марс"_s,
                         u"Юпитер"_s, u"Сатурн"_s, u"Уран"_s, u"Нептун"_s, u"Плутон"_s, u"Сириус"_s,
                         u"Вега"_s}));
  EXPECT_EQ(CoordinateObjectNames(kStars),
            (QStringList{u"Солнце"_s, u"Луна"_s, u"Меркурий"_s, u"Венера"_s, u"Земля"_s, u"Марс"_s,
                         u"Юпитер"_s, u"Сатурн"_s, u"Уран"_s, u"Нептун"_s, u"Плутон"_s, u"Сириус"_s,
                         u"Вега"_s}));
  const TReportObject sirius = Object(u"Сириус"_s);
  EXPECT_EQ(sirius.Body, obStar);
  // Compared exactly: the catalogue writes a decimal comma, and "1,76779256" must be read as the
  // same double as the literal here.
  EXPECT_EQ(sirius.StarRA, 1.76779256);
  EXPECT_EQ(sirius.StarDec, -0.291751);
  EXPECT_EQ(sirius.DisplayName, QStringLiteral("звезда \"Сириус\""));
  EXPECT_EQ(Object(u"Навигационные сумерки"_s).Body, obNauticalTwilight);
  TReportObject none;
  EXPECT_FALSE(ResolveReportObject(u"Собачья звезда"_s, kStars, none));  // the second name is not looked up
  EXPECT_FALSE(ResolveReportObject(QString(), kStars, none));
}

TEST(RiseSetReport, GoldenMoscowSunAndMoon) {
  const TFixedDeltaT deltaT;
  // Both end dates count, so this span gives seven rows, 1 to 7 January.
  const TCalcInput in = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"07.01.2025"_s, u"00:00:00"_s);
  ExpectGolden(u"rise_set_moscow_sun.txt"_s, RiseSet(in, u"Солнце"_s, etmCulmination, false));
  ExpectGolden(u"rise_set_moscow_moon.txt"_s, RiseSet(in, u"Луна"_s, etmCulmination, false));
  ExpectGolden(u"rise_set_moscow_moon_maxmin_weekday.txt"_s, RiseSet(in, u"Луна"_s, etmMaxMin, true));
  ExpectGolden(u"rise_set_moscow_civil_twilight.txt"_s, RiseSet(in, u"Гражданские сумерки"_s, etmCulmination, false));
  ExpectGolden(u"rise_set_moscow_sirius_maxmin.txt"_s, RiseSet(in, u"Сириус"_s, etmMaxMin, false));
}

TEST(RiseSetReport, ReferenceDayOfTheSun) {
  // Latitude 45°, longitude 0, UT: rise 07:38:16, transit 12:03:16 at
  // 21.965°, set 16:28:25, lower transit 00:03:02 at -68.072°.
  const TCalcInput in = ReadInput(u"+000°00'00,00\""_s, u"+45°00'00,00\""_s, u"0"_s, u"01.01.2000"_s,
                                  u"00:00:00"_s, u"01.01.2000"_s, u"00:00:00"_s);
  // Equal start and end dates give one row. The seven elements are five lines down to the blank
  // one under the heading, the row, and the empty text after the last line break.
  const QStringList lines = RiseSet(in, u"Солнце"_s, etmCulmination, false).split(u'\n');
  ASSERT_EQ(lines.size(), 7);
  const QString row = lines[5];
  // The last digit of the seconds is left open, so any second from 07:38:10 to 07:38:19 passes;
  // the reference is 07:38:16.
  EXPECT_TRUE(row.startsWith(u"01.01.2000  07:38:1"_s)) << row.toStdString();
  // Positions follow from the layout: the date takes 10 characters and 2 blanks, the rise 8 and 2,
  // so the transit starts at 22. Its altitude follows at 30, the set at 45 and the lower transit
  // at 55.
  EXPECT_EQ(row.mid(22, 7), u"12:03:1"_s) << row.toStdString();
  EXPECT_EQ(row.mid(30, 9), u" (+21°57'"_s) << row.toStdString();  // 21.965° = 21°57'54"
  EXPECT_EQ(row.mid(45, 7), u"16:28:2"_s) << row.toStdString();
  EXPECT_EQ(row.mid(55, 7), u"00:03:0"_s) << row.toStdString();
  EXPECT_EQ(row.mid(63, 9), u" (-68°04'"_s) << row.toStdString();
  EXPECT_EQ(lines[3], u"   Дата      Восход   В.Кульминация (высота)  Заход    Н.Кульминация (высота) Долгота дня"_s);
}

TEST(RiseSetReport, PolarDayAndNight) {
  // Svalbard, 78° N: the Sun never sets in June and never rises in December.
  const TCalcInput summer = ReadInput(u"+015°00'00,00\""_s, u"+78°00'00,00\""_s, u"1"_s, u"21.06.2025"_s,
                                      u"00:00:00"_s, u"21.06.2025"_s, u"00:00:00"_s);
  const QString day = RiseSet(summer, u"Солнце"_s, etmCulmination, false);
  // The remark stands on a line of its own, indented by 12: the ten characters of the date and two
  // blanks. EventCells breaks the row with "\r\n", while the shown text is matched with a plain
  // '\n'.
  EXPECT_TRUE(day.contains(u"24:00:00\n            (постоянно видимо, не заходит)\n"_s)) << day.toStdString();
  // A missing rise is a "-" with three blanks before it and four after, in the eight characters of
  // a time; the two blanks after the date make it five before.
  EXPECT_TRUE(day.contains(u"21.06.2025     -    "_s));
  TCalcInput winter = summer;
  // Both dates have to move together to keep a single day. A Julian day ending in .5 is midnight,
  // as these date fields need.
  winter.StartDate = winter.EndDate = 2460665.5;  // 21 December 2024
  const QString night = RiseSet(winter, u"Солнце"_s, etmCulmination, false);
  EXPECT_TRUE(night.contains(u"00:00:00\n            (постоянно не видимо, не восходит)\n"_s)) << night.toStdString();
}

TEST(RiseSetReport, EndBeforeStartPrintsNoRows) {
  const TCalcInput in = MoscowInput(u"07.01.2025"_s, u"00:00:00"_s, u"01.01.2025"_s, u"00:00:00"_s);
  const QStringList lines = RiseSet(in, u"Марс"_s, etmMaxMin, true).split(u'\n');
  // The heading is still printed when the end lies before the start. The date column is 13 wide
  // and not 10 because the weekday adds a blank and two letters.
  EXPECT_EQ(lines, (QStringList{u"Информация дана по местному времени (UT + 3 ч.)"_s,
                                u"Объект небесного тела: Марс"_s, QString(),
                                CenterText(u"Дата"_s, 0, 13) +
                                    u"   Восход    Максимальная высота    Заход     Минимальная высота    "
                                    u"Продолжительность"_s,
                                QString(), QString()}));
}

TEST(CoordinatesReport, GoldenMoscowAtAMoment) {
  TCoordinatesReportInput r;
  r.Input = MoscowInput(u"01.01.2025"_s, u"12:00:00"_s, u"01.01.2025"_s, u"12:00:00"_s);
  // Delta T is given through the input's own fields, so this test holds no TFixedDeltaT object.
  r.AutoDeltaT = false;
  r.FixedDeltaT = 69;
  ExpectGolden(u"coordinates_moscow.txt"_s, ShownText(BuildCoordinatesReport(r)));
  r.Mode = etmMaxMin;
  const QStringList lines = BuildCoordinatesReport(r);
  EXPECT_EQ(lines[5], u" Объект    Восход    Максимальная высота    Заход     Минимальная высота    Продолжительность"_s);
  EXPECT_TRUE(lines[7].startsWith(u"Солнце    08:59:"_s)) << lines[7].toStdString();
}

// One day in steps of half a day gives three rows: midnight, noon and midnight again. With six
// lines above them the report has nine, which the tests below count on. dt is set after Res, since
// the default would overwrite it.
TCoordinatesSpanInput SpanInput(const QString& name) {
  TCoordinatesSpanInput s;
  s.Input = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"02.01.2025"_s, u"00:00:00"_s);
  s.AutoDeltaT = false;
  s.FixedDeltaT = 69;
  s.Object = Object(name);
  s.Res = DefaultResult17();
  s.Res.dt = 0.5;
  return s;
}

// The flags go by position, so a field added to T17 or moved within it changes what this and the
// shorter lists below switch on.
T17 All() { return T17{true, true, true, true, true, true, true, true, true, true, true, true}; }

TEST(CoordinatesSpanReport, GoldenColumns) {
  // The same golden texts must come out under each of the C locales, so a number written with the
  // locale's own decimal sign would show up here.
  for (const char* locale : nocturnia_test::kCLocales) {
    SCOPED_TRACE(locale);
    const nocturnia_test::TCLocale scope(locale);
    ASSERT_TRUE(scope.ok());
    TCoordinatesSpanInput s = SpanInput(u"Марс"_s);
    ExpectGolden(u"coordinates_span_mars_default.txt"_s, ShownText(BuildCoordinatesSpanReport(s)));
    s.Res.Helio = All();
    s.Res.Geo = All();
    s.Res.Hor = T17{true, false, true, false, false, false, false, false, false, false, false, false};
    s.Res.rad = 6;
    s.Res.ae = 8;
    s.Res.km = 3;
    s.WithWeekday = true;
    ExpectGolden(u"coordinates_span_mars_all.txt"_s, ShownText(BuildCoordinatesSpanReport(s)));
    // The same input is changed further and not reset: the third text keeps the geocentric and
    // horizontal columns, the digits and the weekday of the second, and differs only in the
    // brackets and the heliocentric columns.
    s.Res.Skobka = false;
    s.Res.Helio = T17{false, true, false, true, false, true, false, false, false, false, false, false};
    ExpectGolden(u"coordinates_span_mars_plain.txt"_s, ShownText(BuildCoordinatesSpanReport(s)));
  }
}

TEST(CoordinatesSpanReport, HeadingWidthsMatchTheRows) {
  TCoordinatesSpanInput s = SpanInput(u"Юпитер"_s);
  s.Res.Helio = All();
  s.Res.Geo = All();
  s.Res.Hor = All();
  s.Res.rad = 4;
  s.Res.ae = 6;
  s.Res.km = 1;
  const QStringList lines = BuildCoordinatesSpanReport(s);
  ASSERT_EQ(lines.size(), 9);
  // Heading 1, heading 2 and the rows end at the same column.
  EXPECT_EQ(lines[3].size(), lines[6].size());
  EXPECT_EQ(lines[4].size(), lines[6].size());
  // Two rows with different values must be equally long too, so a cell wider than its nominal
  // width has to be made up for within the row.
  EXPECT_EQ(lines[7].size(), lines[6].size());
}

TEST(CoordinatesSpanReport, FramesShownPerObject) {
  // The Earth: only the heliocentric frame.
  TCoordinatesSpanInput s = SpanInput(u"Земля"_s);
  // A heliocentric column is switched on, so that the frame has something to show.
  s.Res.Helio.phi = true;
  QStringList lines = BuildCoordinatesSpanReport(s);
  EXPECT_TRUE(lines[3].contains(u"Гелиоцентрические"_s));
  EXPECT_FALSE(lines[3].contains(u"Геоцентрические"_s));
  EXPECT_FALSE(lines[3].contains(u"Горизонтальные"_s));
  // The Sun: geocentric and horizontal; here the horizontal frame has no columns.
  s = SpanInput(u"Солнце"_s);
  // Switched on in full to show that the Sun leaves this frame out whatever is chosen.
  s.Res.Helio = All();
  lines = BuildCoordinatesSpanReport(s);
  EXPECT_FALSE(lines[3].contains(u"Гелиоцентрические"_s));
  EXPECT_TRUE(lines[3].contains(u"Геоцентрические"_s));
  EXPECT_FALSE(lines[3].contains(u"Горизонтальные"_s));
  // The 19 blanks stand over the date and time, as in "01.01.2025 00:00:00"; the column headings
  // begin after them.
  EXPECT_EQ(lines[4], QString(19, u' ') + u' ' + CenterText(u"Восхождение"_s, 1, 12) +
                          CenterText(u"Склонение"_s, 1, 13) + CenterText(u"Расстояние"_s, 1, 15 + 8));
  // The Moon: distances only in km, never in brackets.
  s = SpanInput(u"Луна"_s);
  s.Res.Geo = All();
  s.Res.km = 1;
  lines = BuildCoordinatesSpanReport(s);
  EXPECT_FALSE(lines[6].contains(u"а.е."_s));
  EXPECT_FALSE(lines[6].contains(u" км)"_s));
  EXPECT_TRUE(lines[6].contains(u" км "_s));
  // The radians still have their brackets, so the bare km above is a rule for the Moon's distance
  // and not the effect of brackets being switched off.
  EXPECT_TRUE(lines[6].contains(u" рад)"_s)) << lines[6].toStdString();
}

TEST(CoordinatesSpanReport, StarHeaderAndHorizonColumnsOnly) {
  const TFixedDeltaT deltaT;
  TCoordinatesSpanInput s = SpanInput(u"Сириус"_s);
  s.Res.Hor = All();
  s.Res.rad = 6;
  ExpectGolden(u"coordinates_span_sirius.txt"_s, ShownText(BuildCoordinatesSpanReport(s)));
  const QStringList lines = BuildCoordinatesSpanReport(s);
  EXPECT_EQ(lines[1], u"Объект небесного тела: звезда \"Сириус\""_s);
  EXPECT_TRUE(lines[2].startsWith(u"Экваториальные координаты: Восхождение: +06h45'"_s)) << lines[2].toStdString();
  // With six decimals the catalogue's 1.76779256 rounds to 1,767793. In hours it is 6.7525, hence
  // the 06h45' of the line before.
  EXPECT_TRUE(lines[2].endsWith(u" (1,767793 рад)"_s)) << lines[2].toStdString();
  EXPECT_TRUE(lines[3].startsWith(u"                           Склонение:   -16°42'5"_s)) << lines[3].toStdString();
  EXPECT_FALSE(lines[8].contains(u"а.е."_s));
}

TEST(CoordinatesSpanReport, StepsAndOneLineAtLeast) {
  TCoordinatesSpanInput s = SpanInput(u"Венера"_s);
  // A step of zero or less becomes one second, so the time still moves on from row to row.
  EXPECT_EQ(CoordinateStep(0, 0), 1.0 / 86400);
  EXPECT_EQ(CoordinateStep(-3, 0), 1.0 / 86400);
  s.Res.dt = 1.0 / 86400;
  s.Input.EndJD = s.Input.StartJD + 2.5 / 86400;
  // Two and a half steps fit the offsets 0, 1 and 2 seconds, so three rows follow the six lines
  // above them; the end is not rounded up to a further row.
  EXPECT_EQ(BuildCoordinatesSpanReport(s).size(), 6 + 3);
  // With the end a day before the start, one row is still printed, for the start itself. The rise
  // and set report prints none in that case.
  s.Input.EndJD = s.Input.StartJD - 1;
  const QStringList one = BuildCoordinatesSpanReport(s);
  ASSERT_EQ(one.size(), 7);
  EXPECT_TRUE(one[6].startsWith(u"01.01.2025 00:00:00"_s));
}

TEST(CoordinatesSpanReport, GuardStopsTheReport) {
  TCoordinatesSpanInput s = SpanInput(u"Меркурий"_s);
  s.Res.dt = 0.25;
  // A hundred days in quarter-day steps make 400 steps and so 401 rows, the total named in the
  // closing message.
  s.Input.EndJD = s.Input.StartJD + 100;
  double now = 0;
  TReportSink sink;
  // The clock is made up and moves one second on each reading, so the point where the report stops
  // does not depend on the speed of the machine.
  sink.Seconds = [&] { return now += 1; };  // one second per line
  sink.Pause = [](double) { return 2; };
  QStringList seen;
  sink.Line = [&](const QString& l) { seen << l; };
  const QStringList lines = BuildCoordinatesSpanReport(s, sink);
  // The sink must get the closing message as well as the rows, in the order of the returned list.
  EXPECT_EQ(lines, seen);
  ASSERT_GE(lines.size(), 5);
  EXPECT_EQ(lines[lines.size() - 4], u"Вычисления прекращены автоматически."_s);
  // 6 of 401 is 1.496 %, printed with two decimals as 1,50.
  EXPECT_TRUE(lines[lines.size() - 2].startsWith(u"За 5 секунд было выведено 6 строк из 401, что составляет 1,50%."_s))
      << lines[lines.size() - 2].toStdString();
}

QString Phases(const TCalcInput& in, unsigned bits, bool weekday) {
  TMoonPhasesReportInput r;
  r.Input = in;
  r.Phases = bits;
  r.WithWeekday = weekday;
  return ShownText(BuildMoonPhasesReport(r));
}

TEST(MoonPhasesReport, GoldenYear2025) {
  const TFixedDeltaT deltaT;
  const TCalcInput in = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"31.12.2025"_s, u"23:59:59"_s);
  // 15 sets the four lowest bits, one for each of the Moon's phases.
  ExpectGolden(u"moon_phases_moscow_2025.txt"_s, Phases(in, 15, false));
}

TEST(MoonPhasesReport, ReferenceFullMoonWithTotalEclipse) {
  // Full Moon of 21 January 2000, 2451564.6954 (04:41 UT), with "ПЛЗ".
  const TCalcInput in = ReadInput(u"+000°00'00,00\""_s, u"+45°00'00,00\""_s, u"0"_s, u"01.01.2000"_s,
                                  u"00:00:00"_s, u"31.01.2000"_s, u"00:00:00"_s);
  const QStringList lines = Phases(in, kPhaseFullMoonBit, true).split(u'\n');
  ASSERT_EQ(lines.size(), 6);
  // The time column is 22 wide with the weekday: 19 characters for date and time and three for "
  // пт".
  EXPECT_EQ(lines[2], u"    Фазы Луны       "_s + CenterText(u"Дата и время"_s, 0, 22) + u"        Затмения"_s);
  // The fraction .6954 is 0.1954 of a day after midnight, about 04:41; only the tens of minutes
  // are compared.
  EXPECT_TRUE(lines[4].startsWith(u"Полнолуние          21.01.2000 04:4"_s)) << lines[4].toStdString();
  EXPECT_TRUE(lines[4].endsWith(u" пт  Полное лунное"_s)) << lines[4].toStdString();
}

TEST(MoonPhasesReport, WindowEdges) {
  // A day without a phase: header and heading only.
  TCalcInput in = MoscowInput(u"10.01.2025"_s, u"00:00:00"_s, u"10.01.2025"_s, u"23:59:59"_s);
  // Four lines and the empty text after the last line break.
  EXPECT_EQ(Phases(in, 15, false).split(u'\n').size(), 5);
  // No phase chosen.
  EXPECT_EQ(Phases(in, 0, false), u"Не выбраны фазы Луны!\n"_s);

  // A phase at the end time itself is printed (the window reaches one second
  // beyond it); one second earlier it is not.
  const TMoonPhase full = FindMoonPhase(tmMP, 2, 2460680.5);
  // The end of the window is given in local time, so the moment found is moved on by the three
  // hours of the Moscow zone.
  const double local = full.Jd + 3.0 / 24;
  // Rounded down, so the phase falls less than a second after this end and is found only thanks to
  // the window's extra second. With the end one second earlier it lies beyond that reach.
  const double endWhole = std::floor(local * 86400) / 86400;  // the phase's second
  in = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"01.01.2025"_s, u"00:00:00"_s);
  // Julian days change at noon, so the half is taken off before rounding and put back to get
  // midnight: 2460689.56 gives 2460689.5, and 0.06 of a day is left for EndTime.
  in.EndDate = std::floor(endWhole - 0.5) + 0.5;
  in.EndTime = endWhole - in.EndDate;
  EXPECT_TRUE(Phases(in, kPhaseFullMoonBit, false).contains(u"Полнолуние"_s));
  in.EndTime -= 1.0 / 86400;
  EXPECT_FALSE(Phases(in, kPhaseFullMoonBit, false).contains(u"Полнолуние"_s));
}

TEST(MoonPhasesReport, OnlyChosenPhases) {
  const TCalcInput in = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"31.12.2025"_s, u"00:00:00"_s);
  const QStringList lines = Phases(in, kPhaseFullMoonBit, false).split(u'\n');
  // Four lines, twelve full Moons in the year and the empty text at the end. The loop below
  // indexes the rows, so a wrong count must stop the test here.
  ASSERT_EQ(lines.size(), 4 + 12 + 1);
  for (int i = 4; i < 16; ++i) {
    EXPECT_TRUE(lines[i].startsWith(u"Полнолуние          "_s)) << lines[i].toStdString();
    // A solar eclipse can happen only at New Moon, so a row for a full Moon must never name one.
    EXPECT_FALSE(lines[i].contains(u"солнечное"_s));
  }
}

}  // namespace
