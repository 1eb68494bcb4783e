// The daily events of the Sun and the Moon computed through the theories.
#include "theories/events/body_daily_events.h"
#include "theories/service/star_place.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>
#include "core/astro_constants.h"

namespace {

constexpr double kDaySecond = 1.0 / 86400.0;

// Fraction of the day of hh:mm:ss, with the whole seconds a report prints.
double Clock(int h, int m, int s) { return (h * 3600 + m * 60 + s) / 86400.0; }

// The events a report prints as hh:mm:ss: the whole seconds must match.
void ExpectClock(double t, int h, int m, int s, const char* what) {
  const double seconds = t * 86400.0;
  EXPECT_GE(seconds, Clock(h, m, s) * 86400.0 - 0.5) << what;
  EXPECT_LT(seconds, Clock(h, m, s) * 86400.0 + 1.5) << what;
}

// Sun, Montenbruck–Pfleger, latitude 45 degrees, Greenwich, 1 January 2000
// (local midnight = 0 h UT).
TEST(BodyDailyEvents, SunReferenceDay) {
  const TDailyEvents d = DailyEvents(tpMP, 'C', tmMP, obSun, 0, 0, 45 * kRadPerDeg, 0, 2451544.5);
  EXPECT_NEAR(d.Rise, 0.31824, 1e-5);
  ExpectClock(d.Rise, 7, 38, 16, "rise");
  EXPECT_NEAR(d.Set, 0.68641, 1e-5);  // the apparent sidereal time: 0.85 s later than by the mean one
  ExpectClock(d.Set, 16, 28, 25, "set");
  EXPECT_NEAR(d.UpperTransit, 0.50227, 1e-5);
  ExpectClock(d.UpperTransit, 12, 3, 16, "upper transit");
  EXPECT_NEAR(d.UpperTransitAlt / kRadPerDeg, 21.965, 5e-4);
  EXPECT_NEAR(d.LowerTransit, 0.00211, 1e-5);
  ExpectClock(d.LowerTransit, 0, 3, 2, "lower transit");
  EXPECT_NEAR(d.LowerTransitAlt / kRadPerDeg, -68.072, 5e-4);
  // The extremes are the transits within a few seconds.
  EXPECT_NEAR(d.MaxTime, d.UpperTransit, 5 * kDaySecond);
  EXPECT_NEAR(d.MaxAlt, d.UpperTransitAlt, 1e-6);
  EXPECT_NEAR(d.MinTime, d.LowerTransit, 5 * kDaySecond);
  EXPECT_NEAR(d.MinAlt, d.LowerTransitAlt, 1e-6);
  // Below the threshold at 0 h: no second rise or set.
  EXPECT_EQ(d.Rise2, -2.0);
  EXPECT_EQ(d.Set2, -2.0);
  EXPECT_EQ(d.UpperTransit2, -2.0);
  EXPECT_EQ(d.UpperTransit2Alt, 0.0);
  EXPECT_EQ(d.MaxTime2, -2.0);
}

// The same search through the options record and the Part's own
// SinAltitude entry agree with the source they are built on.
TEST(BodyDailyEvents, EntriesAgree) {
  TAstroTr o;
  const TDailyEvents a = DailyEventsOfBody(o, obSun, 0, 0, 45 * kRadPerDeg, 0, 2451544.5);
  const TDailyEvents b = DailyEvents(tpMP, 'C', tmMP, obSun, 0, 0, 45 * kRadPerDeg, 0, 2451544.5);
  EXPECT_EQ(a.Rise, b.Rise);
  EXPECT_EQ(a.Set, b.Set);
  // At the found rise the geometric altitude is the threshold -50'.
  const TAltitudeSample s = SinAltitude(tpMP, 'C', tmMP, false, obSun, 0, 0, 45 * kRadPerDeg, 0, a.Rise * 24, 2451544.5);
  EXPECT_NEAR(std::asin(s.SinAlt) / kRadPerDeg, -50.0 / 60.0, 2e-3);
  EXPECT_GT(s.Az, 1.5 * std::numbers::pi - 0.7);  // in the south-east quadrant
}

struct TwilightCase {
  TBody body;
  double thresholdDeg;
};

// Each twilight ends later than the previous one; at its end the Sun stands
// at the twilight's threshold.
TEST(BodyDailyEvents, TwilightsAtTheirThresholds) {
  const TwilightCase cases[] = {{obSun, -50.0 / 60.0},
                                {obCivilTwilight, -6.0},
                                {obNauticalTwilight, -12.0},
                                {obAstroTwilight, -18.0}};
  double previousSet = 0.0;
  for (const TwilightCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.body));
    const TDailyEvents d = DailyEvents(tpMP, 'C', tmMP, c.body, 0, 0, 45 * kRadPerDeg, 0, 2451544.5);
    ASSERT_TRUE(DailyEventHappens(d.Rise));
    ASSERT_TRUE(DailyEventHappens(d.Set));
    EXPECT_GT(d.Set, previousSet);
    previousSet = d.Set;
    for (double t : {d.Rise, d.Set}) {
      const TAltitudeSample s = SinAltitude(tpMP, 'C', tmMP, false, c.body, 0, 0, 45 * kRadPerDeg, 0, t * 24, 2451544.5);
      EXPECT_NEAR(std::asin(s.SinAlt) / kRadPerDeg, c.thresholdDeg, 2e-3);
    }
  }
}

// Polar night at 80 N: no rise or set (-2), transits still reported with
// negative altitudes; the midnight Sun at 80 S on the same day: +2.
TEST(BodyDailyEvents, PolarNightAndMidnightSun) {
  const TDailyEvents night = DailyEvents(tpMP, 'C', tmMP, obSun, 0, 0, 80 * kRadPerDeg, 0, 2451544.5);
  EXPECT_EQ(night.Rise, -2.0);
  EXPECT_EQ(night.Set, -2.0);
  EXPECT_EQ(night.Rise2, -2.0);
  EXPECT_EQ(night.Set2, -2.0);
  ASSERT_TRUE(DailyEventHappens(night.UpperTransit));
  ASSERT_TRUE(DailyEventHappens(night.LowerTransit));
  EXPECT_NEAR(night.UpperTransitAlt / kRadPerDeg, 90 - 80 - 23.03, 0.1);
  EXPECT_NEAR(night.LowerTransitAlt / kRadPerDeg, 80 - 23.03 - 90, 0.1);
  EXPECT_NEAR(night.UpperTransit, 0.50227, 2e-5);

  const TDailyEvents day = DailyEvents(tpMP, 'C', tmMP, obSun, 0, 0, -80 * kRadPerDeg, 0, 2451544.5);
  EXPECT_EQ(day.Rise, 2.0);
  EXPECT_EQ(day.Set, 2.0);
  EXPECT_EQ(day.Rise2, 2.0);
  EXPECT_EQ(day.Set2, 2.0);
  ASSERT_TRUE(DailyEventHappens(day.UpperTransit));
  ASSERT_TRUE(DailyEventHappens(day.LowerTransit));
  EXPECT_NEAR(day.UpperTransitAlt / kRadPerDeg, 90 - 80 + 23.03, 0.1);
  EXPECT_NEAR(day.LowerTransitAlt / kRadPerDeg, 23.03 - 10, 0.1);
}

// South of the tropic the Sun culminates north of the zenith; the upper
// transit is still the moment of the greatest altitude, and the lower one
// (south of the nadir) that of the least.
TEST(BodyDailyEvents, CulminationNorthOfZenith) {
  for (double latDeg : {-35.0, -10.0}) {
    SCOPED_TRACE(latDeg);
    const TDailyEvents d = DailyEvents(tpMP, 'C', tmMP, obSun, 0, 0, latDeg * kRadPerDeg, 0, 2451544.5);
    ASSERT_TRUE(DailyEventHappens(d.UpperTransit));
    ASSERT_TRUE(DailyEventHappens(d.LowerTransit));
    EXPECT_NEAR(d.UpperTransit, 0.50227, 2e-5);
    EXPECT_NEAR(d.UpperTransitAlt / kRadPerDeg, 90 - std::fabs(latDeg + 23.03), 0.1);
    EXPECT_NEAR(d.MaxTime, d.UpperTransit, 5 * kDaySecond);
    EXPECT_NEAR(d.MinTime, d.LowerTransit, 5 * kDaySecond);
    EXPECT_NEAR(d.LowerTransit, 0.00211, 2e-5);
  }
}

// Over a lunation the Moon misses exactly one rise at a middle latitude; on
// that day it still sets and transits.  Its transits come about 50 minutes
// later each day.
TEST(BodyDailyEvents, MoonMissesOneRisePerLunation) {
  const double lat = 55.75 * kRadPerDeg, lon = 37.62 * kRadPerDeg;
  int missing = 0;
  double previousTransit = -10;
  for (int day = 0; day < 30; ++day) {
    const double jd0 = 2451544.5 + day - 3.0 / 24.0;  // local midnight at UTC+3
    const TDailyEvents d = DailyEvents(tpMP, 'C', tmMP, obMoon, 0, 0, lat, lon, jd0);
    EXPECT_FALSE(DailyEventHappens(d.Rise2)) << day;
    if (!DailyEventHappens(d.Rise)) {
      ++missing;
      EXPECT_TRUE(std::fabs(d.Rise) == 2.0) << day;
      EXPECT_TRUE(DailyEventHappens(d.Set)) << day;
      EXPECT_TRUE(DailyEventHappens(d.UpperTransit) || DailyEventHappens(d.LowerTransit)) << day;
    }
    if (DailyEventHappens(d.UpperTransit)) {
      if (previousTransit > -10) {
        const double lag = (d.UpperTransit + day) - previousTransit - 1.0;
        EXPECT_GT(lag * 1440, 30) << day;
        EXPECT_LT(lag * 1440, 75) << day;
      }
      previousTransit = d.UpperTransit + day;
    }
  }
  EXPECT_EQ(missing, 1);
}

// A star through the adapter: its apparent place of the day, no parallax.
TEST(BodyDailyEvents, StarThroughTheAdapter) {
  // Vega (J2000: RA 18h36m56s, Dec +38 47') from latitude 55.75: culminates
  // at 90 - (55.75 - dec) degrees, never sets above latitude 51.2.  Near
  // J2000.0 and in 2025 the declination of date differs from the catalogue's
  // by the aberration and nutation (seconds of arc) and by precession.
  const double ra = (18 + 36 / 60.0 + 56 / 3600.0) * 15 * kRadPerDeg, dec = (38 + 47 / 60.0) * kRadPerDeg;
  for (double jd0 : {2451544.375, 2460676.375}) {
    SCOPED_TRACE(jd0);
    const TDailyEvents d = DailyEvents(tpMP, 'C', tmMP, obStar, dec, ra, 55.75 * kRadPerDeg, 37.62 * kRadPerDeg, jd0);
    EXPECT_EQ(d.Rise, 2.0);
    EXPECT_EQ(d.Set, 2.0);
    ASSERT_TRUE(DailyEventHappens(d.UpperTransit));
    const double decOfDate = StarPlace(TAstroTr{}, ra, dec, jd0 + d.UpperTransit).theta / kRadPerDeg;
    EXPECT_NEAR(d.UpperTransitAlt / kRadPerDeg, 90 - (55.75 - decOfDate), 1e-5);
    ASSERT_TRUE(DailyEventHappens(d.LowerTransit));
    const double decAtLower = StarPlace(TAstroTr{}, ra, dec, jd0 + d.LowerTransit).theta / kRadPerDeg;
    EXPECT_NEAR(d.LowerTransitAlt / kRadPerDeg, decAtLower + 55.75 - 90, 1e-5);
    if (jd0 > 2460000) {
      EXPECT_NEAR(decOfDate - 38.7833, 0.020, 0.003);  // 25 years of precession
    }
  }
}

// Every planet on one day: the altitudes at the transits match those the
// search's own sampler gives there, and every reported time is in range.
TEST(BodyDailyEvents, PlanetsGiveConsistentDays) {
  for (TBody b : {obMercury, obVenus, obMars, obJupiter, obSaturn, obUranus, obNeptune, obPluto}) {
    SCOPED_TRACE(static_cast<int>(b));
    const TDailyEvents d = DailyEvents(tpMP, 'C', tmMP, b, 0, 0, 45 * kRadPerDeg, 30 * kRadPerDeg, 2451544.5 - 2 / 24.0);
    for (double t : {d.Rise, d.UpperTransit, d.Set, d.LowerTransit, d.MaxTime, d.MinTime}) {
      EXPECT_TRUE((t >= 0 && t < 1) || std::fabs(t) == 2.0) << t;
    }
    ASSERT_TRUE(DailyEventHappens(d.UpperTransit));
    const TAltitudeSample s = SinAltitude(tpMP, 'C', tmMP, true, b, 0, 0, 45 * kRadPerDeg, 30 * kRadPerDeg, d.UpperTransit * 24,
                                          2451544.5 - 2 / 24.0);
    EXPECT_NEAR(d.UpperTransitAlt, std::asin(s.SinAlt), 1e-9);
  }
}

// Every rise and set of a year against a plain bisection of the same
// altitude function: the refinement must reach one second on every day,
// including those whose hourly estimate lands near the middle of its bracket.
TEST(BodyDailyEvents, YearOfRisesAndSetsToASecond) {
  const struct {
    TBody body;
    double latDeg;
  } cases[] = {{obSun, 0.0}, {obSun, 45.0}, {obMoon, 55.75}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.body) << " at " << c.latDeg);
    const TBodyEphemeris e = BodyEphemeris(tpMP, 'C', tmMP, c.body, 0, 0);
    const TEquatorialSource src = EquatorialSourceOf(e);
    const double h0 = AltitudeThreshold(c.body), lat = c.latDeg * kRadPerDeg, lon = 37.6 * kRadPerDeg;
    int checked = 0;
    for (int day = 0; day < 366; ++day) {
      const double jd0 = 2451544.5 + day;
      const TDaySearch s{src, lat, lon, jd0, std::sin(h0)};
      const TDailyEvents d = DailyEvents(src, h0, lat, lon, jd0);
      std::vector<double> rises, sets;
      const double step = 1.0 / 6.0;
      double prev = ResidualAt(s, 0).SinAlt;
      for (double h = step; h < 24 + 1e-9; h += step) {
        const double v = ResidualAt(s, h).SinAlt;
        if (prev * v < 0) {
          double a = h - step, b = h, fa = prev;
          for (int i = 0; i < 40; ++i) {
            const double m = 0.5 * (a + b), fm = ResidualAt(s, m).SinAlt;
            if (fa * fm <= 0) {
              b = m;
            } else {
              a = m, fa = fm;
            }
          }
          (v > prev ? rises : sets).push_back(0.5 * (a + b));
        }
        prev = v;
      }
      const auto check = [&](double t, const std::vector<double>& ref, const char* what) {
        ASSERT_EQ(DailyEventHappens(t), !ref.empty()) << what << " day " << day;
        if (ref.empty()) return;
        EXPECT_NEAR(t * 24, ref[0], 1.0 / 3600.0) << what << " day " << day;
        ++checked;
      };
      check(d.Rise, rises, "rise");
      check(d.Set, sets, "set");
    }
    EXPECT_GT(checked, 700);
  }
}

}  // namespace
