#include "theories/events/moon_phase_search.h"

#include "core/astro_constants.h"
#include "core/frames.h"
#include "core/precession.h"
#include "core/scalar_math.h"
#include "core/vector_state.h"
#include "theories/mp/sun_position.h"
#include "theories/service/body_geocentric.h"

namespace {

// Light time of one astronomical unit, Julian centuries: the Sun is seen
// where it was that long ago.
constexpr double kSunLightTimeCenturies = 1.5818693e-7;

// The Moon on the ecliptic of its theory's frame (mean, no nutation).
TVector3 MoonEcliptic(TTheoryMoon theoryMoon, double jd, double& frameT) {
  TVector3 geo;
  double frameJd = jd;
  MoonGeocentric(theoryMoon, false, jd, geo, frameJd);
  frameT = JulianCenturies(frameJd);
  return MatVec(EquToEclMatrix(frameT), geo);
}

double ElongationOf(const void* context, double jd) {
  return MoonSunElongation(*static_cast<const TTheoryMoon*>(context), jd);
}

double LatitudeOf(const void* context, double jd) {
  return MoonEclipticLatitude(*static_cast<const TTheoryMoon*>(context), jd);
}

}  // namespace

double MoonSunElongation(TTheoryMoon theoryMoon, double jd) {
  const double T = JulianCenturies(jd);
  const TVector3 sun = SunPosition(T - kSunLightTimeCenturies);
  double frameT = T;
  TVector3 moon = MoonEcliptic(theoryMoon, jd, frameT);
  // The series' Moon is already of date; ELP82B's is J2000.0.
  if (frameT != T) moon = MatVec(PrecessionMatrixEcl(frameT, T), moon);
  return Modulo(moon.phi - sun.phi, kTwoPi);
}

double MoonEclipticLatitude(TTheoryMoon theoryMoon, double jd) {
  double frameT = 0.0;
  return MoonEcliptic(theoryMoon, jd, frameT).theta;
}

TMoonPhaseSource MoonPhaseSourceOf(const TTheoryMoon* theoryMoon) {
  return TMoonPhaseSource{&ElongationOf, &LatitudeOf, theoryMoon};
}

TMoonPhase FindMoonPhase(TTheoryMoon theoryMoon, int phase, double jdGuess) {
  ClearUpperVectorState();
  return FindMoonPhase(MoonPhaseSourceOf(&theoryMoon), phase, jdGuess);
}
