// The daily rise/transit/set search on sources with known answers: fixed
// stars (whose events follow from the sidereal time alone) and made-up
// bodies whose altitude is given as a function of time.
#include "core/event_search_daily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/astro_constants.h"
#include "core/scalar_math.h"
#include "core/sidereal_time.h"
#include "test_helpers.h"

namespace {

constexpr double kJd0 = 2451544.5;  // 1 January 2000, 0 h UT
constexpr double kSec = 1.0 / 86400.0;
constexpr double kSiderealDay = 0.99726956633;  // mean solar days

// Moment (Julian day, UT) when the hour angle of right ascension ra at east
// longitude lon first equals tau after jd.
double MomentOfHourAngle(double ra, double lon, double tau, double jd) {
  const double now = GreenwichSiderealTime(jd - kJdMinusMjd) + lon - ra;
  const double ahead = Modulo(tau - now, kTwoPi);
  // Iterate: GMST is not exactly linear, but close enough for two passes.
  double t = jd + ahead / kTwoPi * kSiderealDay;
  for (int i = 0; i < 3; ++i) {
    const double err = Modulo(GreenwichSiderealTime(t - kJdMinusMjd) + lon - ra - tau + kPi, kTwoPi) - kPi;
    t -= err / kTwoPi * kSiderealDay;
  }
  return t;
}

// Hour angle at which a star of declination dec crosses altitude h at lat.
double CrossingHourAngle(double h, double lat, double dec) {
  return std::acos((std::sin(h) - std::sin(lat) * std::sin(dec)) / (std::cos(lat) * std::cos(dec)));
}

struct Star {
  TVector3 dir;
  TEquatorialSource source;
  explicit Star(double ra, double dec) : dir(VecFromPolar(TSpherical{ra, dec, 1.0})) {
    source = FixedDirectionSource(&dir);
  }
};

TEST(AltitudeThreshold, Table) {
  const struct {
    TBody body;
    double arcmin;
  } cases[] = {{obMoon, 8},      {obSun, -50},         {obCivilTwilight, -360}, {obNauticalTwilight, -720},
               {obAstroTwilight, -1080}, {obMercury, -34}, {obPluto, -34},         {obStar, -34}};
  for (const auto& c : cases) EXPECT_NEAR(AltitudeThreshold(c.body), c.arcmin / 60.0 * kDeg, 1e-15);
}

// A star culminating south of the zenith at latitude 45: every event at the
// moment the sidereal time gives, to a second.
TEST(DailyEvents, StarEventsFollowTheSiderealTime) {
  const double lat = 45 * kDeg, lon = 30 * kDeg, ra = 2.0, dec = 10 * kDeg;
  const double jd0 = kJd0 - 2.0 / 24.0;
  Star star(ra, dec);
  const double h0 = AltitudeThreshold(obStar);
  const TDailyEvents d = DailyEvents(star.source, h0, lat, lon, jd0);
  const double H0 = CrossingHourAngle(h0, lat, dec);
  const auto expected = [&](double tau) { return MomentOfHourAngle(ra, lon, tau, jd0) - jd0; };
  EXPECT_NEAR(d.Rise, expected(kTwoPi - H0), kSec);
  EXPECT_NEAR(d.Set, expected(H0), kSec);
  EXPECT_NEAR(d.UpperTransit, expected(0.0), kSec);
  EXPECT_NEAR(d.LowerTransit, expected(kPi), kSec);
  EXPECT_NEAR(d.UpperTransitAlt, (90 - 45 + 10) * kDeg, 1e-9);
  EXPECT_NEAR(d.LowerTransitAlt, (45 + 10 - 90) * kDeg, 1e-9);
  EXPECT_NEAR(d.MaxTime, d.UpperTransit, kSec);
  EXPECT_NEAR(d.MinTime, d.LowerTransit, kSec);
  EXPECT_NEAR(d.MaxAlt, d.UpperTransitAlt, 1e-9);
  EXPECT_NEAR(d.MinAlt, d.LowerTransitAlt, 1e-9);
}

// A fixed star's hour angle grows exactly linearly, so the three samples of
// a transit can lie on a straight line to the last bit; every right
// ascension must still give its transits at the sidereal-time moments.
TEST(DailyEvents, TransitsOfEveryRightAscension) {
  const double lat = 55.75 * kDeg, lon = 37.6166666666667 * kDeg, dec = -16.716 * kDeg;
  const double jd0 = 2460676.5 - 3.0 / 24.0;  // 1 January 2025, local midnight at UTC+3
  const double h0 = AltitudeThreshold(obStar);
  int checked = 0;
  for (double raDeg = 0.0; raDeg < 360.0; raDeg += 0.0731) {
    const double ra = raDeg * kDeg;
    Star star(ra, dec);
    const TDailyEvents d = DailyEvents(star.source, h0, lat, lon, jd0);
    const double upper = MomentOfHourAngle(ra, lon, 0.0, jd0) - jd0;
    const double lower = MomentOfHourAngle(ra, lon, kPi, jd0) - jd0;
    // Skip the moments within a second of the day's edges, which the day
    // may or may not claim.
    if (upper > kSec && upper < 1 - kSec) {
      EXPECT_NEAR(d.UpperTransit, upper, kSec) << raDeg;
    }
    if (lower > kSec && lower < 1 - kSec) {
      EXPECT_NEAR(d.LowerTransit, lower, kSec) << raDeg;
    }
    ++checked;
  }
  EXPECT_GT(checked, 4900);
}

struct CircumpolarCase {
  const char* what;
  double latDeg, decDeg;
  double riseSet;  // expected rise = set
};

// A star that never crosses its threshold: rise and set +2 (always up) or
// -2 (never up); both transits and both extremes are still found, with the
// altitudes of the meridian.  Includes culminations north of the zenith and
// a southern observer.
TEST(DailyEvents, StarsThatNeverCross) {
  const CircumpolarCase cases[] = {
      {"circumpolar, culminating south of the zenith", 60, 50, 2},
      {"circumpolar, culminating north of the zenith", 50, 70, 2},
      {"never rising", 60, -50, -2},
      {"southern circumpolar", -40, -75, 2},
      {"southern, never rising", -40, 60, -2},
  };
  for (const CircumpolarCase& c : cases) {
    SCOPED_TRACE(c.what);
    const double lat = c.latDeg * kDeg, dec = c.decDeg * kDeg;
    Star star(4.0, dec);
    const TDailyEvents d = DailyEvents(star.source, AltitudeThreshold(obStar), lat, 0.0, kJd0);
    EXPECT_EQ(d.Rise, c.riseSet);
    EXPECT_EQ(d.Set, c.riseSet);
    EXPECT_EQ(d.Rise2, c.riseSet);
    EXPECT_EQ(d.Set2, c.riseSet);
    ASSERT_TRUE(DailyEventHappens(d.UpperTransit));
    ASSERT_TRUE(DailyEventHappens(d.LowerTransit));
    ASSERT_TRUE(DailyEventHappens(d.MaxTime));
    ASSERT_TRUE(DailyEventHappens(d.MinTime));
    const double upper = (90 - std::fabs(c.latDeg - c.decDeg)) * kDeg;
    const double lower = (std::fabs(c.latDeg + c.decDeg) - 90) * kDeg;
    EXPECT_NEAR(d.UpperTransitAlt, upper, 1e-9);
    EXPECT_NEAR(d.LowerTransitAlt, lower, 1e-9);
    EXPECT_NEAR(d.MaxAlt, upper, 1e-9);
    EXPECT_NEAR(d.MinAlt, lower, 1e-9);
    EXPECT_NEAR(d.MaxTime, d.UpperTransit, kSec);
    EXPECT_NEAR(d.MinTime, d.LowerTransit, kSec);
    EXPECT_NEAR(d.UpperTransit, MomentOfHourAngle(4.0, 0.0, 0.0, kJd0) - kJd0, kSec);
  }
}

// A star's rise at 00:00:00.5 belongs to the day and so does its next rise a
// sidereal day later; a rise at 24:00:00.5 belongs to the next day.
TEST(DailyEvents, RisesAtTheEdgesOfTheDay) {
  const double lat = 0.0, lon = 0.0, dec = 0.0;
  const double h0 = AltitudeThreshold(obStar);
  const double H0 = CrossingHourAngle(h0, lat, dec);
  // Right ascension whose rise (hour angle -H0) falls at the given moment.
  const auto raRisingAt = [&](double jd) { return GreenwichSiderealTime(jd - kJdMinusMjd) + lon + H0; };

  {
    SCOPED_TRACE("rise at 00:00:00.5");
    Star star(Modulo(raRisingAt(kJd0 + 0.5 * kSec), kTwoPi), dec);
    const TDailyEvents d = DailyEvents(star.source, h0, lat, lon, kJd0);
    EXPECT_NEAR(d.Rise, 0.5 * kSec, 0.1 * kSec);
    EXPECT_NEAR(d.Rise2, 0.5 * kSec + kSiderealDay, 0.1 * kSec);
  }
  {
    SCOPED_TRACE("rise at 24:00:00.5");
    Star star(Modulo(raRisingAt(kJd0 + 1.0 + 0.5 * kSec), kTwoPi), dec);
    const TDailyEvents d = DailyEvents(star.source, h0, lat, lon, kJd0);
    EXPECT_NEAR(d.Rise, 1.0 + 0.5 * kSec - kSiderealDay, 0.1 * kSec);
    EXPECT_EQ(d.Rise2, -2.0);  // below the threshold at 0 h
  }
  {
    SCOPED_TRACE("rise at 23:59:59.5 of the previous day");
    Star star(Modulo(raRisingAt(kJd0 - 0.5 * kSec), kTwoPi), dec);
    const TDailyEvents d = DailyEvents(star.source, h0, lat, lon, kJd0);
    EXPECT_NEAR(d.Rise, kSiderealDay - 0.5 * kSec, 0.1 * kSec);
    EXPECT_EQ(d.Rise2, 2.0);  // already up at 0 h
  }
}

// A made-up body on the celestial equator seen from the equator, whose
// altitude is prescribed as a function of the hour of the day: its right
// ascension follows the sidereal time so that sin(alt) = cos(hour angle).
struct ScriptedBody {
  double jd0 = kJd0;
  double (*altitude)(double hour) = nullptr;
  static TVector3 Position(const void* context, double jd) {
    const ScriptedBody& b = *static_cast<const ScriptedBody*>(context);
    const double alt = b.altitude((jd - b.jd0) * 24.0);
    const double tau = std::acos(std::clamp(std::sin(alt), -1.0, 1.0));
    const double ra = GreenwichSiderealTime(jd - kJdMinusMjd) - tau;
    return VecFromPolar(TSpherical{ra, 0.0, 1.0});
  }
  TEquatorialSource Source() const { return TEquatorialSource{&Position, this, 0.0}; }
};

// Above its threshold from 6:05 to 6:15, below until 6:25, then up again: two
// rises 20 minutes apart, of which only one is recorded.
double TwoQuickRises(double hour) {
  const double a = (hour - 6.0 - 5 / 60.0) * (hour - 6.25) * (hour - 6.0 - 25 / 60.0);
  return std::clamp(0.3 * a, -1.4, 1.4);
}

TEST(DailyEvents, TwoRisesTwentyMinutesApartGiveOne) {
  ScriptedBody body;
  body.altitude = &TwoQuickRises;
  const TDailyEvents d = DailyEvents(body.Source(), 0.0, 0.0, 0.0, kJd0);
  ASSERT_TRUE(DailyEventHappens(d.Rise));
  const double riseHour = d.Rise * 24;
  EXPECT_TRUE(std::fabs(riseHour - (6 + 5 / 60.0)) < 1 / 3600.0 || std::fabs(riseHour - (6 + 25 / 60.0)) < 1 / 3600.0)
      << riseHour;
  EXPECT_EQ(d.Rise2, -2.0);
}

// Up at 1:00-3:00 and 20:00-22:00 (two smooth humps on a flat night): two
// rises and two sets, the later ones in the second slots; the top of each
// hump is a maximum.
double TwoStretches(double hour) {
  const auto hump = [](double h, double start) {
    return (h <= start - 1.0 || h >= start + 3.0) ? -0.5 : 0.5 * std::sin(kPi * (h - start) / 2.0);
  };
  return hour < 11.5 ? hump(hour, 1.0) : hump(hour, 20.0);
}

TEST(DailyEvents, SecondEventsFillTheSecondSlots) {
  ScriptedBody body;
  body.altitude = &TwoStretches;
  const TDailyEvents d = DailyEvents(body.Source(), 0.0, 0.0, 0.0, kJd0);
  EXPECT_NEAR(d.Rise * 24, 1.0, 1 / 3600.0);
  EXPECT_NEAR(d.Set * 24, 3.0, 1 / 3600.0);
  EXPECT_NEAR(d.Rise2 * 24, 20.0, 1 / 3600.0);
  EXPECT_NEAR(d.Set2 * 24, 22.0, 1 / 3600.0);
  EXPECT_NEAR(d.MaxTime * 24, 2.0, 2 / 3600.0);
  EXPECT_NEAR(d.MaxTime2 * 24, 21.0, 2 / 3600.0);
  EXPECT_NEAR(d.MaxAlt, 0.5, 1e-6);
  EXPECT_NEAR(d.MaxAlt2, 0.5, 1e-6);
}

struct RecordCase {
  const char* what;
  double hours[4];
  int n;
  int count;
  double slot0, slot1;
};

TEST(RecordDailyEvent, Rule) {
  const RecordCase cases[] = {
      {"one event", {5.0}, 1, 1, 5.0, -1},
      {"found twice by overlapping windows", {5.0, 5.0001}, 2, 1, 5.0, -1},
      {"two events 20 minutes apart", {5.0, 5.0 + 1 / 3.0}, 2, 1, 5.0, -1},
      {"exactly half an hour apart", {5.0, 5.5}, 2, 1, 5.0, -1},
      {"more than half an hour apart", {5.0, 5.51}, 2, 2, 5.0, 5.51},
      {"a third one is ignored", {1.0, 9.0, 17.0}, 3, 2, 1.0, 9.0},
      {"negative hour dropped", {-0.0001, 3.0}, 2, 1, 3.0, -1},
      {"hour 24 dropped", {24.0, 23.9}, 2, 1, 23.9, -1},
      {"hour 0 kept", {0.0}, 1, 1, 0.0, -1},
      {"NaN dropped", {std::nan(""), 2.0}, 2, 1, 2.0, -1},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.what);
    TEventSlots s;
    for (int i = 0; i < c.n; ++i) RecordDailyEvent(s, c.hours[i], 0.1 * (i + 1));
    EXPECT_EQ(s.Count, c.count);
    EXPECT_EQ(s.Hour[0], s.Count > 0 ? c.slot0 : -1.0);
    EXPECT_EQ(s.Hour[1], c.slot1);
  }
}

// The refinements on their own, on a star rising at a known moment.
TEST(RefineRiseSet, ClassifiesAndConverges) {
  const double lat = 45 * kDeg, dec = 10 * kDeg, h0 = AltitudeThreshold(obStar);
  Star star(2.0, dec);
  const TDaySearch s{star.source, lat, 0.0, kJd0, std::sin(h0)};
  const double H0 = CrossingHourAngle(h0, lat, dec);
  const double rise = (MomentOfHourAngle(2.0, 0.0, kTwoPi - H0, kJd0) - kJd0) * 24;
  const double set = (MomentOfHourAngle(2.0, 0.0, H0, kJd0) - kJd0) * 24;
  const auto y = [&](double h) { return ResidualAt(s, h).SinAlt; };
  for (double offset : {-0.6, -0.2, 0.3, 0.7}) {
    SCOPED_TRACE(offset);
    const double xL = rise - 1 + offset * 0.5, xR = rise + 1 + offset * 0.5, xM = 0.5 * (xL + xR);
    const TDailyEventHit r = RefineRiseSet(s, rise + offset, xL, y(xL), xM, y(xM), xR, y(xR));
    EXPECT_EQ(r.Kind, deRise);
    EXPECT_NEAR(r.Hour, rise, 0.5 / 3600.0);
    const double sL = set - 1 + offset * 0.5, sR = set + 1 + offset * 0.5, sM = 0.5 * (sL + sR);
    const TDailyEventHit q = RefineRiseSet(s, set + offset, sL, y(sL), sM, y(sM), sR, y(sR));
    EXPECT_EQ(q.Kind, deSet);
    EXPECT_NEAR(q.Hour, set, 0.5 / 3600.0);
  }
  // No sign change around the estimate: no event.
  const double noon = (MomentOfHourAngle(2.0, 0.0, 0.0, kJd0) - kJd0) * 24;
  EXPECT_EQ(RefineRiseSet(s, noon, noon - 1, y(noon - 1), noon, y(noon), noon + 1, y(noon + 1)).Kind, deNone);
}

TEST(RefineTransit, UpperAndLowerAndUnbracketed) {
  Star star(1.0, 20 * kDeg);
  const TDaySearch s{star.source, 50 * kDeg, 0.0, kJd0, std::sin(AltitudeThreshold(obStar))};
  const double upper = (MomentOfHourAngle(1.0, 0.0, 0.0, kJd0) - kJd0) * 24;
  const double lower = (MomentOfHourAngle(1.0, 0.0, kPi, kJd0) - kJd0) * 24;
  const auto tau = [&](double h) { return ResidualAt(s, h).HourAngle; };
  const double uL = std::floor(upper), lL = std::floor(lower);
  const TDailyEventHit u = RefineTransit(s, 0.0, uL, tau(uL), uL + 1, tau(uL + 1));
  EXPECT_EQ(u.Kind, deUpperTransit);
  EXPECT_NEAR(u.Hour, upper, 0.5 / 3600.0);
  EXPECT_NEAR(u.Altitude, 60 * kDeg, 1e-9);
  const TDailyEventHit l = RefineTransit(s, kPi, lL, tau(lL), lL + 1, tau(lL + 1));
  EXPECT_EQ(l.Kind, deLowerTransit);
  EXPECT_NEAR(l.Hour, lower, 0.5 / 3600.0);
  EXPECT_NEAR(l.Altitude, -20 * kDeg, 1e-9);
  // An hour without the meridian passage fails.
  EXPECT_EQ(RefineTransit(s, 0.0, uL + 3, tau(uL + 3), uL + 4, tau(uL + 4)).Kind, deNone);
}

TEST(SinAltitude, ParallaxOnlyForSourcesWithADistance) {
  // The Moon-like body at the zenith's distance: parallax lowers it by about
  // one Earth radius over its distance near the horizon.
  static TVector3 moon;
  moon = VecFromPolar(TSpherical{0.0, 0.0, 384400.0});
  const TEquatorialSource withDistance{[](const void*, double) { return moon; }, nullptr, 1.0};
  const TEquatorialSource direction = FixedDirectionSource(&moon);
  const double lon = -GreenwichSiderealTime(kJd0 - kJdMinusMjd) + 0.5 * kPi;  // hour angle 90 deg: on the horizon
  const TAltitudeSample geo = SinAltitude(withDistance, false, 0.0, lon, 0.0, kJd0);
  const TAltitudeSample topo = SinAltitude(withDistance, true, 0.0, lon, 0.0, kJd0);
  const TAltitudeSample star = SinAltitude(direction, true, 0.0, lon, 0.0, kJd0);
  EXPECT_NEAR(std::asin(geo.SinAlt), 0.0, 1e-9);
  EXPECT_NEAR(std::asin(topo.SinAlt), -std::asin(6378.137 / 384400.0), 2e-5);
  EXPECT_EQ(star.SinAlt, geo.SinAlt);
  EXPECT_NEAR(geo.HourAngle, 0.5 * kPi, 1e-9);
  EXPECT_NEAR(geo.Az, 0.5 * kPi, 1e-9);  // due west
}

}  // namespace
