#include "theories/events/syzygy_geometry.h"

#include "core/astro_constants.h"
#include "core/event_search_moon.h"
#include "core/frames.h"
#include "core/precession.h"
#include "core/scalar_math.h"
#include "theories/mp/sun_position.h"
#include "theories/service/body_geocentric.h"

namespace {

// Half the span of the rates: the Moon's path is straight to well below an
// arcsecond over an hour.
constexpr double kRateStepDays = 1.0 / 48.0;

struct TEclipticPlace {
  double Longitude = 0.0, Latitude = 0.0, Distance = 0.0;
};

// The Moon on the mean ecliptic and equinox of date, km.
TEclipticPlace MoonOfDate(TTheoryMoon theoryMoon, double jdE) {
  const double T = JulianCenturies(jdE);
  TVector3 geo;
  double frameJd = jdE;
  MoonGeocentric(theoryMoon, false, jdE, geo, frameJd);
  const double frameT = JulianCenturies(frameJd);
  TVector3 ecl = MatVec(EquToEclMatrix(frameT), geo);
  // The series' Moon is already of date; ELP82B's is J2000.0.
  if (frameT != T) ecl = MatVec(PrecessionMatrixEcl(frameT, T), ecl);
  return {ecl.phi, ecl.theta, ecl.r};
}

// The Sun on the mean ecliptic and equinox of date, au, where it was when the
// light now seen left it.
TEclipticPlace SunOfDate(double jdE) {
  const TVector3 now = SunPosition(JulianCenturies(jdE));
  const double lightDays = now.r / kLightAuPerDay;
  const TVector3 seen = SunPosition(JulianCenturies(jdE - lightDays));
  return {seen.phi, seen.theta, now.r};
}

// (b - a) / span for angles, the longitude difference taken across 0.
double AngleRate(double a, double b, double span) {
  double d = Modulo(b - a, kTwoPi);
  if (d > kPi) d -= kTwoPi;
  return d / span;
}

}  // namespace

TSyzygyGeometry SyzygyGeometryAt(TTheoryMoon theoryMoon, double jdE) {
  const TEclipticPlace moon = MoonOfDate(theoryMoon, jdE);
  const TEclipticPlace moonBefore = MoonOfDate(theoryMoon, jdE - kRateStepDays);
  const TEclipticPlace moonAfter = MoonOfDate(theoryMoon, jdE + kRateStepDays);
  const TEclipticPlace sun = SunOfDate(jdE);
  const TEclipticPlace sunBefore = SunOfDate(jdE - kRateStepDays);
  const TEclipticPlace sunAfter = SunOfDate(jdE + kRateStepDays);
  const double span = 2.0 * kRateStepDays;
  TSyzygyGeometry g;
  g.MoonLongitude = moon.Longitude;
  g.MoonLatitude = moon.Latitude;
  g.MoonLongitudeRate = AngleRate(moonBefore.Longitude, moonAfter.Longitude, span);
  g.MoonLatitudeRate = (moonAfter.Latitude - moonBefore.Latitude) / span;
  g.MoonDistanceKm = moon.Distance;
  g.SunLongitude = sun.Longitude;
  g.SunLatitude = sun.Latitude;
  g.SunLongitudeRate = AngleRate(sunBefore.Longitude, sunAfter.Longitude, span);
  g.SunLatitudeRate = (sunAfter.Latitude - sunBefore.Latitude) / span;
  g.SunDistanceAu = sun.Distance;
  return g;
}

std::string_view EclipseKindAt(TTheoryMoon theoryMoon, int phase, double jdE) {
  if (phase == kNewMoon) return SolarEclipseKind(SyzygyGeometryAt(theoryMoon, jdE));
  if (phase == kFullMoon) return LunarEclipseKind(SyzygyGeometryAt(theoryMoon, jdE));
  return {};
}
