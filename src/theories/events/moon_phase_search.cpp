#include "theories/events/moon_phase_search.h"

#include "core/astro_constants.h"
#include "core/delta_t.h"
#include "core/frames.h"
#include "core/precession.h"
#include "core/scalar_math.h"
#include "core/vector_state.h"
#include "theories/mp/sun_position.h"
#include "theories/service/body_geocentric.h"
#include "theories/service/theory_slots.h"

namespace {

// Light time of one astronomical unit, Julian centuries: the Sun is seen
// where it was that long ago.
constexpr double kSunLightTimeCenturies = 1.5818693e-7;
// Light time of the Moon's mean distance (384 400 km, 1.282 s), days: the
// Moon is seen where it was that long ago.  Its change with the distance
// (0.09 s) moves a phase by less than 0.1 s.
constexpr double kMoonLightTimeDays = 1.4840e-5;

struct TPhaseTheories {
  TTheoryPlanet Planet;
  TTheoryMoon Moon;
  TDeltaTChoice DeltaT;
};

// The Moon on the ecliptic of its theory's frame (mean, no nutation).
TVector3 MoonEcliptic(TTheoryMoon theoryMoon, double jd, double& frameT) {
  TVector3 geo;
  double frameJd = jd;
  MoonGeocentric(theoryMoon, false, jd, geo, frameJd);
  frameT = JulianCenturies(frameJd);
  return MatVec(EquToEclMatrix(frameT), geo);
}

// The search runs on UT; the theories on ET = UT + Delta T.
double EphemerisTime(const TPhaseTheories& t, double jdUt) { return jdUt + t.DeltaT.At(jdUt) / 86400.0; }

double ElongationOf(const void* context, double jd) {
  const TPhaseTheories& t = *static_cast<const TPhaseTheories*>(context);
  return MoonSunElongation(t.Planet, t.Moon, EphemerisTime(t, jd));
}

double LatitudeOf(const void* context, double jd) {
  const TPhaseTheories& t = *static_cast<const TPhaseTheories*>(context);
  return MoonEclipticLatitude(t.Moon, EphemerisTime(t, jd));
}

// The Sun's geocentric ecliptic longitude, mean equinox of date, with light
// time and aberration: the series at T minus one au of light time, or a
// file theory through the ephemeris service (its Sun is the negated Earth
// with the light-time correction) turned to the ecliptic of date.
double SunLongitude(TTheoryPlanet theoryPlanet, TTheoryMoon theoryMoon, double jd) {
  const double T = JulianCenturies(jd);
  const double series = SunPosition(T - kSunLightTimeCenturies).phi;
  if (theoryPlanet == tpMP || PlanetSlot(theoryPlanet) == nullptr) return series;
  TVector3 geo, helio;
  double frameJd = jd;
  BodyGeocentric(theoryPlanet, 'C', false, true, jd, 0, 3, geo, helio, frameJd, theoryMoon);
  // A theory without its files gives no Earth (the error is reported
  // through the theories' error callback); the series keep the phases sound.
  if (!(geo.r > 0.5)) return series;
  const double frameT = JulianCenturies(frameJd);
  TVector3 ecl = MatVec(EquToEclMatrix(frameT), geo);
  if (frameT != T) ecl = MatVec(PrecessionMatrixEcl(frameT, T), ecl);
  return ecl.phi;
}

}  // namespace

double MoonSunElongation(TTheoryPlanet theoryPlanet, TTheoryMoon theoryMoon, double jd) {
  const double T = JulianCenturies(jd);
  double frameT = T;
  TVector3 moon = MoonEcliptic(theoryMoon, jd - kMoonLightTimeDays, frameT);
  // The series' Moon is already of date; ELP82B's is J2000.0.
  if (frameT != T) moon = MatVec(PrecessionMatrixEcl(frameT, T), moon);
  return Modulo(moon.phi - SunLongitude(theoryPlanet, theoryMoon, jd), kTwoPi);
}

double MoonSunElongation(TTheoryMoon theoryMoon, double jd) { return MoonSunElongation(tpMP, theoryMoon, jd); }

double MoonEclipticLatitude(TTheoryMoon theoryMoon, double jd) {
  double frameT = 0.0;
  return MoonEcliptic(theoryMoon, jd, frameT).theta;
}

TMoonPhase FindMoonPhase(TTheoryPlanet theoryPlanet, TTheoryMoon theoryMoon, int phase, double jdGuess,
                         const TDeltaTChoice& deltaT) {
  ClearUpperVectorState();
  const TPhaseTheories theories{theoryPlanet, theoryMoon, deltaT};
  return FindMoonPhase(TMoonPhaseSource{&ElongationOf, &LatitudeOf, &theories}, phase, jdGuess);
}

TMoonPhase FindMoonPhase(TTheoryMoon theoryMoon, int phase, double jdGuess) {
  return FindMoonPhase(tpMP, theoryMoon, phase, jdGuess);
}
