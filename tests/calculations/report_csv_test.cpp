// The pieces of the reports' CSV: quoting as RFC 4180 has it, and local
// times in ISO 8601 with the zone offset on both calendars.
#include <gtest/gtest.h>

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
  // 4 October 1582 (Julian), the next day 15 October 1582 (Gregorian).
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
      {2299160, 0.5, 1, "1582-10-04T12:00:00+01:00"},
      {2299161, 0.5, 1, "1582-10-15T12:00:00+01:00"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(IsoLocalTime(c.noon, c.fraction, c.zone), QString::fromLatin1(c.text)) << c.text;
  EXPECT_EQ(IsoLocalTime(2451545.0 + 0.25, 2), QStringLiteral("2000-01-01T18:00:00+02:00"));
}
