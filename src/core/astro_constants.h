// Numbers shared by every astronomical routine of the program.
#pragma once

#include <numbers>

// JD - MJD.
inline constexpr double kJdMinusMjd = 2400000.5;
// J2000.0 (1 January 2000, 12 h) as a Julian day and as an MJD.
inline constexpr double kJdJ2000 = 2451545.0;
inline constexpr double kMjdJ2000 = 51544.5;
// Days in a Julian century.
inline constexpr double kDaysPerCentury = 36525.0;
// Astronomical unit in km; this exact integer is the au/km factor everywhere.
inline constexpr double kAuKm = 149597870.0;
// Speed of light in au per day.
inline constexpr double kLightAuPerDay = 173.14;
// Earth ellipsoid: equatorial radius (km) and flattening.
inline constexpr double kEarthRadiusKm = 6378.137;
inline constexpr double kEarthFlattening = 1.0 / 298.257;

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kRadPerDeg = std::numbers::pi / 180.0;
inline constexpr double kDegPerRad = 180.0 / std::numbers::pi;
inline constexpr double kRadPerArcsec = std::numbers::pi / (180.0 * 3600.0);
