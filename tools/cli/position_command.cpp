#include "position_command.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <numbers>
#include <string>

#include "cli_options.h"
#include "cli_theories.h"
#include "report_cli_common.h"
#include "core/bodies.h"
#include "core/delta_t.h"
#include "theories/service/compute_object_coordinates.h"
#include "theories/service/fitted_years.h"

const char* const kPositionUsage =
    "nocturnia-cli position --body NAME --jd JD_UT\n"
    "    [--planet-theory mp|vsop87|vsop2010|vsop2013] [--moon-theory mp|elp82b]\n"
    "    [--equinox now|YEAR] [--light 0|1] [--nutation 0|1] [--parallax 0|1]\n"
    "    [--lat DEG] [--lon DEG_EAST] [--utc HOURS] [--delta-t SECONDS|auto]\n"
    "    [--program-folder DIR]\n"
    "    [--theory-folder vsop87|vsop2010|vsop2013|elp82b=DIR ...] [--fast 0|1]\n"
    "  NAME: a Russian name of the body table (\"Солнце\", \"Луна\", ...) or\n"
    "    sun, moon, mercury, venus, earth, mars, jupiter, saturn, uranus,\n"
    "    neptune, pluto, civil-twilight, nautical-twilight, astronomical-twilight.\n"
    "  Defaults are the program's: theories mp, equinox now, light, nutation and\n"
    "    parallax on, latitude 45, UTC the system's standard offset, longitude\n"
    "    (UTC - 1) * 15, delta-t auto (the table \"DeltaT.dat\" of the program\n"
    "    folder; 0 without it).\n";


int RunPositionCommand(const std::vector<std::string>& args) {
  std::vector<std::string> names = {"body", "jd", "lat", "lon", "utc", "delta-t"};
  for (const std::string& n : TheoryOptionNames()) names.push_back(n);
  const TCliOptions opt(args, names);
  TBody body = obSun;
  const std::string bodyName = opt.Required("body");
  if (!CliBodyFromName(bodyName, body)) throw TUsageError("unknown body '" + bodyName + "'");
  const double jd = opt.RequiredNumber("jd");
  const TAstroTr o = ParseTheoryOptions(opt);

  const double utc = opt.Number("utc", CliStandardUtcHours());
  if (std::fabs(utc) > 24.0) throw TUsageError("option --utc: a zone beyond ±24 hours");
  const double latDeg = opt.Number("lat", 45.0);
  const double lonDeg = opt.Number("lon", (utc - 1.0) * 15.0);
  if (std::fabs(latDeg) > 90.0) throw TUsageError("option --lat: latitude beyond ±90°");
  if (std::fabs(lonDeg) > 360.0) throw TUsageError("option --lon: longitude beyond ±360°");

  const QString folder = CliProgramFolder(opt);
  const std::string dt = opt.Text("delta-t").value_or("auto");
  double deltaT = 0.0;
  if (dt == "auto") {
    LoadCliDeltaT(folder);
    deltaT = DeltaTAt(jd);
  } else {
    const auto v = ParseNumber(dt);
    if (!v) throw TUsageError("option --delta-t: '" + dt + "' is neither auto nor a number of seconds");
    deltaT = *v;
    if (std::fabs(deltaT) > 1e10) throw TUsageError("option --delta-t: beyond ±1e10 seconds");
  }

  if (!PrepareCliService(opt, o, folder, utc, body != obMoon, body == obMoon)) return 1;
  TVector3 helio, geo, horizon;
  ComputeObjectCoordinates(o, body, latDeg / kCliDeg, lonDeg / kCliDeg, deltaT, jd, jd, helio, geo, horizon);
  if (!CheckCliTheoryError()) return 1;
  // So far from the theories' epochs that the series no longer give a
  // number: say so rather than print "nan".
  for (const TVector3* v : {&helio, &geo, &horizon}) {
    if (!std::isfinite(v->x) || !std::isfinite(v->y) || !std::isfinite(v->z) || !std::isfinite(v->r) ||
        !std::isfinite(v->phi) || !std::isfinite(v->theta)) {
      std::cerr << "nocturnia-cli position: no finite position at JD " << JsonNumber(jd)
                << " (too far from the theories' epochs)\n";
      return 1;
    }
  }

  std::string out = "{\"body\": \"" + std::string(CliBodyAlias(body)) + "\"";
  out += ", \"jd\": " + JsonNumber(jd) + ", \"delta_t\": " + JsonNumber(deltaT);
  // Far outside the fitted years the numbers are finite but meaningless.
  const TTheorySpan span = TheorySpanOf(o.TheoryPlanet, o.TheoryMoon, body);
  if (!span.Contains(jd)) {
    const std::string warning = "the moment lies outside the years " + std::to_string(span.FirstYear) + ".." +
                                (span.FirstYear < 0 ? "+" : "") + std::to_string(span.EndYear) + " the theory " +
                                span.Theory + " was fitted over for " + CliBodyAlias(body) +
                                "; the position is an extrapolation";
    std::cerr << "nocturnia-cli position: warning: " << warning << "\n";
    out += ", \"warning\": \"" + std::string(warning) + "\"";
  }
  out += ", \"helio\": {\"lon_deg\": " + JsonNumber(helio.phi * kCliDeg) + ", \"lat_deg\": " +
         JsonNumber(helio.theta * kCliDeg) + ", \"r\": " + JsonNumber(helio.r) + ", \"x\": " + JsonNumber(helio.x) +
         ", \"y\": " + JsonNumber(helio.y) + ", \"z\": " + JsonNumber(helio.z) + "}";
  out += ", \"geo\": {\"ra_deg\": " + JsonNumber(geo.phi * kCliDeg) + ", \"dec_deg\": " + JsonNumber(geo.theta * kCliDeg) +
         ", \"r\": " + JsonNumber(geo.r) + ", \"x\": " + JsonNumber(geo.x) + ", \"y\": " + JsonNumber(geo.y) +
         ", \"z\": " + JsonNumber(geo.z) + "}";
  out += ", \"horizon\": {\"az_deg\": " + JsonNumber(horizon.phi * kCliDeg) + ", \"alt_deg\": " +
         JsonNumber(horizon.theta * kCliDeg) + ", \"r\": " + JsonNumber(horizon.r) + "}}";
  std::cout << out << "\n";
  return 0;
}
