#include "position_command.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>
#include <QTimeZone>
#include <QDateTime>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <numbers>
#include <string>

#include "cli_options.h"
#include "cli_theories.h"
#include "common/list_files.h"
#include "common/program_files.h"
#include "core/bodies.h"
#include "core/delta_t.h"
#include "theories/service/compute_object_coordinates.h"
#include "theories/service/load_theories.h"
#include "theories/service/service_hooks.h"
#include "theories/service/theory_slots.h"
#include "theories/theory_errors.h"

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

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

const char* const kEnglishNames[kNamedBodyCount] = {
    "sun",    "moon",   "mercury", "venus",          "earth",             "mars",
    "jupiter", "saturn", "uranus",  "neptune",        "pluto",             "civil-twilight",
    "nautical-twilight", "astronomical-twilight"};

TBody ParseBody(const std::string& name) {
  for (int i = 0; i < kNamedBodyCount; ++i)
    if (name == kEnglishNames[i]) return static_cast<TBody>(i);
  TBody b = obSun;
  int planet = 0;
  if (BodyFromName(name, b, planet)) return b;
  throw TUsageError("unknown body '" + name + "'");
}

TTheoryPlanet ParsePlanetTheory(const std::string& s) {
  if (s == "mp") return tpMP;
  if (s == "vsop87") return tpVSOP87;
  if (s == "vsop2010") return tpVSOP2010;
  if (s == "vsop2013") return tpVSOP2013;
  throw TUsageError("unknown planetary theory '" + s + "' (mp, vsop87, vsop2010, vsop2013)");
}

TTheoryMoon ParseMoonTheory(const std::string& s) {
  if (s == "mp") return tmMP;
  if (s == "elp82b") return tmELP82B;
  throw TUsageError("unknown lunar theory '" + s + "' (mp, elp82b)");
}

// The operating system's standard offset from UT in hours, daylight saving
// left out, as the program's "UTC" default.
double SystemStandardUtcHours() {
  const QTimeZone zone = QTimeZone::systemTimeZone();
  return zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) / 3600.0;
}

double g_utc = 0.0;

std::string Number(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Reads "DeltaT.dat" of the program folder into the table of Delta T; an
// absent file leaves the table empty (Delta T 0), as in the program.
void LoadDeltaTTable(const QString& folder) {
  TStringList lines;
  LoadListFile(lines, folder + QStringLiteral("/DeltaT.dat"));
  std::vector<std::string> rows;
  rows.reserve(lines.size());
  for (const QString& l : lines) rows.push_back(l.toStdString());
  SetDeltaTLines(std::move(rows));
}

}  // namespace

int RunPositionCommand(const std::vector<std::string>& args) {
  const TCliOptions opt(args, {"body", "jd", "planet-theory", "moon-theory", "equinox", "light",
                               "nutation", "parallax", "lat", "lon", "utc", "delta-t",
                               "program-folder", "theory-folder*", "fast"});
  const TBody body = ParseBody(opt.Required("body"));
  const double jd = opt.RequiredNumber("jd");

  TAstroTr o;
  o.TheoryPlanet = ParsePlanetTheory(opt.Text("planet-theory").value_or("mp"));
  o.TheoryMoon = ParseMoonTheory(opt.Text("moon-theory").value_or("mp"));
  const std::string equinox = opt.Text("equinox").value_or("now");
  if (equinox == "now" || equinox == "Now") {
    o.Equinox = "Now";
  } else if (ParseNumber(equinox)) {
    o.Equinox = equinox;
  } else {
    throw TUsageError("option --equinox: '" + equinox + "' is neither now nor a year");
  }
  o.Light = opt.Flag("light", true);
  o.Nut = opt.Flag("nutation", true);
  o.Parallax = opt.Flag("parallax", true);

  g_utc = opt.Number("utc", SystemStandardUtcHours());
  const double latDeg = opt.Number("lat", 45.0);
  const double lonDeg = opt.Number("lon", (g_utc - 1.0) * 15.0);
  if (std::fabs(latDeg) > 90.0) throw TUsageError("option --lat: latitude beyond ±90°");

  // The theories this body actually uses must be built in.
  if (body == obMoon) {
    if (!MoonTheoryJoined(o.TheoryMoon))
      throw TUsageError("the lunar theory '" + *opt.Text("moon-theory") + "' is not built into this program");
  } else {
    if (!PlanetTheoryJoined(o.TheoryPlanet))
      throw TUsageError("the planetary theory '" + *opt.Text("planet-theory") +
                        "' is not built into this program");
    if (o.TheoryPlanet == tpVSOP87 && body == obPluto && !PlanetTheoryJoined(tpPluto95))
      throw TUsageError("Pluto under VSOP87 needs Pluto95, which is not built into this program");
  }

  const QString folder = ChooseProgramFolder(
      QString::fromStdString(opt.Text("program-folder").value_or("")),
      qEnvironmentVariable("NOCTURNIA_PROGRAM_FOLDER"), QCoreApplication::applicationDirPath(),
      QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));

  const std::string dt = opt.Text("delta-t").value_or("auto");
  double deltaT = 0.0;
  if (dt == "auto") {
    LoadDeltaTTable(folder);
    deltaT = DeltaTAt(jd);
  } else {
    const auto v = ParseNumber(dt);
    if (!v) throw TUsageError("option --delta-t: '" + dt + "' is neither auto nor a number of seconds");
    deltaT = *v;
  }

  TServiceHooks hooks;
  hooks.ProgramFolder = folder.toStdString();
  hooks.UtcHours = [] { return g_utc; };
  SetServiceHooks(hooks);
  LoadedTheories = o;
  LoadTheories();
  if (ErrorText.empty()) ApplyTheoryFileOptions(opt, o);
  TVector3 helio, geo, horizon;
  if (ErrorText.empty())
    ComputeObjectCoordinates(o, body, latDeg / kDeg, lonDeg / kDeg, deltaT, jd, jd, helio, geo, horizon);
  if (!ErrorText.empty()) {
    std::string text = ErrorText;
    for (char& c : text)
      if (c == '\r') c = ' ';
    std::cerr << "nocturnia-cli: " << text << "\n";
    return 1;
  }

  std::string out = "{\"body\": \"" + std::string(kEnglishNames[body < kNamedBodyCount ? body : 0]) + "\"";
  out += ", \"jd\": " + Number(jd) + ", \"delta_t\": " + Number(deltaT);
  out += ", \"helio\": {\"lon_deg\": " + Number(helio.phi * kDeg) + ", \"lat_deg\": " +
         Number(helio.theta * kDeg) + ", \"r\": " + Number(helio.r) + ", \"x\": " + Number(helio.x) +
         ", \"y\": " + Number(helio.y) + ", \"z\": " + Number(helio.z) + "}";
  out += ", \"geo\": {\"ra_deg\": " + Number(geo.phi * kDeg) + ", \"dec_deg\": " + Number(geo.theta * kDeg) +
         ", \"r\": " + Number(geo.r) + ", \"x\": " + Number(geo.x) + ", \"y\": " + Number(geo.y) +
         ", \"z\": " + Number(geo.z) + "}";
  out += ", \"horizon\": {\"az_deg\": " + Number(horizon.phi * kDeg) + ", \"alt_deg\": " +
         Number(horizon.theta * kDeg) + ", \"r\": " + Number(horizon.r) + "}}";
  std::cout << out << "\n";
  return 0;
}
