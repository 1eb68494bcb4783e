// The kind of eclipse a new or full Moon brings, decided from the shadow
// geometry at the syzygy by the classical method of the almanacs
// (Explanatory Supplement to the Astronomical Ephemeris, 1961, ch. 9;
// Chauvenet, "Spherical and Practical Astronomy", vol. I, the eclipses of
// the Moon; Meeus, "Astronomical Algorithms", ch. 54):
//
// - the Moon's and the Sun's horizontal parallaxes and semi-diameters from
//   their distances;
// - the radii of the Earth's umbra and penumbra at the Moon's distance,
//   pi_M + pi_S -/+ s_S, enlarged by 1/50 for the Earth's atmosphere;
// - the least distance of the Moon's centre from the axis of the shadow
//   (lunar) or from the Sun's centre (solar, geocentric) while the Moon runs
//   along its apparent path, taken as a straight line through the Moon's
//   place near the syzygy.
//
// Lunar eclipse: total if that distance is less than the umbra's radius
// minus the Moon's semi-diameter, partial (the Moon enters the umbra) if
// less than their sum, penumbral if less than the penumbra's radius plus
// the Moon's semi-diameter.
// Solar eclipse: seen somewhere on the Earth if the least distance is less
// than pi_M - pi_S + s_M + s_S; central when the axis of the shadow meets
// the Earth: its least distance from the Earth's centre, gamma in equatorial
// Earth radii, below 0.9972 (the limit of the eclipse canons, which allows
// for the Earth's flattening at the latitudes the axis grazes).  The rare
// non-central total or annular eclipses, whose umbra or antumbra touches
// the Earth while the axis misses it (0.9972 < gamma < about 1.03), are
// labelled partial: the labels have no kind between the two.
#pragma once

#include <string_view>

// The Moon and the Sun seen from the Earth's centre at one moment near a
// syzygy: ecliptic longitudes and latitudes (radians, one ecliptic and
// equinox for both), their rates (radians per day), and the distances.
struct TSyzygyGeometry {
  double MoonLongitude = 0.0;
  double MoonLatitude = 0.0;
  double MoonLongitudeRate = 0.0;
  double MoonLatitudeRate = 0.0;
  double MoonDistanceKm = 0.0;
  double SunLongitude = 0.0;
  double SunLatitude = 0.0;
  double SunLongitudeRate = 0.0;
  double SunLatitudeRate = 0.0;
  double SunDistanceAu = 0.0;
};

// The quantities the decision rests on, all angles in radians.
struct TEclipseCircumstances {
  double LeastDistance = 0.0;     // Moon's centre from the shadow axis (lunar) or the Sun's centre (solar)
  double MoonParallax = 0.0;      // equatorial horizontal parallax
  double SunParallax = 0.0;
  double MoonSemiDiameter = 0.0;  // geocentric
  double SunSemiDiameter = 0.0;
  double Gamma = 0.0;             // solar only: the shadow axis's least distance from the Earth's centre, Earth radii
  double UmbraRadius = 0.0;       // the Earth's shadow at the Moon's distance (lunar only)
  double PenumbraRadius = 0.0;
};

// At a full Moon: the shadow's centre is the point opposite the Sun.
TEclipseCircumstances LunarEclipseCircumstances(const TSyzygyGeometry& g);
// The limit of gamma for a central solar eclipse (the shadow's axis meets
// the Earth's surface).
inline constexpr double kCentralGammaLimit = 0.9972;

// At a new Moon: the Moon against the Sun; fills Gamma.
TEclipseCircumstances SolarEclipseCircumstances(const TSyzygyGeometry& g);

// "ПЛЗ" total, "ЧЛЗ" partial, "П/тЛЗ" penumbral, or empty (no eclipse).
std::string_view LunarEclipseKind(const TSyzygyGeometry& g);
// "ЦСЗ" total, annular or hybrid, "ЧСЗ" partial, or empty (no eclipse).
std::string_view SolarEclipseKind(const TSyzygyGeometry& g);
