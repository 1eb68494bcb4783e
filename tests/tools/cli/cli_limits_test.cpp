// nocturnia-cli at the limits of its inputs: enormous numbers, very long
// texts, dates far from the theories' epochs and spans of thousands of
// years.  Each case ends with a clear message and its exit status, never a
// crash, a hang or "nan" printed as a result.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include "tests/tools/cli/cli_run.h"

namespace {

// The program with the given arguments, the five-second guard of the
// stepping reports on a clock ten times fast.
TRun RunFastClock(const std::string& args, const std::string& tag) {
  return RunCommandLine(std::string("NOCTURNIA_TEST_CLOCK_RATE=10 \"") + NOCTURNIA_CLI + "\" " + args,
                        std::string(NOCTURNIA_CLI_WORK_DIR) + "/stderr-limits-" + tag + ".txt");
}

struct TLimitCase {
  const char* name;
  std::string args;
  int status;
  const char* message;  // a part of stderr (empty: stdout must hold a result)
};

void Check(const TLimitCase& c) {
  SCOPED_TRACE(c.name);
  const TRun r = RunFastClock(c.args, c.name);
  EXPECT_EQ(r.status, c.status) << r.err;
  if (*c.message != '\0') {
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  } else {
    EXPECT_FALSE(r.out.empty());
  }
  EXPECT_EQ(r.out.find("nan"), std::string::npos) << r.out.substr(0, 400);
  EXPECT_EQ(r.out.find("inf"), std::string::npos) << r.out.substr(0, 400);
  EXPECT_EQ(r.out.find("не число"), std::string::npos) << r.out.substr(0, 400);
  EXPECT_EQ(r.out.find("00.00.0000"), std::string::npos) << r.out.substr(0, 400);
}

const std::string kLongText(100000, 'x');
const std::string kPlace = " --lat 55.75 --lon 37.62 --utc 3 --delta-t 0";

TEST(CliLimits, PositionOptions) {
  const TLimitCase cases[] = {
      {"jd_huge", "position --body mars --jd 1e308 --delta-t 0", 1, "no finite position"},
      {"jd_beyond_double", "position --body mars --jd 1e400", 2, "is not a number"},
      {"jd_nan", "position --body mars --jd nan", 2, "is not a number"},
      // Years -100000 and 100000: the series are evaluated as they stand far
      // outside their years, so the answer says it is an extrapolation.
      {"year_minus_100000", "position --body mars --jd -34803575 --delta-t 0", 0, "outside the years -4000..+8000"},
      {"year_100000", "position --body moon --jd 38245675 --delta-t 0", 0, "outside the years -4000..+8000"},
      {"year_7999", "position --body moon --jd 4642999 --delta-t 0", 0, ""},
      // Each theory its own years: Pluto95 ends in January 2100.
      {"pluto95_in_2166", "position --body pluto --jd 2512345.5 --planet-theory vsop87 --delta-t 0", 0,
       "outside the years 1700..2100 the theory Pluto95 was fitted over for pluto"},
      {"pluto_series_in_2150", "position --body pluto --jd 2506425.5 --delta-t 0", 0,
       "outside the years 1890..2100 the theory Montenbruck-Pfleger was fitted over for pluto"},
      {"utc_huge", "position --body sun --jd 2451545 --utc 1e308", 2, "--utc"},
      {"lon_huge", "position --body sun --jd 2451545 --lon 1e308", 2, "--lon"},
      {"lat_huge", "position --body sun --jd 2451545 --lat -1e308", 2, "--lat"},
      {"delta_t_huge", "position --body sun --jd 2451545 --delta-t 1e308", 2, "--delta-t"},
      {"body_long", "position --body " + kLongText + " --jd 2451545", 2, "unknown body"},
  };
  for (const TLimitCase& c : cases) Check(c);
}

TEST(CliLimits, ReportSpansAndSteps) {
  const TLimitCase cases[] = {
      // Ten thousand years at a one-second step: stopped once the estimate
      // is known, with the report's own lines saying why.
      {"span_step_second",
       "report coordinates-span --object mars --start 01.01.0001 --end 31.12.9999 --step-days 0 --max-seconds 1" +
           kPlace,
       1, "--max-seconds"},
      {"elongation_step_second",
       "report elongation-span --object mars --start 01.01.0001 --end 31.12.9999 --step \"0 00:00:01\" "
       "--max-seconds 1" +
           kPlace,
       1, "--max-seconds"},
      {"max_seconds_zero",
       "report coordinates-span --object mars --start 01.01.2000 --max-seconds 0" + kPlace, 2, "--max-seconds"},
      {"start_year_minus_100000", "report rise-set --object mars --start -34803575" + kPlace, 0, ""},
      {"start_year_100000", "report coordinates --start 38245675" + kPlace, 0, ""},
      // Thousands of years of the event reports: stopped as the spans are.
      {"moon_phases_7000_years", "report moon-phases --start 01.01.2000 --end 31.12.8999 --max-seconds 1" + kPlace, 1,
       "--max-seconds"},
      {"rise_set_9000_years",
       "report rise-set --object sun --start 01.01.0001 --end 31.12.9000 --max-seconds 1" + kPlace, 1,
       "--max-seconds"},
      {"configurations_5000_years",
       "report configurations --start 01.01.0001 --end 31.12.5000 --max-seconds 1" + kPlace, 1, "--max-seconds"},
      {"declination_9000_years",
       "report declination --object moon --start 01.01.0001 --end 31.12.9000 --max-seconds 1" + kPlace, 1,
       "--max-seconds"},
      {"perihelion_9000_years",
       "report perihelion --object mars --start 01.01.0001 --end 31.12.9000 --max-seconds 1" + kPlace, 1,
       "--max-seconds"},
      {"date_year_99999", "report coordinates --start 01.01.99999" + kPlace, 2, ""},
      // Moments beyond the reports' limit (JD ±1e9): no "00.00.0000" and no
      // rows of "не число"; the limit itself still gives numbers.
      {"comparison_jd_1e300", "report theory-comparison --object Марс --jd 1e300", 2, "--jd"},
      {"comparison_jd_minus_1e12", "report theory-comparison --object all --jd -1e12", 2, "--jd"},
      {"comparison_jd_1e9", "report theory-comparison --object Марс --jd 1e9", 0, ""},
      {"coordinates_jd_1e300", "report coordinates --start 1e300" + kPlace, 2, "вне допустимых пределов"},
      {"span_end_jd_1e12", "report coordinates-span --object mars --start 01.01.2000 --end 1e12" + kPlace, 2,
       "вне допустимых пределов"},
      {"coordinates_jd_minus_999999999", "report coordinates --start -999999999" + kPlace, 0, ""},
      {"start_long", "report coordinates --start " + kLongText + kPlace, 2, ""},
  };
  for (const std::string& start : {std::string("-34803575"), std::string("38245675")}) {
    SCOPED_TRACE(start);
    const TRun r = RunFastClock("report coordinates --start " + start + kPlace, "far-" + start);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Внимание: момент вне -4000...+8000 гг.", 0), 0u) << r.out.substr(0, 300);
  }
  for (const TLimitCase& c : cases) {
    if (c.status == 2 && *c.message == '\0') {
      SCOPED_TRACE(c.name);
      const TRun r = RunFastClock(c.args, c.name);
      EXPECT_EQ(r.status, 2) << r.err;
      EXPECT_FALSE(r.err.empty());
      continue;
    }
    Check(c);
  }
}

TEST(CliLimits, TextsAndNumbersOfTheOtherCommands) {
  const TLimitCase cases[] = {
      {"qr_long_text", "qr --text " + std::string(100000, 'A') + " --matrix", 2, "does not fit"},
      {"julian_year_99999", "calc julian --date 01.01.99999", 2, "--date"},
  };
  for (const TLimitCase& c : cases) Check(c);
}

}  // namespace
