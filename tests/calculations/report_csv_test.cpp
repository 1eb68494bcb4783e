// The pieces of the reports' CSV: quoting as RFC 4180 has it, and local
// times in ISO 8601 with the zone offset on both calendars.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "calculations/report_csv.h"

TEST(ReportCsv, FieldsAreQuotedOnlyWhereNeededAndReadBack) {
  const struct {
    QStringList fields;
    QString line;
  } kCases[] = {
      {{QStringLiteral("a"), QStringLiteral("b c"), QString()}, QStringLiteral("a,b c,")},
      {{QStringLiteral("1,5"), QStringLiteral("x")}, QStringLiteral("\"1,5\",x")},
      {{QStringLiteral("say \"hi\"")}, QStringLiteral("\"say \"\"hi\"\"\"")},
      {{QStringLiteral("two\nlines"), QStringLiteral("Луна")}, QStringLiteral("\"two\nlines\",Луна")},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CsvRow(c.fields), c.line);
    EXPECT_EQ(CsvFields(c.line), c.fields) << c.line.toStdString();
  }
}

TEST(ReportCsv, IsoLocalTimeOfDayAndZone) {
  // JD 2451545 is the noon of 1 January 2000; JD 2299160 the noon of
  // 4 October 1582 (Julian), 14 October in the proleptic Gregorian calendar
  // of ISO 8601; the next day is 15 October 1582 (Gregorian).
  const struct {
    double noon, fraction, zone;
    const char* text;
  } kCases[] = {
      {2451545, 0.25, 3, "2000-01-01T06:00:00+03:00"},
      {2451545, 0.5, 5.5, "2000-01-01T12:00:00+05:30"},
      {2451545, 0.75, -3.5, "2000-01-01T18:00:00-03:30"},
      {2451545, 0, 0, "2000-01-01T00:00:00+00:00"},
      {2451545, 1.0 - 1e-9, 0, "2000-01-02T00:00:00+00:00"},
      {2451545, 12345.6789 / 86400, -10, "2000-01-01T03:25:45-10:00"},
      {2299160, 0.5, 1, "1582-10-14T12:00:00+01:00"},
      {2299161, 0.5, 1, "1582-10-15T12:00:00+01:00"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(IsoLocalTime(c.noon, c.fraction, c.zone), QString::fromLatin1(c.text)) << c.text;
  EXPECT_EQ(IsoLocalTime(2451545.0 + 0.25, 2), QStringLiteral("2000-01-01T18:00:00+02:00"));
}

namespace {

// Meeus, "Astronomical Algorithms", ch. 7, with the Gregorian rule taken for
// every day (proleptic), years numbered astronomically as ISO 8601 does.
struct TGregorian {
  long long year;
  int month, day;
};
TGregorian MeeusGregorian(double jd) {
  const double z = std::floor(jd + 0.5);
  const double alpha = std::floor((z - 1867216.25) / 36524.25);
  const double a = z + 1 + alpha - std::floor(alpha / 4);
  const double b = a + 1524;
  const double c = std::floor((b - 122.1) / 365.25);
  const double d = std::floor(365.25 * c);
  const double e = std::floor((b - d) / 30.6001);
  const int day = static_cast<int>(b - d - std::floor(30.6001 * e));
  const int month = static_cast<int>(e < 14 ? e - 1 : e - 13);
  const long long year = static_cast<long long>(month > 2 ? c - 4716 : c - 4715);
  return {year, month, day};
}

QString IsoDateOf(const TGregorian& g) {
  const QString y = g.year >= 0 && g.year <= 9999 ? QString::asprintf("%04lld", g.year)
                                                   : QString::asprintf("%c%04lld", g.year < 0 ? '-' : '+',
                                                                       g.year < 0 ? -g.year : g.year);
  return y + QString::asprintf("-%02d-%02d", g.month, g.day);
}

struct TIsoDateCase {
  const char* name;
  double noonJd;
};

void PrintTo(const TIsoDateCase& c, std::ostream* os) { *os << c.name << " (JD " << c.noonJd << ")"; }

class IsoGregorianDate : public ::testing::TestWithParam<TIsoDateCase> {};

// Every case lies before 15 October 1582, where the Julian calendar the
// text reports keep differs from ISO 8601's.
TEST_P(IsoGregorianDate, DateIsTheProlepticGregorianOne) {
  const TIsoDateCase& c = GetParam();
  const QString iso = IsoLocalTime(c.noonJd, 0.5, 0);
  EXPECT_EQ(iso.left(iso.indexOf(u'T')), IsoDateOf(MeeusGregorian(c.noonJd))) << iso.toStdString();
  EXPECT_TRUE(iso.endsWith(QStringLiteral("T12:00:00+00:00"))) << iso.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Meeus, IsoGregorianDate,
    ::testing::Values(TIsoDateCase{"Day_before_the_reform", 2299160}, TIsoDateCase{"Year_1500_Feb_29_Julian", 2268992},
                      TIsoDateCase{"Year_1000_January_1_Julian", 2086308}, TIsoDateCase{"Year_1_January_1", 1721424},
                      TIsoDateCase{"Year_0_ISO", 1721000}, TIsoDateCase{"Year_minus_500", 1538500},
                      TIsoDateCase{"Year_minus_4712_Julian_day_0", 0.0}),
    [](const ::testing::TestParamInfo<TIsoDateCase>& info) { return std::string(info.param.name); });

}  // namespace

// The example of a faulty Julian date: the new Moon of January 1000 is on
// 9 January in the Julian calendar, 14 January in ISO 8601's.
TEST(ReportCsv, MoonPhaseOfTheYear1000IsWrittenOnTheGregorianDate) {
  EXPECT_EQ(IsoLocalTime(2086308.0 + 8 + (15.0575 - 12) / 24, 0), QStringLiteral("1000-01-14T15:03:27+00:00"));
}
