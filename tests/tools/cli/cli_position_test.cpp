// nocturnia-cli position: the reference values through the whole program,
// the names it accepts, and the exit status 2 with a message for bad input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "tests/tools/cli/cli_run.h"

namespace {

// The number after "key": inside the object that follows "section".
double Field(const std::string& json, const std::string& section, const std::string& key) {
  size_t at = section.empty() ? 0 : json.find("\"" + section + "\":");
  EXPECT_NE(at, std::string::npos) << section;
  at = json.find("\"" + key + "\":", at);
  EXPECT_NE(at, std::string::npos) << key;
  return std::strtod(json.c_str() + at + key.size() + 3, nullptr);
}

const std::string kFixed = " --delta-t 0 --lat 55.75 --lon 37.62 --utc 3";

TEST(CliPosition, SunReferenceValuesThroughTheProgram) {
  struct {
    const char* flags;
    double ra, dec;
  } const kCases[] = {
      {"--light 0 --nutation 0", 281.28778, -23.03336},
      {"--light 1 --nutation 0", 281.28151, -23.03381},
      {"--light 1 --nutation 1", 281.27715, -23.03255},
  };
  for (const auto& c : kCases) {
    const TRun r = RunCli("position --body sun --jd 2451545.0 --parallax 0 " + std::string(c.flags) + kFixed);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NEAR(Field(r.out, "geo", "ra_deg"), c.ra, 0.6e-5) << c.flags;
    EXPECT_NEAR(Field(r.out, "geo", "dec_deg"), c.dec, 0.6e-5) << c.flags;
    EXPECT_NEAR(Field(r.out, "geo", "r"), 0.983327, 0.6e-6);
    EXPECT_EQ(Field(r.out, "", "delta_t"), 0.0);
    EXPECT_NE(r.out.find("\"body\": \"sun\""), std::string::npos);
  }
}

TEST(CliPosition, RussianAndEnglishNamesAgreeAndTheMoonIsInKilometres) {
  const TRun en = RunCli("position --body moon --jd 2451545.0 --parallax 0" + kFixed);
  const TRun ru = RunCli("position --body Луна --jd 2451545.0 --parallax 0" + kFixed);
  ASSERT_EQ(en.status, 0) << en.err;
  ASSERT_EQ(ru.status, 0) << ru.err;
  EXPECT_EQ(en.out, ru.out);
  EXPECT_NEAR(Field(en.out, "horizon", "r"), 402438.0, 300.0);
}

TEST(CliPosition, PlanetHasHeliocentricCoordinates) {
  const TRun r = RunCli("position --body mercury --jd 2451545.0 --equinox now" + kFixed);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NEAR(Field(r.out, "helio", "lon_deg"), 253.7830, 0.6e-4);
  EXPECT_NEAR(Field(r.out, "helio", "lat_deg"), -3.0225, 0.6e-4);
  EXPECT_NEAR(Field(r.out, "helio", "r"), 0.466472, 0.6e-6);
}

TEST(CliPosition, DeltaTAutoReadsTheProgramFoldersTable) {
  const std::filesystem::path dir = std::filesystem::path(NOCTURNIA_CLI_WORK_DIR) / "program-folder";
  std::filesystem::create_directories(dir);
  // Fixed columns: year in 1-6, separator, seconds in 8-15; CR LF lines.
  std::ofstream(dir / "DeltaT.dat", std::ios::binary) << "1990.0|  56.86\r\n2010.0|  66.07\r\n";
  const TRun r = RunCli("position --body sun --jd 2451545.0 --delta-t auto --program-folder \"" +
                     dir.string() + "\"");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NEAR(Field(r.out, "", "delta_t"), 56.86 + (66.07 - 56.86) * 0.5, 0.05);
}

TEST(CliPosition, BadInputExitsWithStatusTwoAndAMessage) {
  const char* const kBad[] = {
      "",                                                     // no subcommand
      "orbit --body sun --jd 2451545",                        // unknown subcommand
      "position --jd 2451545",                                // missing body
      "position --body sun",                                  // missing moment
      "position --body vulcan --jd 2451545",                  // unknown body
      "position --body sun --jd 24515x45",                    // unreadable number
      "position --body sun --jd",                             // missing value
      "position --body sun --jd 2451545 --light 2",           // not a flag
      "position --body sun --jd 2451545 --equinox soon",      // not an equinox
      "position --body sun --jd 2451545 --delta-t later",     // not a delta T
      "position --body sun --jd 2451545 --lat 91",            // no such latitude
      "position --body sun --jd 2451545 --colour red",        // unknown option
      "position --body sun --jd 2451545 --jd 2451546",        // given twice
      "position --body sun --jd 2451545 stray",               // not an option
      "position --body sun --jd 2451545 --planet-theory de430",  // unknown theory
      "position --body moon --jd 2451545 --moon-theory elp",     // unknown theory
  };
  for (const char* args : kBad) {
    const TRun r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
    EXPECT_TRUE(r.out.empty()) << args;
  }
}

TEST(CliPosition, FileTheoriesFromTheirFoldersAgreeWithTheSeries) {
  // The same moment through the built-in series and through each file theory
  // read from the test copies of the published files, in both memory modes:
  // the geocentric places must agree to a few arcseconds.
  const std::string data = std::string(NOCTURNIA_TEST_DATA) + "/theories";
  const std::string base = "position --jd 2451545.0 --equinox 2000 " + kFixed;
  struct Case {
    const char* body;
    std::string theory;
  } const kCases[] = {
      {"mars", "--planet-theory vsop87 --theory-folder vsop87=\"" + data + "/vsop87\""},
      {"pluto", "--planet-theory vsop87 --theory-folder vsop87=\"" + data + "/vsop87\""},
      {"moon", "--moon-theory elp82b --theory-folder elp82b=\"" + data + "/elp82b\""},
  };
  for (const Case& c : kCases) {
    const TRun mp = RunCli(base + " --body " + c.body);
    ASSERT_EQ(mp.status, 0) << mp.err;
    for (const char* fast : {" --fast 1", " --fast 0"}) {
      const TRun file = RunCli(base + " --body " + c.body + " " + c.theory + fast);
      ASSERT_EQ(file.status, 0) << c.body << fast << file.err;
      EXPECT_NEAR(Field(file.out, "geo", "ra_deg"), Field(mp.out, "geo", "ra_deg"), 0.01) << c.body << fast;
      EXPECT_NEAR(Field(file.out, "geo", "dec_deg"), Field(mp.out, "geo", "dec_deg"), 0.01) << c.body << fast;
    }
  }
}

// VSOP87 chosen and no folder set for it (an empty program folder has no
// "VSOP87.ini"): the missing file is reported and the exit status is 1, as
// for the other file theories.  Pluto under VSOP87 is Pluto95, compiled in,
// and still answers.
TEST(CliPosition, Vsop87WithoutItsFolderIsAnError) {
  const std::filesystem::path dir = std::filesystem::path(NOCTURNIA_CLI_WORK_DIR) / "empty-program-folder";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string folder = " --program-folder \"" + dir.string() + "\"";
  const TRun mars = RunCli("position --body mars --jd 2460676.5 --planet-theory vsop87" + folder + kFixed);
  EXPECT_EQ(mars.status, 1);
  EXPECT_TRUE(mars.out.empty()) << mars.out;
  EXPECT_NE(mars.err.find("Отсутствует файл:"), std::string::npos) << mars.err;
  EXPECT_NE(mars.err.find("VSOP87C.mar"), std::string::npos) << mars.err;
  const TRun pluto = RunCli("position --body pluto --jd 2460676.5 --planet-theory vsop87" + folder + kFixed);
  const TRun plutoSeries = RunCli("position --body pluto --jd 2460676.5" + folder + kFixed);
  ASSERT_EQ(pluto.status, 0) << pluto.err;
  ASSERT_EQ(plutoSeries.status, 0) << plutoSeries.err;
  EXPECT_NEAR(Field(pluto.out, "geo", "ra_deg"), Field(plutoSeries.out, "geo", "ra_deg"), 0.01);
  EXPECT_NEAR(Field(pluto.out, "geo", "r"), Field(plutoSeries.out, "geo", "r"), 0.01);
}

TEST(CliPosition, MissingTheoryFilesAndBadTheoryFoldersAreReported) {
  const TRun missing = RunCli("position --body mars --jd 2451545 --planet-theory vsop2010 --theory-folder "
                              "vsop2010=/nonexistent/vsop2010" + kFixed);
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("Отсутствует файл"), std::string::npos) << missing.err;
  for (const char* args : {"position --body mars --jd 2451545 --theory-folder vsop87",
                           "position --body mars --jd 2451545 --theory-folder tycho=/tmp",
                           "position --body mars --jd 2451545 --fast 2"}) {
    const TRun r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_FALSE(r.err.empty()) << args;
  }
}

}  // namespace
