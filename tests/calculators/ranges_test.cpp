// Each calculator's inputs have their physical range: an input outside it
// gets a Russian message naming the field and the range, nocturnia-cli calc
// exits with 2, and no result is printed.  Every row below is an input the
// calculators used to answer with a number (a refraction of -1624°, a
// synodic period of -1, an eccentricity of 2, T₂ = 0, the date
// 09.10.1916536763, ...).
#include <gtest/gtest.h>

#include <QString>

#include <string>

#include "calculators/calc_cli_run.h"

namespace {

struct TRangeRow {
  const char* name;
  const char* args;
  const char* message;  // a piece of the message on stderr
};

const TRangeRow kRows[] = {
    // Refraction: the formulas hold from the zenith down to 2° below the
    // horizon, in air as it is at the Earth's surface.
    {"RefractionNearAbsoluteZero", "refraction --altitude 0 --temperature -272.9", "\"Температура\""},
    {"RefractionHotterThanAir", "refraction --altitude 0 --temperature 100", "от -90 до 60 °C"},
    {"RefractionMillionMm", "refraction --altitude 0 --pressure-mm 1000000", "не больше 900 мм. рт. ст."},
    {"RefractionNegativePressure", "refraction --altitude 0 --pressure-mm -760", "\"Атмосферное давление\""},
    {"RefractionNoPressureHpa", "refraction --altitude 0 --pressure-hpa 0", "не больше 1200 мбар (гПа)"},
    {"RefractionBelowTheFormulas", "refraction --altitude -5", "от -2° до 90°"},
    // Synodic period: an inner planet is faster than the Earth, an outer one slower.
    {"SynodicOuterFasterThanEarth", "synodic --planet outer --sidereal 0.5", "значение \"P\" должно быть больше"},
    {"SynodicInnerSlowerThanEarth", "synodic --planet inner --sidereal 1.5", "значение \"P\" должно быть меньше"},
    {"SynodicOuterShortSynodic", "synodic --planet outer --find P --synodic 0.5", "\"S\" должно быть больше значения \"T\""},
    {"SynodicInnerShortSynodic", "synodic --planet inner --find T --sidereal 0.6 --synodic 0.5",
     "\"S\" должно быть больше значения \"P\""},
    {"SynodicNegativePeriod", "synodic --planet outer --sidereal -2", "\"Сидерический период планеты, P\" должно быть больше нуля"},
    {"SynodicEarthStandsStill", "synodic --planet outer --sidereal 12 --earth 0",
     "\"Сидерический период Земли, T\" должно быть больше нуля"},
    {"SynodicBothHuge", "synodic --planet outer --find S --sidereal 1e308 --earth -1e308", "Земли, T"},
    // Kepler's first law: 0 <= c < a, 0 <= e < 1.
    {"FirstLawFocusBeyondAxis", "kepler1 --a 1 --c 2", "0 ≤ c < a"},
    {"FirstLawNegativeAxis", "kepler1 --a -1 --e 0.5", "\"Большая полуось\" должно быть больше нуля"},
    {"FirstLawHyperbola", "kepler1 --a 1 --e 1.5", "0 ≤ e < 1"},
    {"FirstLawAphelionBeyondTwoAxes", "kepler1 --a 1 --Q 3", "a ≤ Q < 2a"},
    {"FirstLawPerihelionBeyondAphelion", "kepler1 --Q 1 --q 2", "q ≤ Q"},
    {"FirstLawFocusZeroEccentricityNot", "kepler1 --c 0 --e 0.5", "c = a e"},
    {"FirstLawHugeAndEqual", "kepler1 --a 1e308 --c 1e308", "0 ≤ c < a"},
    // Second law.
    {"SecondLawParabola", "kepler2 --M 30 --e 1", "0 ≤ e < 1"},
    {"SecondLawNegativeEccentricity", "kepler2 --M 30 --e -0.5", "0 ≤ e < 1"},
    {"SecondLawNegativeAxis", "kepler2 --M 30 --e 0.5 --a -1", "\"Большая полуось\" должно быть больше нуля"},
    // Third law.
    {"ThirdLawZeroPeriod", "kepler3 --T1 0 --a1 1 --a2 2", "\"Сидерический период - 1\" должно быть больше нуля"},
    {"ThirdLawNegativeDistance", "kepler3 --T1 1 --a1 -1 --a2 2", "\"Расстояние - 1\" должно быть больше нуля"},
    {"ThirdLawNegativeMass", "kepler3 --M1 -0.5 --m1 1 --M2 1 --m2 1 --T1 1 --a1 1 --a2 1",
     "\"Масса Солнца\" не может быть отрицательным"},
    // The Julian-day calculator: the calendar's range and real dates.
    {"JulianHoursBeyondTwoToThe31", "julian --date 01.01.2000 --hours 3000000000", "меньше 24"},
    {"JulianNegativeHours", "julian --date 01.01.2000 --hours -5", "не меньше 0 и меньше 24"},
    {"JulianDayTrillion", "julian --jd 1e12", "от 01.01.-9999 до 31.12.9999"},
    {"JulianDayQuadrillion", "julian --jd 1e15", "от 01.01.-9999 до 31.12.9999"},
    {"JulianDayLargest", "julian --jd 1e308", "от 01.01.-9999 до 31.12.9999"},
    {"ModifiedJulianDayHuge", "julian --mjd 1e10", "\"Модифицированная юлианская дата\""},
    // Coordinate calculators.
    {"GeocentricFarJulianDay", "geocentric --object mars --jd 1e100", "\"Юлианская дата\""},
    {"GeocentricLatitudeBeyondPole", "geocentric --jd 2451545 --earth 0,0,1 --body 0,0,1 --lat 100",
     "\"Географическая широта\" должно быть в пределах от -90 до 90°"},
    {"GeocentricPolarDecBeyondPole", "geocentric --jd 2451545 --earth 0,0,1 --body 0,100,1 --polar 1", "\"Dec\""},
    {"GeocentricPolarNegativeRadius", "geocentric --jd 2451545 --earth 0,0,-1 --body 0,0,1 --polar 1", "\"R\""},
    {"ConvertEpochBeyondCalendar", "convert --vector 1,2,3 --from helio,ecliptic --to helio,ecliptic --to-epoch 1e300",
     "\"Эпоха (равноденствие даты)\""},
    {"ConvertFarJulianDay", "convert --vector 1,2,3 --from helio,ecliptic --to geo,ecliptic --jd 1e10",
     "\"Юлианская дата\""},
};

TCalcRun RunCliErr(const std::string& args) { return RunCalcCli("C.UTF-8", "calc " + args); }

class TCalcRange : public ::testing::TestWithParam<TRangeRow> {};

TEST_P(TCalcRange, RefusedWithItsMessageAndExitStatus2) {
  const TRangeRow& row = GetParam();
  const TCalcRun r = RunCliErr(row.args);
  EXPECT_EQ(r.status, 2) << r.err.toStdString();
  EXPECT_TRUE(r.err.startsWith(QStringLiteral("nocturnia-cli calc: "))) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QString::fromUtf8(row.message))) << r.err.toStdString();
  // No result at all.
  EXPECT_EQ(r.out, QString()) << r.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(OutOfRange, TCalcRange, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<TRangeRow>& i) { return std::string(i.param.name); });

// Inputs that were refused already keep their message, now with the exit
// status of bad input.
TEST(CalcRange, MagnitudeDistanceParallaxAndLuminosityArePositive) {
  for (const char* args : {"magnitude --find absolute --apparent 3 --distance -1",
                           "magnitude --find apparent --absolute 3 --parallax 0",
                           "magnitude --find absolute-from-luminosity --luminosity -2"}) {
    const TCalcRun r = RunCliErr(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_TRUE(r.err.contains(QStringLiteral("больше нуля!"))) << r.err.toStdString();
    EXPECT_EQ(r.out, QString());
  }
}

}  // namespace

namespace {

// calc geocentric says, as "position" and the reports do, when the moment
// lies outside the years the theories were fitted over; inside them it
// does not.
TEST(CalcRange, GeocentricWarnsOfAFarMoment) {
  const TCalcRun far = RunCliErr("geocentric --object mars --jd 100000");
  EXPECT_EQ(far.status, 0) << far.err.toStdString();
  EXPECT_TRUE(far.out.startsWith(QStringLiteral("Внимание: момент вне -4000...+8000 гг.")))
      << far.out.toStdString();
  EXPECT_TRUE(far.err.contains(QStringLiteral("warning"))) << far.err.toStdString();
  EXPECT_FALSE(far.out.contains(QStringLiteral("nan")));
  const TCalcRun near = RunCliErr("geocentric --object mars --jd 2451545");
  EXPECT_EQ(near.status, 0);
  EXPECT_TRUE(near.out.startsWith(QStringLiteral("Геоцентрические координаты объекта"))) << near.out.toStdString();
  EXPECT_EQ(near.err, QString());
}

}  // namespace
