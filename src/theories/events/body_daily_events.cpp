#include "theories/events/body_daily_events.h"

#include <cmath>

#include "core/astro_constants.h"
#include "core/precession.h"
#include "core/vector_state.h"
#include "theories/service/body_geocentric.h"

namespace {

// The searches see the place the theory gives, with nutation and (for the
// Sun and planets) light time, referred to the equinox of the moment: the
// hour angle is taken from the sidereal time of date, and a J2000.0 place
// would shift every transit by about 3 s per year away from 2000.
TVector3 BodyPosition(const void* context, double jd) {
  const TBodyEphemeris& b = *static_cast<const TBodyEphemeris*>(context);
  TVector3 geo;
  double frameJd = jd;
  if (b.Body == obStar) return b.Direction;
  if (b.Body == obMoon) {
    MoonGeocentric(b.TheoryMoon, true, jd, geo, frameJd);
  } else {
    TVector3 helio;
    BodyGeocentric(b.TheoryPlanet, b.Version, true, true, jd, b.Planet, 3, geo, helio, frameJd);
  }
  // The same one-day rule as the ephemeris service.
  if (std::fabs(frameJd - jd) > 1.0) geo = PrecessVector(geo, psEquatorial, frameJd, jd);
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
  return TEquatorialSource{&BodyPosition, &body, kmPerUnit};
}

TAltitudeSample SinAltitude(TTheoryPlanet theoryPlanet, char version, TTheoryMoon theoryMoon, bool parallax,
                            TBody body, double starDec, double starRA, double lat, double lon, double hour,
                            double jd0) {
  const TBodyEphemeris e = BodyEphemeris(theoryPlanet, version, theoryMoon, body, starDec, starRA);
  return SinAltitude(EquatorialSourceOf(e), parallax, lat, lon, hour, jd0);
}

TDailyEvents DailyEvents(TTheoryPlanet theoryPlanet, char version, TTheoryMoon theoryMoon, TBody body,
                         double starDec, double starRA, double lat, double lon, double jd0) {
  ClearUpperVectorState();
  const TBodyEphemeris e = BodyEphemeris(theoryPlanet, version, theoryMoon, body, starDec, starRA);
  return DailyEvents(EquatorialSourceOf(e), AltitudeThreshold(body), lat, lon, jd0);
}

TDailyEvents DailyEventsOfBody(const TAstroTr& options, TBody body, double starDec, double starRA, double lat,
                               double lon, double jd0) {
  return DailyEvents(options.TheoryPlanet, 'C', options.TheoryMoon, body, starDec, starRA, lat, lon, jd0);
}
