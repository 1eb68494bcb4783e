#include "theories/service/compute_object_coordinates.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/astro_constants.h"
#include "core/calendar.h"
#include "core/delta_t.h"
#include "core/horizon.h"
#include "core/precession.h"
#include "core/topocentric.h"
#include "core/vector_state.h"
#include "theories/service/body_geocentric.h"
#include "theories/service/service_hooks.h"

namespace {

// The status line and the pass of the event loop cost far more than the
// computation; reports call this thousands of times a second, so the
// heartbeat is shown at this pace at most.
constexpr std::chrono::milliseconds kHeartbeatPeriod{50};

std::string DefaultDateTimeText(double jd) {
  const auto d = CalendarFromMjd(jd - kJdMinusMjd);
  const long seconds = std::lround(std::floor(d.Hour * 3600.0 + 1e-6));
  char text[40];
  std::snprintf(text, sizeof text, "%.2d.%.2d.%.4d %.2ld:%.2ld:%.2ld", d.Day, d.Month, d.Year,
                seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
  return text;
}

void Heartbeat(TBody body, double jd) {
  const TServiceHooks& h = ServiceHooks();
  if (h.StatusPanel == nullptr && h.ProcessEvents == nullptr) return;
  using Clock = std::chrono::steady_clock;
  static Clock::time_point last{};
  const Clock::time_point now = Clock::now();
  if (last != Clock::time_point{} && now - last < kHeartbeatPeriod) return;
  last = now;
  if (h.StatusPanel != nullptr) {
    const std::string date = h.DateTimeText != nullptr ? h.DateTimeText(jd) : DefaultDateTimeText(jd);
    h.StatusPanel(9, "Вычисление координат объекта " + BodyName(body) + ", " + date);
  }
  if (h.ProcessEvents != nullptr) h.ProcessEvents();
}

bool IsLeapGregorian(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

double EquinoxTargetJd(const std::string& equinox, double jdE) {
  if (equinox == "Now") return jdE;
  const TServiceHooks& h = ServiceHooks();
  const double y = h.ReadNumber != nullptr ? h.ReadNumber(equinox) : ReadTableNumber(equinox);
  const double utc = h.UtcHours != nullptr ? h.UtcHours() : 0.0;
  TLocalDateTime local;  // 1 January 2000, 0 h
  // The year and its fraction as a civil date-time of the (proleptic
  // Gregorian) civil calendar; 1 January of Y and of Y + 1 must both exist.
  if (std::isfinite(y) && y >= 1.0 && y < 9999.0) {
    const int Y = static_cast<int>(y);
    const int yearDays = IsLeapGregorian(Y) ? 366 : 365;
    double days = (y - Y) * yearDays;
    const long ms = std::lround(std::floor((days - std::floor(days)) * 86400000.0 + 0.5));
    int dayOfYear = static_cast<int>(std::floor(days));
    local.Year = Y;
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 0;
    while (month < 11) {
      const int len = kMonthDays[month] + (month == 1 && IsLeapGregorian(Y) ? 1 : 0);
      if (dayOfYear < len) break;
      dayOfYear -= len;
      ++month;
    }
    local.Month = month + 1;
    local.Day = dayOfYear + 1;
    // A fraction that rounds up to midnight is counted on by the calendar.
    local.Hour = static_cast<int>(ms / 3600000);
    local.Minute = static_cast<int>(ms / 60000 % 60);
    local.Second = static_cast<int>(ms / 1000 % 60);
    local.Millisecond = static_cast<int>(ms % 1000);
  }
  return JulianDayFromLocal(utc, local);
}

void ComputeObjectCoordinates(const TAstroTr& options, TBody body, double lat, double lon,
                              double deltaT, double jd, double jdHorizon, TVector3& helio,
                              TVector3& geo, TVector3& horizon) {
  Heartbeat(body, jd);
  ClearUpperVectorState();  // after the window's event loop, if the heartbeat ran it
  const double mjdHorizon = jdHorizon - kJdMinusMjd;
  const double jdE = jd + deltaT / 86400.0;

  const int n = PlanetNumber(body);
  TAstroTr o = options;
  if (o.TheoryPlanet == tpVSOP87 && n == 9) o.TheoryPlanet = tpPluto95;
  const bool equinoxNow = o.Equinox == "Now";

  double frameJd = jdE;
  helio = TVector3{};
  if (body == obMoon) {
    MoonGeocentric(o.TheoryMoon, o.Nut, o.Light, jdE, geo, frameJd);
  } else {
    BodyGeocentric(o.TheoryPlanet, equinoxNow ? 'C' : 'A', o.Nut, o.Light, jdE, n, 3, geo, helio,
                   frameJd, o.TheoryMoon);
  }

  const double target = EquinoxTargetJd(o.Equinox, jdE);
  if (std::fabs(target - frameJd) > 1.0) {
    helio = PrecessVector(helio, psEcliptic, frameJd, target);
    geo = PrecessVector(geo, psEquatorial, frameJd, target);
  }

  // With nutation the place is referred to the true equinox: the Earth's
  // rotation is then counted from it, by the apparent sidereal time.
  const bool trueEquinox = o.Nut;
  if (o.Parallax) {
    // The Earth turns by UT, not by ET.
    const double mjd = jd - kJdMinusMjd;
    if (body == obMoon) {
      geo = Topocentric(geo, lat, lon, mjd, trueEquinox);
    } else {
      geo = VecDivide(Topocentric(VecScale(geo, kAuKm), lat, lon, mjd, trueEquinox), kAuKm);
    }
  }

  const THorizontal hz = HorizonFromEquatorial(lat, lon, geo.theta, geo.phi, mjdHorizon, trueEquinox);
  horizon = VecFromPolar({hz.Az, hz.Alt, geo.r});
}
