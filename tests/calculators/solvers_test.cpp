// The calculators' solvers against the published values of their formulas
// and against computations made independently of the solvers.
#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <numbers>

#include "calculators/coordinate_conversion.h"
#include "calculators/culmination_altitude.h"
#include "calculators/geocentric_coordinates.h"
#include "calculators/julian_days.h"
#include "calculators/magnitudes.h"
#include "calculators/refraction_calculator.h"
#include "calculators/synodic_period.h"
#include "calculators/value_texts.h"
#include "core/frames.h"
#include "theories/mp/planet_position.h"
#include "theories/mp/sun_position.h"
#include "theories/service/compute_object_coordinates.h"
#include "core/astro_constants.h"

namespace {


TEST(JulianDays, JulianDayToCalendar) {
  EXPECT_EQ(CalendarTextOfMjd(2451545.0 - kMjdOffset), QStringLiteral("01.01.2000 12:00:00"));
  // The first day of the Gregorian calendar and the last of the Julian.
  EXPECT_EQ(CalendarTextOfMjd(2299160.5 - kMjdOffset), QStringLiteral("15.10.1582 00:00:00"));
  EXPECT_EQ(CalendarTextOfMjd(2299159.5 - kMjdOffset), QStringLiteral("04.10.1582 00:00:00"));
  EXPECT_EQ(CalendarTextOfMjd(51544.75), QStringLiteral("01.01.2000 18:00:00"));
}

TEST(JulianDays, CalendarToJulianDay) {
  // Sputnik 1: 4 October 1957 at 19.44 h UT is JD 2436116.31 (Meeus, ex. 7.a).
  const double mjd = MjdOfCalendarHours(1957, 10, 4, 19.44);
  EXPECT_NEAR(mjd + kMjdOffset, 2436116.31, 1e-8);
  EXPECT_EQ(JulianDaysText(MjdOfCalendarHours(2000, 1, 1, 12)), QStringLiteral("JD = 2451545\r\nMJD = 51544,5"));
}

TEST(Refraction, HorizonAtTheDefaults) {
  TRefractionInput in;  // 10 degC, 760 mm
  const TRefractionResult r = SolveRefraction(in);
  ASSERT_TRUE(r.Ok);
  EXPECT_NEAR(r.PressureHpa, 1013.247, 0.0005);
  // Bennett's formula at 0 degrees, 10 degC and 1013.247 hPa: about 29 arcminutes.
  const double bennett = (1.02 / std::tan((10.3 / 5.11) * kRadPerDeg) + 0.0019279) * 1013.2472 / 1010.0;
  EXPECT_NEAR(r.Apparent / kRadPerDeg * 60, bennett, 1e-3);
  EXPECT_GT(r.Apparent, 0);
  EXPECT_LT(r.True, 0);
  EXPECT_NEAR(r.TrueCorrection / kRadPerDeg * 60, 34.5 * 1013.2472 / 1010.0, 1.0);  // Saemundsson near 34'
  EXPECT_DOUBLE_EQ(r.ApparentCorrection, r.Apparent);
}

TEST(Refraction, HectopascalsGiveMillimetres) {
  TRefractionInput in;
  in.PressureInMm = false;
  in.PressureHpa = 1013.2;
  EXPECT_NEAR(SolveRefraction(in).PressureMm, 1013.2 / 1.33322, 1e-9);
}

TEST(Refraction, AbsoluteZeroIsAMessage) {
  for (double t : {-273.0, -300.0, std::nan("")}) {
    TRefractionInput in;
    in.Temperature = t;
    const TRefractionResult r = SolveRefraction(in);
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Error.isEmpty());
    EXPECT_EQ(RefractionText(r, true, true), r.Error);
  }
}

TEST(Magnitudes, PublishedCases) {
  // m = 3 at 2300 pc: M = 3 + 5 - 5 lg 2300.
  auto r = SolveMagnitude(mcAbsolute, false, duParsec, 3, 2300);
  ASSERT_TRUE(r.Ok);
  EXPECT_NEAR(r.Value, -8.80864, 5e-6);
  // The Sun: m = -26.74 at 1 au gives M = 4.83.
  r = SolveMagnitude(mcAbsolute, false, duAu, -26.74, 1);
  ASSERT_TRUE(r.Ok);
  EXPECT_NEAR(r.Value, 4.83, 0.005);
  // The same through the parallax of 1/2300 arcsecond and back to the distance.
  EXPECT_NEAR(SolveMagnitude(mcAbsolute, true, duParsec, 3, 1 / 2300.0).Value, -8.80864, 5e-6);
  EXPECT_NEAR(SolveMagnitude(mcDistance, false, duParsec, 3, -8.80864).Value, 2300, 0.01);
  EXPECT_NEAR(SolveMagnitude(mcDistance, false, duLightYear, 3, -8.80864).Value, 2300 * kLightYearsPerParsec, 0.1);
  EXPECT_NEAR(SolveMagnitude(mcDistance, true, duParsec, -8.80864, 3).Value, 1 / 2300.0, 1e-9);
  EXPECT_NEAR(SolveMagnitude(mcApparent, false, duParsec, -8.80864, 2300).Value, 3, 1e-5);
  EXPECT_NEAR(SolveLuminosity(lcLuminosity, 0).Value, 100, 1e-9);
  EXPECT_NEAR(SolveLuminosity(lcAbsolute, 100).Value, 0, 1e-12);
  EXPECT_NEAR(MagnitudeStep(), 2.5118864315, 1e-10);
}

TEST(Magnitudes, NoLogarithmOfZeroOrNegative) {
  for (double x : {0.0, -1.0}) {
    EXPECT_FALSE(SolveMagnitude(mcAbsolute, false, duParsec, 3, x).Ok);
    EXPECT_FALSE(SolveMagnitude(mcApparent, true, duParsec, 3, x).Ok);
    EXPECT_FALSE(SolveLuminosity(lcAbsolute, x).Ok);
  }
  EXPECT_FALSE(ReciprocalParsec(0).has_value());
  EXPECT_DOUBLE_EQ(*ReciprocalParsec(4), 0.25);
}

TEST(SynodicPeriod, MarsAndVenus) {
  struct TCase {
    TSynodicConfiguration config;
    TSynodicTarget target;
    double u, v, expected;
  } cases[] = {
      {scOuter, stSynodic, 1.8809, 1, 2.1352},     // Mars: P, T -> S
      {scInner, stSynodic, 0.6152, 1, 1.5988},     // Venus
      {scOuter, stSidereal, 2.1352, 1, 1.8809},    // Mars: S, T -> P
      {scInner, stSidereal, 1.5988, 1, 0.6152},    // Venus
      {scOuter, stEarth, 1.8809, 2.1352, 1.0},     // Mars: P, S -> T
      {scInner, stEarth, 0.6152, 1.5988, 1.0},     // Venus: T = PS/(S - P)
  };
  for (const TCase& c : cases) {
    const TSynodicResult r = SolveSynodicPeriod(c.config, c.target, c.u, c.v);
    ASSERT_TRUE(r.Ok);
    EXPECT_NEAR(r.Value, c.expected, 2e-4) << c.config << " " << c.target;
  }
  const TSynodicResult zero = SolveSynodicPeriod(scOuter, stSynodic, 1, 1);
  EXPECT_FALSE(zero.Ok);
  EXPECT_EQ(SynodicResultText(stSynodic, zero), QStringLiteral("S = нет, т.к. деление на 0"));
}

TEST(Culmination, Cases) {
  struct TCase {
    TCulminationKind kind;
    TCulminationTarget target;
    double first, second;
    std::vector<double> valid;
  } cases[] = {
      {ckUpper, ctAltitude, 50, 30, {70}},
      {ckUpper, ctLatitude, 70, 30, {50, 10}},
      {ckUpper, ctDeclination, 70, 50, {30, 70}},
      {ckLower, ctAltitude, 50, 60, {20}},
      {ckUpper, ctLatitude, 90, 0, {0}},  // the two solutions coincide
  };
  for (const TCase& c : cases) {
    const TCulminationResult r = SolveCulmination(c.kind, c.target, c.first, c.second);
    std::vector<double> got;
    for (const auto& s : r.Solutions)
      if (s.Valid) got.push_back(s.Value);
    ASSERT_EQ(got.size(), c.valid.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.valid[i], 1e-12);
    EXPECT_EQ(r.Subscripts, c.valid.size() == 2);
  }
  const TCulminationResult h = SolveCulmination(ckUpper, ctAltitude, 50, 30);
  EXPECT_EQ(CulminationText(ctAltitude, h), QStringLiteral("h = 90° — φ + δ\r\nh = 70°"));
  EXPECT_EQ(h.Solutions[0].Horizon, 180);  // measured from the south point
  const TCulminationResult phi = SolveCulmination(ckUpper, ctLatitude, 70, 30);
  EXPECT_EQ(CulminationText(ctLatitude, phi),
            QStringLiteral("φ₁ = 90° — h₁ + δ₁\r\nφ₁ = 50°\r\nφ₂ = h₂ + δ₂ — 90°\r\nφ₂ = 10°"));
}

TEST(Culmination, ClampsAndNoSolution) {
  const TCulminationResult r = SolveCulmination(ckUpper, ctAltitude, 120, -95);
  EXPECT_EQ(r.First, 90);
  EXPECT_EQ(r.FirstClamp, 1);
  EXPECT_EQ(r.Second, -90);
  EXPECT_EQ(r.SecondClamp, -1);
  const TCulminationResult none = SolveCulmination(ckUpper, ctLatitude, -80, -30);
  EXPECT_FALSE(none.AnyValid);
  EXPECT_TRUE(CulminationText(ctLatitude, none).startsWith(QStringLiteral("Упс!")));
}

TEST(ValueTexts, Layout) {
  EXPECT_EQ(NumberText25(1.5).size(), 25);
  EXPECT_EQ(NumberText25(1.5).trimmed(), QStringLiteral("1,5"));
  EXPECT_EQ(AngleText15(kDegreeMark, 30 * kRadPerDeg), QStringLiteral("  +30°00'00,00\""));
  EXPECT_EQ(AngleText15(kHourMark, std::numbers::pi), QStringLiteral("    +12h00'00,00\"").right(15));
  const QString line = ValueLine(QStringLiteral("h "), kDegreeMark, 30 * kRadPerDeg);
  EXPECT_TRUE(line.startsWith(QStringLiteral("h  = "))) << line.toStdString();
  EXPECT_TRUE(line.contains(QStringLiteral(" (рад) = ")));
  const QStringList rec = RecordText(VecFromCartesian(1, 0, 0), true).split(QStringLiteral("\r\n"));
  ASSERT_EQ(rec.size(), 9);
  EXPECT_TRUE(rec[3].startsWith(QStringLiteral("Vx  = ")));
  EXPECT_TRUE(rec[6].startsWith(QStringLiteral("Ra  = ")));
  EXPECT_TRUE(rec[7].startsWith(QStringLiteral("Dec = ")));
  EXPECT_TRUE(rec[8].startsWith(QStringLiteral("R   = ")));
  EXPECT_EQ(ElementsText(1, 0, 0, 0, 0, 0).split(QStringLiteral("\r\n")).size(), 6);
}

TEST(Conversion, RoundTripsAndPrecession) {
  const double t = (2460000.5 - 2451545.0) / 36525.0;
  TStoredVector s;
  s.V = VecFromPolar(TSpherical{40 * kRadPerDeg, 1 * kRadPerDeg, 1.52});
  // Same frame and epoch: unchanged.
  const TStoredVector same = ConvertStoredVector(s, false, false, 0, t);
  EXPECT_EQ(same.V.x, s.V.x);
  EXPECT_EQ(same.V.z, s.V.z);
  // helio -> geo -> helio.
  const TStoredVector geo = ConvertStoredVector(s, true, true, 0, t);
  EXPECT_TRUE(geo.Geocentric);
  EXPECT_TRUE(geo.Equatorial);
  const TStoredVector back = ConvertStoredVector(geo, false, false, 0, t);
  EXPECT_NEAR(back.V.x, s.V.x, 1e-12);
  EXPECT_NEAR(back.V.y, s.V.y, 1e-12);
  EXPECT_NEAR(back.V.z, s.V.z, 1e-12);
  // helio -> geo adds the Sun's geocentric vector.
  const TStoredVector geoEcl = ConvertStoredVector(s, true, false, 0, t);
  const TVector3 sun = SunPosition(t);
  // The Sun of date carried to J2000.
  EXPECT_NEAR(Norm(VecSub(geoEcl.V, s.V)), Norm(sun), 1e-12);
  // 2000 -> 2050: the ecliptic longitude grows by the general precession, 50.29"/year.
  const TStoredVector later = ConvertStoredVector(s, false, false, EpochOfYear(2050), t);
  EXPECT_NEAR((later.V.phi - s.V.phi) / kRadPerDeg, 50 * 50.29 / 3600, 0.002);
  EXPECT_NEAR(later.V.theta, s.V.theta, 1.5e-4);  // the ecliptic itself moves, under 47"/century
  EXPECT_EQ(FrameLine(false, false, 0).toStdString(), QStringLiteral("Гелиоцентрические эклиптические координаты, эпоха (равноденствие даты) - J2000,0").toStdString());
}

TEST(Geocentric, ZeroVectorAndEclipticMode) {
  TGeocentricInput in;
  in.Earth = VecFromPolar(TSpherical{0, 0, 1});
  in.Object = in.Earth;
  in.Parallax = false;
  EXPECT_EQ(Norm(ComputeGeocentric(in).Geocentric), 0.0);
  // Ecliptic without corrections is object - Earth itself; with nutation the
  // longitude moves by the nutation in longitude (under 20") and the
  // latitude keeps within a milliarcsecond.
  in.Jd = 2460000.5;
  in.Object = VecFromPolar(TSpherical{1.0, 0.02, 2.0});
  in.Equatorial = false;
  in.Nutation = false;
  const TVector3 plain = ComputeGeocentric(in).Geocentric;
  const TVector3 diff = VecSub(in.Object, in.Earth);
  EXPECT_NEAR(plain.phi, diff.phi, 1e-15);
  in.Nutation = true;
  const TVector3 nut = ComputeGeocentric(in).Geocentric;
  EXPECT_LT(std::fabs(nut.phi - plain.phi) / kRadPerDeg * 3600, 20);
  EXPECT_GT(std::fabs(nut.phi - plain.phi) / kRadPerDeg * 3600, 0.1);
  EXPECT_LT(std::fabs(nut.theta - plain.theta) / kRadPerDeg * 3600, 1e-3);
}

TEST(Geocentric, MarsAgreesWithTheEphemerisService) {
  const double jd = 2460000.5;
  TGeocentricInput in;
  in.Jd = jd;
  PlanetVectors(4, jd, true, in.Earth, in.Object);
  in.Nutation = true;
  in.Parallax = false;
  const TVector3 g = ComputeGeocentric(in).Geocentric;
  TAstroTr o;
  o.TheoryPlanet = tpMP;
  o.Equinox = "Now";
  o.Light = true;
  o.Nut = true;
  o.Parallax = false;
  TVector3 helio, geo, horizon;
  ComputeObjectCoordinates(o, obMars, 0, 0, 0, jd, jd, helio, geo, horizon);
  EXPECT_NEAR(g.phi, geo.phi, 1e-5);
  EXPECT_NEAR(g.theta, geo.theta, 1e-5);
  EXPECT_NEAR(g.r, geo.r, 1e-5);
}

}  // namespace
