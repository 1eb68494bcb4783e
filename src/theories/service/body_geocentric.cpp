#include "theories/service/body_geocentric.h"

#include <cmath>

#include "core/astro_constants.h"
#include "core/frames.h"
#include "core/light_time.h"
#include "core/nutation.h"
#include "core/precession.h"
#include "core/scalar_math.h"
#include "theories/mp/kepler_orbit.h"
#include "theories/mp/moon_position.h"
#include "theories/mp/planet_position.h"
#include "theories/mp/sun_position.h"
#include "theories/service/theory_slots.h"

TVector3 EarthFromBarycentre(const TVector3& emb, TTheoryMoon moonTheory, double jdE) {
  TVector3 moon;
  double moonFrame = jdE;
  MoonGeocentric(moonTheory, false, jdE, moon, moonFrame);
  const double frameT = JulianCenturies(moonFrame);
  TVector3 ecliptic = MatVec(EquToEclMatrix(frameT), moon);
  if (std::fabs(moonFrame - kJdJ2000) > 1e-9) ecliptic = MatVec(PrecessionMatrixEcl(frameT, 0.0), ecliptic);
  const double share = kMoonEarthMassRatio / (1.0 + kMoonEarthMassRatio) / kAuKm;
  return VecAdd(emb, VecScale(ecliptic, -share));
}

void BodyGeocentric(TTheoryPlanet theory, char version, bool nut, bool light, double jdE, int body,
                    int observer, TVector3& geo, TVector3& helio, double& frameJd, TTheoryMoon moonTheory) {
  const double T = JulianCenturies(jdE);
  // Pluto95 knows Pluto alone.
  const TPlanetComputeSlot slot = (theory == tpPluto95 && body != 9) ? nullptr : PlanetSlot(theory);
  TVector3 sun;
  if (slot == nullptr) {
    // The series, also standing in for a file theory that is not built in.
    sun = SunPosition(T);
    helio = PlanetPosition(body, T);
    frameJd = jdE;
  } else if (theory == tpPluto95) {
    helio = slot(version, body, jdE, frameJd);
    frameJd = kJdJ2000;
    // Pluto95 has no Earth: the series' Sun, referred to the same J2000.0
    // ecliptic as Pluto, so that the difference is taken in one frame.
    sun = MatVec(PrecessionMatrixEcl(T, 0.0), SunPosition(T));
  } else {
    double earthFrame = 0;
    TVector3 earth = slot(version, observer, jdE, earthFrame);
    // VSOP2010 and VSOP2013 publish the Earth–Moon barycentre, not the
    // Earth: the Earth stands up to 4700 km from it, which is 6.6" of the
    // Sun's place and a day of the Earth's perihelion.
    const bool barycentre = theory == tpVSOP2010 || theory == tpVSOP2013;
    if (barycentre) earth = EarthFromBarycentre(earth, moonTheory, jdE);
    sun = VecNeg(earth);
    helio = (barycentre && body == observer) ? earth : slot(version, body, jdE, frameJd);
    // The theories' frames; a body the theory leaves at the origin (the
    // Sun) does not set its equinox.
    frameJd = (theory == tpVSOP87 && version == 'C') ? jdE : kJdJ2000;
  }
  geo = VecAdd(helio, sun);
  if (light) geo = LightTimeCorrection(geo, KeplerVelocity(body, T), KeplerVelocity(3, T));
  geo = MatVec(EclToEquMatrix(JulianCenturies(frameJd)), geo);
  if (nut) geo = MatVec(NutationMatrix(T), geo);
}

void MoonGeocentric(TTheoryMoon theory, bool nut, double jdE, TVector3& geo, double& frameJd) {
  MoonGeocentric(theory, nut, false, jdE, geo, frameJd);
}

void MoonGeocentric(TTheoryMoon theory, bool nut, bool light, double jdE, TVector3& geo, double& frameJd) {
  const double T = JulianCenturies(jdE);
  const TMoonComputeSlot slot = theory == tmELP82B ? TheorySlots.Elp82b.Compute : nullptr;
  const auto place = [&](double jd) {
    if (slot != nullptr) {
      const TVector3 v = slot(jd, frameJd);
      frameJd = kJdJ2000;
      return v;
    }
    frameJd = jdE;  // 1.3 s of precession is far below the series' accuracy
    return MatVec(EclToEquMatrix(JulianCenturies(jd)), MoonPosition(JulianCenturies(jd)));
  };
  geo = place(jdE);
  if (light) {
    // One step is enough: the distance changes by well under a kilometre in
    // the light time, a microsecond of it.
    const double lightDays = geo.r / kAuKm / kLightAuPerDay;
    geo = place(jdE - lightDays);
  }
  if (nut) geo = MatVec(NutationMatrix(T), geo);
}
