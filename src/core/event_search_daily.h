// Rising, transit and setting of a body on one local day, the altitude
// extremes and the twilights.  The altitude is sampled hourly and every
// bracketed event is refined by parabolas to one second.  After Montenbruck
// & Pfleger, "Astronomy on the Personal Computer", sect. 3.3 (SunRise /
// MoonRise with QUAD), extended to transits, extremes and second events.
//
// The body's position comes through a TEquatorialSource, so this code needs
// no theory; theories/events/ builds the sources from the ephemeris service.
#pragma once

#include "core/bodies.h"
#include "core/vector3.h"

// Where a body stands at a moment: a function pointer plus a context, no
// allocation.  Position(context, jd) returns the geocentric equatorial
// position at the Julian day jd, UT (a source built on the theories adds
// Delta T itself): phi = right ascension, theta = declination,
// both radians; r in units of KmPerUnit kilometres.
struct TEquatorialSource {
  TVector3 (*Position)(const void* context, double jd) = nullptr;
  const void* Context = nullptr;
  // km per unit of r: 1 for the Moon, kAuKm for the Sun and the planets;
  // 0 for a direction without a distance (a star), which parallax leaves alone.
  double KmPerUnit = 0.0;
  // The places are referred to the true equinox of date (with nutation): the
  // hour angle then takes the apparent sidereal time, else the mean one.
  bool TrueEquinox = false;
};

// A fixed direction (a star): Position returns *direction, no parallax.
// The vector must outlive the source.
TEquatorialSource FixedDirectionSource(const TVector3* direction);

// Altitude threshold h0 of a body, radians: the Moon +8', the Sun -50',
// the civil, nautical and astronomical twilights -6, -12, -18 degrees, every
// other body and a star -34'.
double AltitudeThreshold(TBody body);

// One sample of the body's place in the local sky.
struct TAltitudeSample {
  double SinAlt = 0.0;     // sine of the altitude (no refraction)
  double Az = 0.0;         // azimuth, radians in [0, 2pi), from the south through the west
  double HourAngle = 0.0;  // local hour angle, radians in [0, 2pi) (0 on the upper meridian)
};

// The body's altitude at the moment t = jd0 + hour/24 (jd0: Julian day,
// hour: hours), UT: the sidereal time is taken from it and the source is
// asked for its place at it.  parallax: topocentric place for a
// source with a distance (ellipsoid site of lat, lon).  lat, lon: radians,
// north and east positive.
TAltitudeSample SinAltitude(const TEquatorialSource& body, bool parallax, double lat, double lon, double hour,
                            double jd0);

// The events of one local day.  Times are fractions of the day from local
// midnight, 0 <= t < 1, when the event happens.  A missing rise, set, second
// rise or second set is +2 if the body was above its threshold at 0 h and -2
// if it was at or below it (so t > 1: above all day, t < -1: below all day);
// a missing transit, maximum or minimum has time -2.  Altitudes are radians,
// topocentric (parallax applied, no refraction, no threshold) at the found
// moment; 0 for a missing event.  Twenty doubles in this order.
struct TDailyEvents {
  double Rise = -2.0;
  double UpperTransit = -2.0;
  double Set = -2.0;
  double LowerTransit = -2.0;
  double MaxTime = -2.0;  // moment of the greatest altitude
  double MinTime = -2.0;  // moment of the least altitude
  double MaxTime2 = -2.0;
  double MinTime2 = -2.0;
  double Rise2 = -2.0;
  double UpperTransit2 = -2.0;
  double Set2 = -2.0;
  double LowerTransit2 = -2.0;
  double UpperTransitAlt = 0.0;
  double LowerTransitAlt = 0.0;
  double UpperTransit2Alt = 0.0;
  double LowerTransit2Alt = 0.0;
  double MaxAlt = 0.0;
  double MinAlt = 0.0;
  double MaxAlt2 = 0.0;
  double MinAlt2 = 0.0;
};
static_assert(sizeof(TDailyEvents) == 20 * sizeof(double));

// Whether a time of TDailyEvents is an event of the day (|t| <= 1).
inline bool DailyEventHappens(double t) { return t >= -1.0 && t <= 1.0; }

// body: its position; h0: altitude threshold (radians, AltitudeThreshold);
// lat, lon: observer (radians, north and east positive); jd0: Julian day (UT)
// of the local midnight that starts the day (the date's Julian day number,
// which falls at noon, minus 0.5, minus the time-zone offset in hours / 24).
// Costs 26 hourly samples plus a few per refined event.
TDailyEvents DailyEvents(const TEquatorialSource& body, double h0, double lat, double lon, double jd0);

// ---- Building blocks of DailyEvents, public for the reports and tests ----

// What the refinements sample: one body, one place, one day.
struct TDaySearch {
  TEquatorialSource Body;
  double Lat = 0.0;    // radians, north positive
  double Lon = 0.0;    // radians, east positive
  double Jd0 = 0.0;    // Julian day (UT) of the local midnight
  double SinH0 = 0.0;  // sine of the altitude threshold
};

// y(hour) = sin(altitude) - sin(h0), geocentric (no parallax), with the
// azimuth and hour angle of the same sample.
TAltitudeSample ResidualAt(const TDaySearch& s, double hour);

enum TDailyEventKind : unsigned char {
  deNone = 0,
  deRise,
  deSet,
  deUpperTransit,
  deLowerTransit,
  deMaximum,
  deMinimum,
};

// One refined event.  Hour: hours from jd0 (may lie outside [0, 24)).
// Altitude: topocentric altitude there (radians); 0 for rises and sets.
struct TDailyEventHit {
  TDailyEventKind Kind = deNone;
  double Hour = 0.0;
  double Altitude = 0.0;
};

// Crossing of the threshold near the estimate e (hours), inside the three
// points (xL, yL), (xM, yM), (xR, yR) (hours, residuals y), to one second.
// Kind deRise, deSet, or deNone when no sign change brackets e.
TDailyEventHit RefineRiseSet(const TDaySearch& s, double e, double xL, double yL, double xM, double yM, double xR,
                             double yR);

// Meridian passage in [xL, xR] (hours): target 0 for the upper transit,
// pi for the lower one (radians); angleL, angleR: the hour angles at the
// ends (radians, TAltitudeSample::HourAngle).  Kind deUpperTransit for
// target <= pi/2, else deLowerTransit; deNone when the passage is not
// bracketed.  Altitude: topocentric, at the found moment.
TDailyEventHit RefineTransit(const TDaySearch& s, double target, double xL, double angleL, double xR, double angleR);

// Altitude extremum near the estimate xe (hours) inside three points
// (x1, y1), (x2, y2), (x3, y3).  Kind deMaximum if y(xe) exceeds y1 and y3,
// deMinimum if it is below both, else deNone (of the last pass).
TDailyEventHit RefineAltitudeExtremum(const TDaySearch& s, double xe, double x1, double y1, double x2, double y2,
                                      double x3, double y3);

// The two slots of one kind of event of a day and the rule that fills them.
struct TEventSlots {
  double Hour[2] = {-1.0, -1.0};
  double Altitude[2] = {0.0, 0.0};
  int Count = 0;
};

// Recording rule: an hour outside [0, 24) is dropped; the first accepted
// one fills slot 0; a later one fills slot 1 only if it is still empty and
// differs from slot 0 by more than half an hour (the overlapping hourly
// windows find one event twice); further ones are ignored.  Returns whether
// the hour was recorded.
bool RecordDailyEvent(TEventSlots& slots, double hour, double altitude);
