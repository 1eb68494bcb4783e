#include "core/delta_t.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/calendar.h"

namespace {

// The program-wide table is shared by all tests: each one starts from and
// leaves behind an empty table with the default degree.
class DeltaTTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDeltaTLines({});
    SetDeltaTPolinomDegree(2);
  }
  void TearDown() override {
    SetDeltaTLines({});
    SetDeltaTPolinomDegree(2);
  }
  // Three rows in the file's fixed columns (year 1-6, blank, seconds 8-15).
  static std::vector<std::string> Fixture() { return {"1900.0  -2.72", "1950.0  29.07", "2000.0  63.83"}; }
};

double JdOf(int y, int m, int d) { return MjdFromCalendar(y, m, d, 0, 0, 0.0) + 2400000.5; }

}  // namespace

TEST(DeltaTReading, FixedColumns) {
  struct Case {
    const char* line;
    double year, sec;
  };
  const Case cases[] = {
      {"2000.0 63.83", 2000.0, 63.83},
      {"2000.0", 2000.0, 0.0},            // shorter than 8 characters: no seconds
      {"", 0.0, 0.0},
      {"1900,5 -2,72", 1900.5, -2.72},    // either decimal separator
      {"  1620 124.0", 1620.0, 124.0},    // blanks ignored
      {"1999.5|63.00123456789", 1999.5, 63.00123},  // after character 15: ignored
      {"2000.0 63.83 ab 12", 2000.0, 63.83},        // stray letters are dropped
      {"year?? abc", 0.0, 0.0},                     // unreadable fields give 0
      {"1.5e3  1,5E1", 1500.0, 15.0},
  };
  for (const Case& c : cases) {
    const TDeltaT r = ParseDeltaTLine(c.line);
    EXPECT_DOUBLE_EQ(r.Year, c.year) << c.line;
    EXPECT_DOUBLE_EQ(r.Sec, c.sec) << c.line;
  }
  // Columns count characters, not bytes: a two-byte separator still leaves
  // the seconds at character 8.
  const TDeltaT nbsp = ParseDeltaTLine("2000.0\xC2\xA0" "63.83");
  EXPECT_DOUBLE_EQ(nbsp.Year, 2000.0);
  EXPECT_DOUBLE_EQ(nbsp.Sec, 63.83);
}

TEST(DeltaTReading, LenientNumber) {
  EXPECT_DOUBLE_EQ(ReadTableNumber(" 1 234,5 "), 1234.5);
  EXPECT_DOUBLE_EQ(ReadTableNumber("-0.25"), -0.25);
  EXPECT_EQ(ReadTableNumber(""), 0.0);
  EXPECT_EQ(ReadTableNumber("1.2.3"), 0.0);
  EXPECT_EQ(ReadTableNumber("1-2"), 0.0);
  EXPECT_EQ(ReadTableNumber("1e999"), 0.0);
}

TEST_F(DeltaTTest, EmptyTableGivesZero) {
  EXPECT_EQ(DeltaTForYear(2000.0), 0.0);
  EXPECT_EQ(DeltaTAt(2451545.0), 0.0);
  EXPECT_TRUE(DeltaTTable().empty());
  EXPECT_EQ(DeltaTPolinom().Count(), 0);
}

TEST_F(DeltaTTest, InterpolatesInsideTheTable) {
  SetDeltaTLines(Fixture());
  ASSERT_EQ(DeltaTTable().size(), 3u);
  struct Case {
    double year, sec;
  };
  const Case cases[] = {
      {1900.0, -2.72}, {1925.0, (-2.72 + 29.07) / 2}, {1950.0, 29.07},  // a table year: its own row
      {1990.0, 29.07 + 0.8 * (63.83 - 29.07)},         {2000.0, 63.83},
  };
  for (const Case& c : cases) EXPECT_NEAR(DeltaTForYear(c.year), c.sec, 1e-12) << c.year;
}

TEST_F(DeltaTTest, ShiftedPolynomialOutsideTheTable) {
  SetDeltaTLines(Fixture());
  // Degree 1: the least-squares line, shifted onto the first or last row.
  SetDeltaTPolinomDegree(1);
  const double xs[] = {1900, 1950, 2000}, ys[] = {-2.72, 29.07, 63.83};
  double sxy = 0, sxx = 0;
  for (int i = 0; i < 3; ++i) {
    sxy += (xs[i] - 1950) * (ys[i] - (ys[0] + ys[1] + ys[2]) / 3);
    sxx += (xs[i] - 1950) * (xs[i] - 1950);
  }
  const double slope = sxy / sxx;
  EXPECT_NEAR(DeltaTForYear(1800.0), -2.72 - 100 * slope, 1e-6);
  EXPECT_NEAR(DeltaTForYear(2100.0), 63.83 + 100 * slope, 1e-6);

  // Degree 2 through three rows is their interpolating parabola (Lagrange).
  SetDeltaTPolinomDegree(2);
  auto lagrange = [&](double x) {
    double s = 0;
    for (int i = 0; i < 3; ++i) {
      double l = ys[i];
      for (int j = 0; j < 3; ++j)
        if (j != i) l *= (x - xs[j]) / (xs[i] - xs[j]);
      s += l;
    }
    return s;
  };
  EXPECT_NEAR(DeltaTForYear(1700.0), lagrange(1700.0), 1e-4);
  EXPECT_NEAR(DeltaTForYear(2150.0), lagrange(2150.0), 1e-4);

  // Continuous at both ends.
  for (double end : {1900.0, 2000.0}) {
    EXPECT_NEAR(DeltaTForYear(end - 1e-7), DeltaTForYear(end + 1e-7), 1e-4) << end;
  }
}

TEST_F(DeltaTTest, OneRowTableIsConstant) {
  SetDeltaTLines({"1950.0  29.07"});
  for (double y : {-500.0, 1950.0, 1951.0, 3000.0}) EXPECT_DOUBLE_EQ(DeltaTForYear(y), 29.07) << y;
}

TEST_F(DeltaTTest, BlankLinesAreNoRows) {
  auto lines = Fixture();
  lines.push_back("");
  lines.push_back("   \r");
  SetDeltaTLines(lines);
  EXPECT_EQ(DeltaTTable().size(), 3u);
  EXPECT_NEAR(DeltaTForYear(2000.0), 63.83, 1e-12);
  EXPECT_GT(DeltaTForYear(2010.0), 63.83);
}

TEST_F(DeltaTTest, NewLinesAreParsedAgain) {
  SetDeltaTLines(Fixture());
  EXPECT_NEAR(DeltaTForYear(1950.0), 29.07, 1e-12);
  SetDeltaTLines({"1900.0  10.00", "2000.0  20.00"});
  EXPECT_NEAR(DeltaTForYear(1950.0), 15.0, 1e-12);
  EXPECT_EQ(DeltaTPolinom().Count(), 2);
  MarkDeltaTStale();
  EXPECT_EQ(DeltaTTable().size(), 2u);
  SetDeltaTLines({});
  EXPECT_EQ(DeltaTForYear(1950.0), 0.0);
  EXPECT_EQ(DeltaTPolinom().Count(), 0);
}

TEST_F(DeltaTTest, AtJulianDayUsesTheDecimalYearOfTheDate) {
  SetDeltaTLines(Fixture());
  EXPECT_NEAR(DeltaTAt(JdOf(1950, 1, 1)), 29.07, 1e-12);
  // The time of day is dropped.
  EXPECT_DOUBLE_EQ(DeltaTAt(JdOf(1950, 1, 1) + 0.99), DeltaTAt(JdOf(1950, 1, 1)));
  // 2 July 1925 is day 182 of 365.
  const double year = 1925.0 + 182.0 / 365.0;
  EXPECT_NEAR(DeltaTAt(JdOf(1925, 7, 2)), DeltaTForYear(year), 1e-12);
  // Leap year 2000: 1 March is day 60 of 366.
  EXPECT_NEAR(DeltaTAt(JdOf(1999, 12, 31) + 61), DeltaTForYear(2000.0 + 60.0 / 366.0), 1e-12);
}

TEST_F(DeltaTTest, AtJulianDayOutsideTheCalendarIsZero) {
  SetDeltaTLines({"1950.0  29.07"});
  EXPECT_DOUBLE_EQ(DeltaTAt(JdOf(1, 1, 1)), 29.07);
  EXPECT_DOUBLE_EQ(DeltaTAt(JdOf(9999, 12, 31)), 29.07);
  EXPECT_EQ(DeltaTAt(JdOf(0, 12, 31)), 0.0);
  EXPECT_EQ(DeltaTAt(JdOf(10000, 1, 1)), 0.0);
  EXPECT_EQ(DeltaTAt(std::nan("")), 0.0);
  // The year of the calendar reform has 355 days and still ends before 1583.
  SetDeltaTLines({"1582.0 100.00", "1583.0 200.00"});
  EXPECT_LT(DeltaTAt(JdOf(1582, 12, 31)), 200.0);
  EXPECT_NEAR(DeltaTAt(JdOf(1582, 12, 31)), 100.0 + 100.0 * 354.0 / 355.0, 1e-9);
}

TEST_F(DeltaTTest, DegreeSettingIsClampedToAByte) {
  SetDeltaTPolinomDegree(-3);
  EXPECT_EQ(DeltaTPolinomDegree(), 0);
  SetDeltaTPolinomDegree(1000);
  EXPECT_EQ(DeltaTPolinomDegree(), 255);
}
