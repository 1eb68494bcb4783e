// The perihelion, declination, elongation and configuration reports: golden
// texts for Moscow, the moments of 2025 against the almanacs, and the edge
// cases of each report.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>

#include "c_locale.h"
#include "calc_test_support.h"
#include "calculations/configurations_report.h"
#include "calculations/declination_report.h"
#include "calculations/elongation_report.h"
#include "calculations/elongation_span_report.h"
#include "calculations/perihelion_report.h"
#include "calculations/report_format.h"

using namespace Qt::StringLiterals;

namespace {

// Greenwich in UT, so that the printed moments are UT.
TCalcInput Greenwich(const QString& start, const QString& end) {
  return ReadInput(u"+000°00'00,00\""_s, u"+51°28'38,00\""_s, u"0"_s, start, u"00:00:00"_s, end, u"23:59:59"_s);
}

// The moment (Julian day of the printed local time) at the start of a line.
double LineMoment(const QString& line) {
  const QDateTime t = QDateTime::fromString(line.left(19), u"dd.MM.yyyy HH:mm:ss"_s);
  EXPECT_TRUE(t.isValid()) << line.toStdString();
  return static_cast<double>(t.date().toJulianDay()) - 0.5 + t.time().msecsSinceStartOfDay() / 86400000.0;
}

double Jd(int y, int m, int d, int h, int min) {
  return static_cast<double>(QDate(y, m, d).toJulianDay()) - 0.5 + (h * 60 + min) / 1440.0;
}

TPerihelionReportInput Perihelion(const TCalcInput& in, const QString& name) {
  TPerihelionReportInput p;
  p.Input = in;
  p.AutoDeltaT = false;
  p.FixedDeltaT = 69;
  p.Res.Name = name;
  return p;
}

// Lines of the table: those that start with a date.
QStringList Rows(const QStringList& lines) {
  static const QRegularExpression date(u"^\\d\\d\\.\\d\\d\\.\\d{4} "_s);
  QStringList rows;
  for (const QString& l : lines)
    if (date.match(l).hasMatch()) rows << l;
  return rows;
}

TEST(PerihelionReport, GoldenEarthAndMoon) {
  for (const char* locale : nocturnia_test::kCLocales) {
    SCOPED_TRACE(locale);
    const nocturnia_test::TCLocale scope(locale);
    ASSERT_TRUE(scope.ok());
    TPerihelionReportInput p =
        Perihelion(MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"31.12.2025"_s, u"23:59:59"_s), u"Земля"_s);
    p.Res.rkm = true;
    ExpectGolden(u"perihelion_moscow_earth_2025.txt"_s, ShownText(BuildPerihelionReport(p)));
    p = Perihelion(MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"31.03.2025"_s, u"00:00:00"_s), u"Луна"_s);
    p.Res.km = 3;
    p.WithWeekday = true;
    ExpectGolden(u"perihelion_moscow_moon_2025.txt"_s, ShownText(BuildPerihelionReport(p)));
  }
}

TEST(PerihelionReport, EarthOf2025AgainstTheAlmanac) {
  // Perihelion 4 January 2025 13:28 UT at 0.98333 au, aphelion 3 July 2025
  // 19:55 UT at 1.01664 au (USNO, "Earth's Seasons and Apsides 2025").
  TPerihelionReportInput p = Perihelion(Greenwich(u"01.01.2025"_s, u"31.12.2025"_s), u"Земля"_s);
  p.Res.ae = 5;
  const QStringList rows = Rows(BuildPerihelionReport(p));
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].mid(21, 10), u"Перигелий:"_s);
  EXPECT_NEAR(LineMoment(rows[0]), Jd(2025, 1, 4, 13, 28), 1.0 / 24) << rows[0].toStdString();
  EXPECT_TRUE(rows[0].contains(u" 0,98333 а.е."_s)) << rows[0].toStdString();
  EXPECT_EQ(rows[1].mid(21, 10), u"Афелий:   "_s);
  EXPECT_NEAR(LineMoment(rows[1]), Jd(2025, 7, 3, 19, 55), 1.0 / 24) << rows[1].toStdString();
  EXPECT_TRUE(rows[1].contains(u" 1,01664 а.е."_s)) << rows[1].toStdString();
  // e = (1.01664 - 0.98333) / (1.01664 + 0.98333) = 0.01666, a = 0.99999.
  EXPECT_TRUE(rows[1].contains(u"  0,01666  "_s)) << rows[1].toStdString();
  EXPECT_TRUE(rows[1].endsWith(u" 0,99999 а.е."_s)) << rows[1].toStdString();
}

TEST(PerihelionReport, ShortSpanStillPrintsTwoExtremes) {
  // One day in March: the next aphelion (July) and perihelion (January 2026)
  // are both after the end.
  const TPerihelionReportInput p = Perihelion(Greenwich(u"01.03.2025"_s, u"02.03.2025"_s), u"Земля"_s);
  const QStringList rows = Rows(BuildPerihelionReport(p));
  ASSERT_EQ(rows.size(), 2);
  EXPECT_TRUE(rows[0].startsWith(u"03.07.2025"_s)) << rows[0].toStdString();
  EXPECT_TRUE(rows[1].startsWith(u"0"_s) && rows[1].mid(3, 7) == u"01.2026"_s) << rows[1].toStdString();
}

TEST(PerihelionReport, FirstLineHasNoEccentricityNorMeanDistance) {
  TPerihelionReportInput p = Perihelion(Greenwich(u"01.01.2025"_s, u"31.12.2025"_s), u"Земля"_s);
  const int w = DistanceColumnWidth(p.Res);
  EXPECT_EQ(w, 14 + 8);
  const QStringList lines = BuildPerihelionReport(p);
  const QStringList rows = Rows(lines);
  ASSERT_EQ(rows.size(), 2);
  // Date, two blanks, label, the distance cell (w + 2), then 21 blanks for
  // the eccentricity and a blank mean distance cell.
  const int cells = 19 + 2 + 10 + w + 2;
  EXPECT_EQ(rows[0].size(), cells + 2 + 21 + w + 2);
  EXPECT_EQ(rows[0].mid(cells), QString(2 + 21 + w + 2, u' '));
  EXPECT_FALSE(rows[1].mid(cells).trimmed().isEmpty());
  // The heading: date title, 13 blanks, the three column titles.
  EXPECT_EQ(lines[3], CenterText(u"Дата и время"_s, 0, 19) + QString(13, u' ') + CenterText(u"Расстояние"_s, 1, w) +
                          CenterText(u"Эксцентриситет"_s, 2, 16) + CenterText(u"Среднее расстояние"_s, 2, w));
  // The averages of one pair are the pair itself.
  EXPECT_EQ(lines[lines.size() - 5], u"Средние значения:"_s);
  EXPECT_TRUE(lines[lines.size() - 4].startsWith(u"   Афелийное расстояние:    1,0166"_s));
  EXPECT_TRUE(lines[lines.size() - 3].startsWith(u"   Перигелийное расстояние: 0,9833"_s));
  EXPECT_TRUE(lines[lines.size() - 2].startsWith(u"   Эксцентриситет:          0,0166"_s));
  EXPECT_TRUE(lines[lines.size() - 1].startsWith(u"   Среднее расстояние:      0,9999"_s));
}

TEST(PerihelionReport, MoonInKilometresWithoutBrackets) {
  TPerihelionReportInput p = Perihelion(Greenwich(u"01.01.2025"_s, u"31.01.2025"_s), u"Луна"_s);
  p.Res.rae = true;
  p.Res.rkm = false;
  p.Res.km = 1;
  const QStringList lines = BuildPerihelionReport(p);
  const QStringList rows = Rows(lines);
  ASSERT_EQ(rows.size(), 2);
  for (const QString& row : rows) {
    EXPECT_FALSE(row.contains(u"а.е."_s)) << row.toStdString();
    EXPECT_FALSE(row.contains(u'(')) << row.toStdString();
    EXPECT_TRUE(row.contains(u" км"_s)) << row.toStdString();
  }
  // Perigee of 8 January 2025 about 00 h UT at 370 170 km and apogee of 21
  // January about 05 h UT at 404 300 km (the lunar perigee and apogee tables
  // of F. Espenak, NASA GSFC).
  const auto km = [](const QString& row) {
    return row.mid(31).section(u'к', 0, 0).trimmed().replace(u',', u'.').toDouble();
  };
  EXPECT_NEAR(LineMoment(rows[0]), Jd(2025, 1, 8, 0, 0), 1.0 / 24) << rows[0].toStdString();
  EXPECT_NEAR(km(rows[0]), 370170, 50) << rows[0].toStdString();
  EXPECT_NEAR(LineMoment(rows[1]), Jd(2025, 1, 21, 5, 0), 1.0 / 24) << rows[1].toStdString();
  EXPECT_NEAR(km(rows[1]), 404300, 50) << rows[1].toStdString();
  // Both in au and km: still km only, without brackets.
  p.Res.rkm = true;
  for (const QString& row : Rows(BuildPerihelionReport(p))) EXPECT_FALSE(row.contains(u'(')) << row.toStdString();
}

TEST(PerihelionReport, UnknownNameAndTheSearchGuard) {
  EXPECT_TRUE(BuildPerihelionReport(Perihelion(Greenwich(u"01.01.2025"_s, u"02.01.2025"_s), u"Вулкан"_s)).isEmpty());
  // The Sun's heliocentric distance has no extreme: the search gives up.
  const QStringList lines = BuildPerihelionReport(Perihelion(Greenwich(u"01.01.2025"_s, u"02.01.2025"_s), u"Солнце"_s));
  EXPECT_TRUE(Rows(lines).isEmpty());
  EXPECT_TRUE(
      lines.contains(u"Поиск прекращен: за 300 лет после конечной даты не найдено второго экстремума расстояния."_s));
  EXPECT_EQ(lines.last(), u"Средние значения:"_s);
}

TEST(DeclinationReport, SunOverAYear) {
  TDeclinationReportInput d;
  d.Input = Greenwich(u"01.01.2025"_s, u"31.12.2025"_s);
  d.AutoDeltaT = false;
  d.FixedDeltaT = 69;
  d.Body = obSun;
  const QStringList lines = BuildDeclinationReport(d);
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[1], u"Объект небесного тела: Солнце"_s);
  // Solstices of 2025: 21 June 02:42 UT and 21 December 15:03 UT.
  EXPECT_NEAR(LineMoment(lines[3]), Jd(2025, 6, 21, 2, 42), 0.5) << lines[3].toStdString();
  EXPECT_TRUE(lines[3].mid(19).startsWith(u" +23°26'"_s)) << lines[3].toStdString();
  EXPECT_NEAR(LineMoment(lines[4]), Jd(2025, 12, 21, 15, 3), 0.5) << lines[4].toStdString();
  EXPECT_TRUE(lines[4].mid(19).startsWith(u" -23°26'"_s)) << lines[4].toStdString();
  EXPECT_EQ(DeclinationObjectNames(), (QStringList{u"Солнце"_s, u"Луна"_s, u"Меркурий"_s, u"Венера"_s, u"Марс"_s,
                                                   u"Юпитер"_s, u"Сатурн"_s, u"Уран"_s, u"Нептун"_s, u"Плутон"_s}));
}

TEST(DeclinationReport, GoldenMoscowSun) {
  TDeclinationReportInput d;
  d.Input = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"31.12.2025"_s, u"23:59:59"_s);
  d.AutoDeltaT = false;
  d.FixedDeltaT = 69;
  d.Body = obSun;
  ExpectGolden(u"declination_moscow_sun_2025.txt"_s, ShownText(BuildDeclinationReport(d)));
}

TElongationReportInput Elongation(const TCalcInput& in) {
  TElongationReportInput e;
  e.Input = in;
  e.AutoDeltaT = false;
  e.FixedDeltaT = 69;
  return e;
}

TEST(ElongationReport, GoldenMoscow) {
  ExpectGolden(u"elongation_moscow.txt"_s, ShownText(BuildElongationReport(Elongation(MoscowInput(
                                               u"01.01.2025"_s, u"12:00:00"_s, u"01.01.2025"_s, u"12:00:00"_s)))));
}

TEST(ElongationReport, MoonPhaseAtNewAndFullMoon) {
  // New Moon 29 January 2025 12:36 UT, full Moon 13 January 2025 22:27 UT.
  struct {
    const char16_t* time;
    QString date;
    double lo, hi;
  } const kCases[] = {{u"12:36:00", u"29.01.2025"_s, 0.0, 0.01}, {u"22:27:00", u"13.01.2025"_s, 0.99, 1.0}};
  for (const auto& c : kCases) {
    TCalcInput in = ReadInput(u"+000°00'00,00\""_s, u"+51°28'38,00\""_s, u"0"_s, c.date, QString::fromUtf16(c.time),
                              c.date, QString::fromUtf16(c.time));
    const QStringList lines = BuildElongationReport(Elongation(in));
    // With parallax (the window's default) a header line says the Moon is topocentric.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[3], TopocentricMoonLine(Elongation(in).Options));
    const QString moon = lines[7];
    ASSERT_TRUE(moon.startsWith(u"Луна      "_s)) << moon.toStdString();
    const double k = moon.mid(44, 19).trimmed().replace(u',', u'.').toDouble();
    EXPECT_GE(k, c.lo) << moon.toStdString();
    EXPECT_LE(k, c.hi) << moon.toStdString();
    // The mark follows the difference of longitudes.
    const QString mark = moon.mid(24, 3);
    const QString dText = moon.mid(63).trimmed();
    const double d = dText.section(u'°', 0, 0).toDouble() + dText.section(u'°', 1).left(2).toDouble() / 60;
    EXPECT_EQ(mark, d > 180 ? u"(у)"_s : u"(в)"_s) << moon.toStdString();
  }
}

TElongationSpanInput Span(const QString& name) {
  TElongationSpanInput s;
  s.Input = MoscowInput(u"01.01.2025"_s, u"12:00:00"_s, u"03.01.2025"_s, u"12:00:00"_s);
  s.AutoDeltaT = false;
  s.FixedDeltaT = 69;
  s.Res.Name = name;
  s.Res.dt = 0.5;
  return s;
}

TEST(ElongationSpanReport, GoldenAndColumns) {
  TElongationSpanInput s = Span(u"Венера"_s);
  ExpectGolden(u"elongation_span_moscow_venus.txt"_s, ShownText(BuildElongationSpanReport(s)));
  const QStringList all = BuildElongationSpanReport(s);
  ASSERT_EQ(all.size(), 5 + 5 + 3);
  EXPECT_EQ(all[3], CenterText(u"Дата и время"_s, 0, 19) + CenterText(u"Элонгация"_s, 2, 17) +
                        CenterText(u"Фазовый угол"_s, 2, 13) + CenterText(u"Фаза"_s, 2, 19) +
                        CenterText(u"Разность долгот"_s, 1, 13));
  EXPECT_EQ(all[all.size() - 2], u"(у) - утренняя (западная) элонгация"_s);
  // Only the phase: the date title and "Фаза", no legend.
  s.Res.Elong = s.Res.FazaUgol = s.Res.RaznostDolg = false;
  const QStringList phase = BuildElongationSpanReport(s);
  EXPECT_EQ(phase[3], CenterText(u"Дата и время"_s, 0, 19) + CenterText(u"Фаза"_s, 2, 19));
  ASSERT_EQ(phase.size(), 5 + 5);
  EXPECT_TRUE(phase.last().startsWith(u"03.01.2025 12:00:00  0,5"_s)) << phase.last().toStdString();
  EXPECT_FALSE(phase.join(u'\n').contains(u"элонгация"_s));
}

TEST(ElongationSpanReport, ZeroStepIsOneSecondAndTheStartIsKept) {
  TElongationSpanInput s = Span(u"Луна"_s);
  s.Res.dt = 0;
  s.Input.EndJD = s.Input.StartJD + 2.5 / 86400;
  const double start = s.Input.StartJD;
  const QStringList rows = Rows(BuildElongationSpanReport(s));
  ASSERT_EQ(rows.size(), 3);
  EXPECT_TRUE(rows[2].startsWith(u"01.01.2025 12:00:02"_s)) << rows[2].toStdString();
  EXPECT_EQ(s.Input.StartJD, start);
  // An end before the start: one line.  A name outside the list: nothing.
  s.Input.EndJD = start - 1;
  EXPECT_EQ(Rows(BuildElongationSpanReport(s)).size(), 1);
  s.Res.Name = u"Земля"_s;
  EXPECT_TRUE(BuildElongationSpanReport(s).isEmpty());
}

TEST(ElongationSpanReport, GuardStopsTheReport) {
  TElongationSpanInput s = Span(u"Марс"_s);
  s.Input.EndJD = s.Input.StartJD + 100;
  s.Res.dt = 0.25;
  double now = 0;
  TReportSink sink;
  sink.Seconds = [&] { return now += 1; };
  sink.Pause = [](double) { return 1; };
  const QStringList lines = BuildElongationSpanReport(s, sink);
  EXPECT_TRUE(lines.contains(u"Вычисления прекращены пользователем."_s));
  EXPECT_EQ(Rows(lines).size(), 6);
}

TConfigurationsReportInput Configurations(const TCalcInput& in) {
  TConfigurationsReportInput c;
  c.Input = in;
  c.AutoDeltaT = false;
  c.FixedDeltaT = 69;
  return c;
}

TEST(ConfigurationsReport, GoldenMoscow2025) {
  ExpectGolden(u"configurations_moscow_2025.txt"_s,
               ShownText(BuildConfigurationsReport(
                   Configurations(MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"31.12.2025"_s, u"23:59:59"_s)))));
}

TEST(ConfigurationsReport, PhenomenaOf2025OnTheAlmanacsDays) {
  // UT dates of the planetary phenomena of 2025 (USNO, "Astronomical
  // Phenomena for the Year 2025"; the same dates in the RASC Observer's
  // Handbook 2025).  Events within about an hour of midnight UT (Mercury's
  // inferior conjunction of 31 July/1 August, Uranus's conjunction of 17/18
  // May, Neptune's of 19/20 March) are left out: their day is the hour's.
  const QStringList lines = BuildConfigurationsReport(Configurations(Greenwich(u"01.01.2025"_s, u"31.12.2025"_s)));
  struct {
    const char16_t* planet;
    const char16_t* date;
    const char16_t* event;
  } const kEvents[] = {
      {u"Меркурий", u"09.02.2025", u"верхнее соединение"},
      {u"Меркурий", u"08.03.2025", u"вечерняя (восточная) элонгация"},
      {u"Меркурий", u"24.03.2025", u"нижнее соединение"},
      {u"Меркурий", u"21.04.2025", u"утренняя (западная) элонгация"},
      {u"Меркурий", u"30.05.2025", u"верхнее соединение"},
      {u"Меркурий", u"04.07.2025", u"вечерняя (восточная) элонгация"},
      {u"Меркурий", u"19.08.2025", u"утренняя (западная) элонгация"},
      {u"Меркурий", u"13.09.2025", u"верхнее соединение"},
      {u"Меркурий", u"29.10.2025", u"вечерняя (восточная) элонгация"},
      {u"Меркурий", u"20.11.2025", u"нижнее соединение"},
      {u"Меркурий", u"07.12.2025", u"утренняя (западная) элонгация"},
      {u"Венера", u"10.01.2025", u"вечерняя (восточная) элонгация"},
      {u"Венера", u"23.03.2025", u"нижнее соединение"},
      {u"Венера", u"01.06.2025", u"утренняя (западная) элонгация"},
      {u"Марс", u"16.01.2025", u"противостояние"},
      {u"Юпитер", u"24.06.2025", u"соединение"},
      {u"Сатурн", u"12.03.2025", u"соединение"},
      {u"Сатурн", u"21.09.2025", u"противостояние"},
      {u"Уран", u"21.11.2025", u"противостояние"},
      {u"Нептун", u"23.09.2025", u"противостояние"},
      {u"Плутон", u"21.01.2025", u"соединение"},
      {u"Плутон", u"25.07.2025", u"противостояние"},
  };
  for (const auto& e : kEvents) {
    const qsizetype head = lines.indexOf(QString::fromUtf16(e.planet) + u':');
    ASSERT_GE(head, 0) << QString::fromUtf16(e.planet).toStdString();
    bool found = false;
    for (qsizetype i = head + 1; i < lines.size() && !lines[i].isEmpty(); ++i)
      found = found || (lines[i].startsWith(QString::fromUtf16(e.date)) &&
                        lines[i].mid(22).startsWith(QString::fromUtf16(e.event)));
    EXPECT_TRUE(found) << QString::fromUtf16(e.planet).toStdString() << " " << QString::fromUtf16(e.date).toStdString()
                       << " " << QString::fromUtf16(e.event).toStdString();
  }
  // Greatest elongations of Mercury in 2025 range from 18° to 28°, Venus's
  // near 46°-47°; Mercury has six, Venus two in the year.
  int mercury = 0, venus = 0;
  const qsizetype v = lines.indexOf(u"Венера:"_s);
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (lines[i].contains(u"элонгация"_s)) (i < v ? mercury : venus) += 1;
  EXPECT_EQ(mercury, 6);
  EXPECT_EQ(venus, 2);
}

TEST(ConfigurationsReport, OppositionOfAnOuterPlanet) {
  // Uranus at opposition on 21 November 2025: elongation within a degree of 180°.
  const QStringList lines = BuildConfigurationsReport(Configurations(Greenwich(u"15.11.2025"_s, u"25.11.2025"_s)));
  const qsizetype u = lines.indexOf(u"Уран:"_s);
  ASSERT_GE(u, 0);
  const QString line = lines[u + 1];
  EXPECT_TRUE(line.startsWith(u"21.11.2025 "_s)) << line.toStdString();
  EXPECT_EQ(line.mid(19, 26), u" - противостояние       (1"_s) << line.toStdString();
  EXPECT_TRUE(line.mid(45).startsWith(u"79°"_s)) << line.toStdString();
  EXPECT_TRUE(line.endsWith(u"\")"_s)) << line.toStdString();
}

TEST(ConfigurationsReport, SpanUnderADayPrintsEveryName) {
  const QStringList lines = BuildConfigurationsReport(
      Configurations(MoscowInput(u"05.02.2025"_s, u"00:00:00"_s, u"05.02.2025"_s, u"12:00:00"_s)));
  QStringList expected = {u"Информация дана по местному времени (UT + 3 ч.)"_s,
                          u"Моменты по геометрическим положениям (гелиоцентрическим, без светового времени и аберрации)"_s,
                          QString()};
  for (const char16_t* name : {u"Меркурий", u"Венера", u"Марс", u"Юпитер", u"Сатурн", u"Уран", u"Нептун", u"Плутон"})
    expected << QString::fromUtf16(name) + u':' << QString();
  expected << u"В скобках указаны значения элонгаций."_s;
  EXPECT_EQ(lines, expected);
}

}  // namespace
