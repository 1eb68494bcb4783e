// Dispatch to the file theories through their slots, with stand-in
// theories built from the series, and the fall-back while a slot is empty.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/astro_constants.h"
#include "core/precession.h"
#include "core/scalar_math.h"
#include "theories/mp/moon_position.h"
#include "theories/mp/planet_position.h"
#include "core/frames.h"
#include "theories/service/compute_object_coordinates.h"
#include "theories/service/theory_slots.h"

namespace {


// Restores the program's table after each test.
class TheorySlotsTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = TheorySlots; }
  void TearDown() override { TheorySlots = saved_; }
  TTheorySlots saved_;
};

char g_lastVersion = 0;
int g_plutoCalls = 0;

// A VSOP-like theory: the series referred to the ecliptic of J2000.0.
TVector3 FakeJ2000(int n, double jd, double& frameJd) {
  const double T = JulianCenturies(jd);
  frameJd = kJdJ2000;
  if (n == 0) return TVector3{};
  return MatVec(PrecessionMatrixEcl(T, 0.0), PlanetPosition(n, T));
}

// VSOP2010 and VSOP2013 give the Earth–Moon barycentre as body 3: the same
// series, with the Moon's share of the Earth–Moon vector added.
TVector3 FakeBarycentreJ2000(int n, double jd, double& frameJd) {
  const TVector3 v = FakeJ2000(n, jd, frameJd);
  if (n != 3) return v;
  const double T = JulianCenturies(jd);
  const TVector3 moon = MatVec(PrecessionMatrixEcl(T, 0.0), MoonPosition(T));
  return VecAdd(v, VecScale(moon, 1.0 / 82.30056 / kAuKm));
}

TVector3 FakeVsop87(char letter, int n, double jd, double& frameJd) {
  g_lastVersion = letter;
  if (letter == 'C') {
    frameJd = jd;
    return PlanetPosition(n, JulianCenturies(jd));
  }
  return FakeJ2000(n, jd, frameJd);
}

TVector3 FakePluto95(double jd, bool toEcliptic, double& frameJd) {
  ++g_plutoCalls;
  EXPECT_TRUE(toEcliptic);
  return FakeJ2000(9, jd, frameJd);
}

TVector3 FakeElp(double jd, bool toEquatorial, double& frameJd) {
  EXPECT_TRUE(toEquatorial);
  const double T = JulianCenturies(jd);
  frameJd = kJdJ2000;
  return MatVec(PrecessionMatrixEqu(T, 0.0), MatVec(EclToEquMatrix(T), MoonPosition(T)));
}

struct TAngles {
  double ra, dec, r;
};

TAngles Geo(const TAstroTr& o, TBody b, double jd) {
  TVector3 helio, geo, horizon;
  ComputeObjectCoordinates(o, b, 0.9, 0.5, 0.0, jd, jd, helio, geo, horizon);
  return {geo.phi, geo.theta, geo.r};
}

void ExpectSameDirection(const TAngles& a, const TAngles& b, double arcsec) {
  double dra = std::remainder(a.ra - b.ra, 2 * std::numbers::pi);
  EXPECT_LT(std::fabs(dra) * std::cos(a.dec) * kDegPerRad * 3600, arcsec);
  EXPECT_LT(std::fabs(a.dec - b.dec) * kDegPerRad * 3600, arcsec);
  EXPECT_NEAR(a.r / b.r, 1.0, 3e-6);
}

TEST_F(TheorySlotsTest, UnjoinedTheoriesAreNotOfferedAndFallBackToTheSeries) {
  TheorySlots = TTheorySlots{};
  EXPECT_TRUE(PlanetTheoryJoined(tpMP));
  EXPECT_TRUE(MoonTheoryJoined(tmMP));
  for (TTheoryPlanet t : {tpVSOP87, tpVSOP2010, tpVSOP2013, tpPluto95}) EXPECT_FALSE(PlanetTheoryJoined(t));
  EXPECT_FALSE(MoonTheoryJoined(tmELP82B));
  TAstroTr mp, vsop;
  vsop.TheoryPlanet = tpVSOP2013;
  vsop.TheoryMoon = tmELP82B;
  for (TBody b : {obSun, obMoon, obMars, obPluto}) {
    const TAngles a = Geo(mp, b, 2458000.0), c = Geo(vsop, b, 2458000.0);
    EXPECT_EQ(a.ra, c.ra) << b;
    EXPECT_EQ(a.dec, c.dec) << b;
  }
}

TEST_F(TheorySlotsTest, J2000TheoriesArePrecessedToTheEquinoxOfDate) {
  TheorySlots.Vsop2013.Compute = PlanetSlotOf<FakeBarycentreJ2000>;
  EXPECT_TRUE(PlanetTheoryJoined(tpVSOP2013));
  TAstroTr mp, vsop;
  vsop.TheoryPlanet = tpVSOP2013;
  mp.Parallax = vsop.Parallax = false;
  for (TBody b : {obSun, obVenus, obMars, obSaturn, obPluto}) {
    // Nutation and the Keplerian velocities of the light time are applied in
    // the theory's J2000.0 frame before the precession: a few tenths of an
    // arcsecond four decades from the epoch.
    ExpectSameDirection(Geo(mp, b, 2465000.0), Geo(vsop, b, 2465000.0), 0.5);
  }
}

TEST_F(TheorySlotsTest, Vsop87VersionFollowsTheEquinoxAndPlutoGoesToPluto95) {
  TheorySlots.Vsop87.Compute = VersionedPlanetSlot<FakeVsop87>;
  TheorySlots.Pluto95.Compute = PlutoSlotOf<FakePluto95>;
  TAstroTr mp, o;
  o.TheoryPlanet = tpVSOP87;
  mp.Parallax = o.Parallax = false;
  o.Equinox = mp.Equinox = "Now";
  ExpectSameDirection(Geo(mp, obJupiter, 2440000.0), Geo(o, obJupiter, 2440000.0), 1e-6);
  EXPECT_EQ(g_lastVersion, 'C');
  o.Equinox = mp.Equinox = "2000";
  ExpectSameDirection(Geo(mp, obJupiter, 2440000.0), Geo(o, obJupiter, 2440000.0), 0.5);
  EXPECT_EQ(g_lastVersion, 'A');

  g_plutoCalls = 0;
  o.Equinox = mp.Equinox = "Now";
  ExpectSameDirection(Geo(mp, obPluto, 2440000.0), Geo(o, obPluto, 2440000.0), 0.5);
  EXPECT_EQ(g_plutoCalls, 1);
}

TEST_F(TheorySlotsTest, Elp82bIsPrecessedFromJ2000) {
  TheorySlots.Elp82b.Compute = MoonSlotOf<FakeElp>;
  EXPECT_TRUE(MoonTheoryJoined(tmELP82B));
  TAstroTr mp, elp;
  elp.TheoryMoon = tmELP82B;
  ExpectSameDirection(Geo(mp, obMoon, 2462000.0), Geo(elp, obMoon, 2462000.0), 0.05);
}

}  // namespace
