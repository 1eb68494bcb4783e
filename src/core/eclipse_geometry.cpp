#include "core/eclipse_geometry.h"

#include <cmath>

#include "core/astro_constants.h"
#include "core/scalar_math.h"

namespace {

// Radii of the Moon and the Sun, km: the Moon's k = 0.2725076 Earth radii
// of the eclipse predictions, the Sun's semi-diameter 959.63" at 1 au
// (IAU 1976).
constexpr double kMoonRadiusKm = 0.2725076 * kEarthRadiusKm;
const double kSunRadiusKm = std::sin(959.63 * kRadPerArcsec) * kAuKm;
// The Earth's atmosphere darkens a wider shadow than the solid globe casts:
// the almanacs enlarge both radii by 1/50 (Chauvenet's rule).
constexpr double kShadowEnlargement = 1.0 + 1.0 / 50.0;

// The difference a - b of two longitudes, in (-pi, pi].
double LongitudeDifference(double a, double b) {
  double d = Modulo(a - b, kTwoPi);
  if (d > kPi) d -= kTwoPi;
  return d;
}

// Least distance from the origin of a point at (x, y) moving with (vx, vy)
// along a straight line; the point's own distance if it does not move.
double LeastDistance(double x, double y, double vx, double vy) {
  const double v = std::hypot(vx, vy);
  if (v == 0.0) return std::hypot(x, y);
  return std::fabs(x * vy - y * vx) / v;
}

// Fills the parallaxes, semi-diameters and least distance; target: the
// point the Moon is measured from (the Sun, or the point opposite it).
TEclipseCircumstances Circumstances(const TSyzygyGeometry& g, double targetLongitude, double targetLatitude,
                                    double targetLatitudeRate) {
  TEclipseCircumstances c;
  const double sunKm = g.SunDistanceAu * kAuKm;
  c.MoonParallax = std::asin(kEarthRadiusKm / g.MoonDistanceKm);
  c.SunParallax = std::asin(kEarthRadiusKm / sunKm);
  c.MoonSemiDiameter = std::asin(kMoonRadiusKm / g.MoonDistanceKm);
  c.SunSemiDiameter = std::asin(kSunRadiusKm / sunKm);
  // The Moon's place relative to the target on the tangent plane: x along
  // the ecliptic, y towards its north pole.
  const double cosB = std::cos(g.MoonLatitude);
  const double x = LongitudeDifference(g.MoonLongitude, targetLongitude) * cosB;
  const double y = g.MoonLatitude - targetLatitude;
  const double vx = (g.MoonLongitudeRate - g.SunLongitudeRate) * cosB;
  const double vy = g.MoonLatitudeRate - targetLatitudeRate;
  c.LeastDistance = LeastDistance(x, y, vx, vy);
  return c;
}

}  // namespace

TEclipseCircumstances LunarEclipseCircumstances(const TSyzygyGeometry& g) {
  TEclipseCircumstances c =
      Circumstances(g, g.SunLongitude + kPi, -g.SunLatitude, -g.SunLatitudeRate);
  c.UmbraRadius = kShadowEnlargement * (c.MoonParallax + c.SunParallax - c.SunSemiDiameter);
  c.PenumbraRadius = kShadowEnlargement * (c.MoonParallax + c.SunParallax + c.SunSemiDiameter);
  return c;
}

TEclipseCircumstances SolarEclipseCircumstances(const TSyzygyGeometry& g) {
  TEclipseCircumstances c = Circumstances(g, g.SunLongitude, g.SunLatitude, g.SunLatitudeRate);
  // The shadow's axis runs through the Sun's and the Moon's centres, which
  // the Earth's centre sees LeastDistance apart: its distance from the
  // Earth's centre, in equatorial radii, is the triangle's height.
  const double moonKm = g.MoonDistanceKm, sunKm = g.SunDistanceAu * kAuKm;
  const double beta = c.LeastDistance;
  const double sunMoonKm = std::sqrt(sunKm * sunKm + moonKm * moonKm - 2.0 * sunKm * moonKm * std::cos(beta));
  c.Gamma = sunMoonKm > 0.0 ? moonKm * sunKm * std::sin(beta) / sunMoonKm / kEarthRadiusKm : 0.0;
  return c;
}

std::string_view LunarEclipseKind(const TSyzygyGeometry& g) {
  const TEclipseCircumstances c = LunarEclipseCircumstances(g);
  if (c.LeastDistance < c.UmbraRadius - c.MoonSemiDiameter) return "ПЛЗ";
  if (c.LeastDistance < c.UmbraRadius + c.MoonSemiDiameter) return "ЧЛЗ";
  if (c.LeastDistance < c.PenumbraRadius + c.MoonSemiDiameter) return "П/тЛЗ";
  return {};
}

std::string_view SolarEclipseKind(const TSyzygyGeometry& g) {
  const TEclipseCircumstances c = SolarEclipseCircumstances(g);
  const double reach = c.MoonParallax - c.SunParallax;
  if (c.Gamma < kCentralGammaLimit) return "ЦСЗ";
  if (c.LeastDistance < reach + c.MoonSemiDiameter + c.SunSemiDiameter) return "ЧСЗ";
  return {};
}
