// The animation of the map and the path of a body among the stars, without
// any window: reading the dialogs' fields, the start and step of the
// animation, the moments of the path and its drawing over the map picture.
//
// Moments are Julian days (UT).  A day number is the Julian day number whose
// noon falls on a local date; the local midnight that starts the date is the
// moment day number - 0.5 - UTC/24.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

#include "core/bodies.h"
#include "skymap/map_frame.h"
#include "theories/service/astro_options.h"

// --- Date fields -----------------------------------------------------------

// Moments the date fields can show as dd.mm.yyyy; outside, the field shows
// the Julian day itself.
inline constexpr double kFirstMaskedJd = 1721424;
inline constexpr double kLastMaskedJd = 5373484;

// What a date field shows for a moment (the local moment is passed in):
// "dd.mm.yyyy" with the date mask, or the number without a mask.
struct TDateField {
  bool masked = true;
  QString text;
};
TDateField DateFieldOfJulianDay(double jd);

// The classic edit mask of a date field.
QString DateFieldMask();

// A date field read back.  With a mask the text must be a date; the result
// is its local midnight (UT Julian day).  Without a mask the text is a
// number, the result that number - utc/24 (always valid).  When invalid,
// `error` holds "<label without ':'> \"<text>\" записана неправильно!".
struct TDateFieldValue {
  bool valid = false;
  double jd = 0;
  QString error;
};
TDateFieldValue ReadDateField(const QString& label, const QString& text, bool masked, double utc);

// Julian day (UT) of the local midnight that starts the date.
double LocalMidnight(int year, int month, int day, double utc);

// The day number of a local date whose local midnight is `midnightJd`:
// midnightJd + utc/24 (which ends in .5) rounded up.
int DayNumberOfMidnight(double midnightJd, double utc);

// --- Animation --------------------------------------------------------------

// The signed step of one tick in days: step hours (/24) or days, negated
// when running backwards.
double AnimationTimeStep(double step, bool hours, bool reverse);

struct TAnimationInput {
  QString dateText;
  bool dateMasked = true;
  QString stepText = QStringLiteral("1");
  bool hours = true;
  bool reverse = false;
  QString intervalText = QStringLiteral("400");
  QString followed;  // empty: no body followed
};

// The animation's start: the moment (local midnight of the date), the step,
// the timer interval and the followed body.  Invalid with `error` set for an
// unreadable date or an interval of 0 ms or less; nothing is to be changed
// then.
struct TAnimationStart {
  bool valid = false;
  QString error;
  double startJd = 0;
  double timeStep = 0;
  int intervalMs = 0;
  QString followed;
};
TAnimationStart ReadAnimationInput(const TAnimationInput& in, double utc);

// --- Path among the stars ---------------------------------------------------

struct TPathInput {
  QString firstText;
  bool firstMasked = true;
  QString lastText;
  bool lastMasked = true;
  bool dates = false;
  QString bodyName;
};

// A checked request for a path.  Invalid with `error` set for an unreadable
// date, a last date not after the first, or an unknown body.
struct TPathRequest {
  bool valid = false;
  QString error;
  TBody body = obSun;
  int firstDay = 0, lastDay = 0;
  bool dates = false;
};
TPathRequest ReadPathInput(const TPathInput& in, double utc);

// One moment of a path: the day number, the hour within it (0 except for the
// Moon's hourly samples) and the moment itself (UT).
struct TPathMoment {
  int day = 0;
  int hour = 0;
  double jd = 0;
};

// Samples per day: 24 for the Moon, 1 for every other body.
int PathSamplesPerDay(TBody body);
// The moments of a path from firstDay to lastDay inclusive.
std::vector<TPathMoment> PathMoments(TBody body, int firstDay, int lastDay, double utc);

// One computed sample: heliocentric ecliptic longitude (radians) and distance
// (au), geocentric (or topocentric) right ascension and declination
// (radians).
struct TPathSample {
  TPathMoment moment;
  double helioLon = 0, helioR = 0;
  double ra = 0, dec = 0;
};

// The path shown on the map: its request, its computed samples (kept between
// redraws, so that only a change of the options, the place or the path
// computes anew) and the projected points of the last view.
class TSkyPath {
 public:
  // A new path replaces the old one.
  void Set(const TPathRequest& request, double utc);
  void Clear();
  bool IsSet() const { return m_set; }
  const TPathRequest& Request() const { return m_request; }

  // Computes the samples not yet computed, with the options and the place
  // given.  `overtaken` is asked after each sample's computation (which may
  // let window messages through); when it says true the computation stops
  // and false is returned: what was computed is kept.
  bool Compute(const TAstroTr& options, double lat, double lon, const std::function<bool()>& overtaken);
  bool Complete() const { return m_set && m_computed == m_samples.size(); }
  const std::vector<TPathSample>& Samples() const { return m_samples; }

  // Draws the computed path over the picture in the frame's view: the line
  // through the samples, and with the date option the dots and date marks.
  void Draw(QImage& picture, const TMapFrame& f);

 private:
  struct TPoint {
    QPoint p;
    bool visible = false;
  };
  void Project(const TMapFrame& f);

  bool m_set = false;
  TPathRequest m_request;
  double m_utc = 0;
  std::vector<TPathSample> m_samples;
  size_t m_computed = 0;
  unsigned m_generation = 0;
  // What the computed samples depend on.
  TAstroTr m_options;
  double m_lat = 0, m_lon = 0;
  // The projected points and the view they belong to.
  std::vector<TPoint> m_points;
  bool m_projected = false;
  TMapFrame m_projectedFrame;
};

// The path the map shows while TrailOn is set.
TSkyPath& MapPath();

// The path drawn by a redraw with draw epoch e: nothing unless TrailOn;
// computes what is still missing with the main window's options and place,
// then draws.  False when a newer redraw started meanwhile.
bool SledVis(TSkyPath& path, QImage& picture, const TMapFrame& f, unsigned char e);
