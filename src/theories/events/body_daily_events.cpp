#include "theories/events/body_daily_events.h"

#include <cmath>

#include "core/astro_constants.h"
#include "core/delta_t.h"
#include "core/precession.h"
#include "core/vector_state.h"
#include "theories/service/body_geocentric.h"
#include "theories/service/star_place.h"

namespace {

// A star seen as the searches see the bodies: true equinox of date with the
// annual aberration.
const TAstroTr& ApparentOfDate() {
  static const TAstroTr options;  // "Now", light time and nutation on
  return options;
}

// The searches see the place the theory gives, with nutation and light
// time, referred to the equinox of the moment: the
// hour angle is taken from the sidereal time of date, and a J2000.0 place
// would shift every transit by about 3 s per year away from 2000.  The
// searches' clock is UT; the theories run on ET = UT + Delta T (of the
// program's table, or the one the user fixed).
TVector3 BodyPosition(const void* context, double jd) {
  const TBodyEphemeris& b = *static_cast<const TBodyEphemeris*>(context);
  const double jdE = jd + b.DeltaT.At(jd) / 86400.0;
  if (b.Body == obStar) return ApplyStarPlace(StarPlaceTransform(ApparentOfDate(), jdE), b.Direction);
  TVector3 geo;
  double frameJd = jdE;
  if (b.Body == obMoon) {
    MoonGeocentric(b.TheoryMoon, true, true, jdE, geo, frameJd);
  } else {
    TVector3 helio;
    BodyGeocentric(b.TheoryPlanet, b.Version, true, true, jdE, b.Planet, 3, geo, helio, frameJd, b.TheoryMoon);
  }
  // The same one-day rule as the ephemeris service.
  if (std::fabs(frameJd - jdE) > 1.0) geo = PrecessVector(geo, psEquatorial, frameJd, jdE);
  return geo;
}

}  // namespace

TBodyEphemeris BodyEphemeris(TTheoryPlanet theoryPlanet, char version, TTheoryMoon theoryMoon, TBody body,
                             double starDec, double starRA) {
  TBodyEphemeris e;
  e.Planet = PlanetNumber(body);
  // Pluto95 stands in for VSOP87, which has no Pluto.
  e.TheoryPlanet = (theoryPlanet == tpVSOP87 && e.Planet == 9) ? tpPluto95 : theoryPlanet;
  e.Version = version;
  e.TheoryMoon = theoryMoon;
  e.Body = body;
  if (body == obStar) e.Direction = VecFromPolar(TSpherical{starRA, starDec, 1.0});
  return e;
}

TEquatorialSource EquatorialSourceOf(const TBodyEphemeris& body) {
  const double kmPerUnit = body.Body == obStar ? 0.0 : body.Body == obMoon ? 1.0 : kAuKm;
  // Every place above has nutation: the true equinox of date.
  return TEquatorialSource{&BodyPosition, &body, kmPerUnit, true};
}

TAltitudeSample SinAltitude(TTheoryPlanet theoryPlanet, char version, TTheoryMoon theoryMoon, bool parallax,
                            TBody body, double starDec, double starRA, double lat, double lon, double hour,
                            double jd0) {
  const TBodyEphemeris e = BodyEphemeris(theoryPlanet, version, theoryMoon, body, starDec, starRA);
  return SinAltitude(EquatorialSourceOf(e), parallax, lat, lon, hour, jd0);
}

TDailyEvents DailyEvents(TTheoryPlanet theoryPlanet, char version, TTheoryMoon theoryMoon, TBody body,
                         double starDec, double starRA, double lat, double lon, double jd0,
                         const TDeltaTChoice& deltaT) {
  ClearUpperVectorState();
  TBodyEphemeris e = BodyEphemeris(theoryPlanet, version, theoryMoon, body, starDec, starRA);
  e.DeltaT = deltaT;
  return DailyEvents(EquatorialSourceOf(e), AltitudeThreshold(body), lat, lon, jd0);
}

TDailyEvents DailyEventsOfBody(const TAstroTr& options, TBody body, double starDec, double starRA, double lat,
                               double lon, double jd0, const TDeltaTChoice& deltaT) {
  return DailyEvents(options.TheoryPlanet, 'C', options.TheoryMoon, body, starDec, starRA, lat, lon, jd0, deltaT);
}
