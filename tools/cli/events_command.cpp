#include "events_command.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>

#include "cli_options.h"
#include "common/text_dates.h"
#include "report_cli_common.h"
#include "theories/events/body_daily_events.h"

const char* const kEventsUsage =
    "nocturnia-cli events --body NAME --date DD.MM.YYYY --lat DEG --lon DEG_EAST --utc HOURS\n"
    "    [--ra DEG --dec DEG]  (with --body star)\n"
    "    [--planet-theory mp|vsop87|vsop2010|vsop2013] [--moon-theory mp|elp82b]\n"
    "    [--equinox now|YEAR] [--light 0|1] [--nutation 0|1] [--parallax 0|1]\n"
    "    [--program-folder DIR]\n"
    "    [--theory-folder vsop87|vsop2010|vsop2013|elp82b=DIR ...] [--fast 0|1]\n"
    "  Times are fractions of the local day; a missing rise or set is 2 (above\n"
    "    the horizon all day) or -2 (below it), a missing transit or extremum -2.\n"
    "  Altitudes are degrees (topocentric, no refraction), 0 for a missing event.\n";


int RunEventsCommand(const std::vector<std::string>& args) {
  std::vector<std::string> known = {"body", "date", "lat", "lon", "utc", "ra", "dec"};
  for (const std::string& n : TheoryOptionNames()) known.push_back(n);
  const TCliOptions opt(args, known);
  const TAstroTr options = ParseTheoryOptions(opt);

  const std::string name = opt.Required("body");
  TBody body = obSun;
  double ra = 0, dec = 0;
  if (name == "star") {
    body = obStar;
    ra = opt.RequiredNumber("ra");
    dec = opt.RequiredNumber("dec");
    if (std::fabs(dec) > 90) throw TUsageError("option --dec: declination beyond ±90°");
  } else {
    if (opt.Has("ra") || opt.Has("dec")) throw TUsageError("--ra and --dec belong to --body star");
    if (!CliBodyFromName(name, body)) throw TUsageError("unknown body '" + name + "'");
    if (body == obEarth) throw TUsageError("the Earth has no rising and setting");
  }
  const TParsedDate date = ParseDateText(QString::fromStdString(opt.Required("date")).trimmed());
  if (!date.Valid) throw TUsageError("option --date: not a date DD.MM.YYYY of the calendar");
  const double lat = opt.RequiredNumber("lat");
  const double lon = opt.RequiredNumber("lon");
  const double utc = opt.RequiredNumber("utc");
  if (std::fabs(lat) > 90) throw TUsageError("option --lat: latitude beyond ±90°");
  if (std::fabs(lon) > 360) throw TUsageError("option --lon: longitude beyond ±360°");
  if (std::fabs(utc) > 24) throw TUsageError("option --utc: a zone beyond ±24 hours");

  const QString folder = CliProgramFolder(opt);
  const bool moon = body == obMoon;
  // The search runs on UT and asks the theories for ET.
  LoadCliDeltaT(folder);
  if (!PrepareCliService(opt, options, folder, utc, !moon && body != obStar, moon)) return 1;
  const double jd0 = JulianDayFromCalendar(date.Year, date.Month, date.Day, 0.0) - utc / 24;
  const TDailyEvents e = DailyEventsOfBody(options, body, dec / kCliDeg, ra / kCliDeg, lat / kCliDeg, lon / kCliDeg, jd0);
  if (!CheckCliTheoryError()) return 1;

  struct TKey {
    const char* key;
    double value;
    bool angle;
  };
  const TKey keys[] = {
      {"rise", e.Rise, false},
      {"transit", e.UpperTransit, false},
      {"set", e.Set, false},
      {"lower_transit", e.LowerTransit, false},
      {"max_time", e.MaxTime, false},
      {"min_time", e.MinTime, false},
      {"rise2", e.Rise2, false},
      {"transit2", e.UpperTransit2, false},
      {"set2", e.Set2, false},
      {"lower_transit2", e.LowerTransit2, false},
      {"max_time2", e.MaxTime2, false},
      {"min_time2", e.MinTime2, false},
      {"transit_alt", e.UpperTransitAlt, true},
      {"lower_transit_alt", e.LowerTransitAlt, true},
      {"transit2_alt", e.UpperTransit2Alt, true},
      {"lower_transit2_alt", e.LowerTransit2Alt, true},
      {"max_alt", e.MaxAlt, true},
      {"min_alt", e.MinAlt, true},
      {"max2_alt", e.MaxAlt2, true},
      {"min2_alt", e.MinAlt2, true},
  };
  std::string out = "{";
  bool first = true;
  for (const TKey& k : keys) {
    if (!first) out += ", ";
    first = false;
    // Appended piece by piece: GCC 12 at -O3 takes `"..." + std::string(...)`
    // for an overlapping copy (a false -Wrestrict).
    out.append(1, '"').append(k.key).append("\": ").append(JsonNumber(k.angle ? k.value * kCliDeg : k.value));
  }
  out += "}";
  std::cout << out << "\n";
  return 0;
}
