#include "report_cli_common.h"

#include <QDateTime>
#include <QTimeZone>

#include <charconv>

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <iostream>

#include "cli_theories.h"
#include "common/list_files.h"
#include "common/program_files.h"
#include "core/delta_t.h"
#include "theories/service/load_theories.h"
#include "theories/service/service_hooks.h"
#include "theories/service/theory_slots.h"
#include "theories/theory_errors.h"

namespace {

const char* const kAliases[kNamedBodyCount] = {
    "sun",     "moon",   "mercury", "venus",   "earth",          "mars",
    "jupiter", "saturn", "uranus",  "neptune", "pluto",          "civil-twilight",
    "nautical-twilight", "astronomical-twilight"};

double g_cliUtc = 0.0;

}  // namespace

const char* const kTheoryOptionsUsage =
    "    [--planet-theory mp|vsop87|vsop2010|vsop2013] [--moon-theory mp|elp82b]\n"
    "    [--equinox now|YEAR] [--light 0|1] [--nutation 0|1] [--parallax 0|1]\n"
    "    [--program-folder DIR]\n"
    "    [--theory-folder vsop87|vsop2010|vsop2013|elp82b=DIR ...] [--fast 0|1]\n";

std::vector<std::string> TheoryOptionNames() {
  std::vector<std::string> names = {"planet-theory", "moon-theory", "equinox", "light",
                                    "nutation",      "parallax",    "program-folder"};
  for (const std::string& n : TheoryFileOptionNames()) names.push_back(n);
  return names;
}

TAstroTr ParseTheoryOptions(const TCliOptions& opt) {
  TAstroTr o;
  const std::string planet = opt.Text("planet-theory").value_or("mp");
  if (planet == "mp") o.TheoryPlanet = tpMP;
  else if (planet == "vsop87") o.TheoryPlanet = tpVSOP87;
  else if (planet == "vsop2010") o.TheoryPlanet = tpVSOP2010;
  else if (planet == "vsop2013") o.TheoryPlanet = tpVSOP2013;
  else throw TUsageError("unknown planetary theory '" + planet + "' (mp, vsop87, vsop2010, vsop2013)");
  const std::string moon = opt.Text("moon-theory").value_or("mp");
  if (moon == "mp") o.TheoryMoon = tmMP;
  else if (moon == "elp82b") o.TheoryMoon = tmELP82B;
  else throw TUsageError("unknown lunar theory '" + moon + "' (mp, elp82b)");
  const std::string equinox = opt.Text("equinox").value_or("now");
  if (equinox == "now" || equinox == "Now") o.Equinox = "Now";
  else if (ParseNumber(equinox)) o.Equinox = equinox;
  else throw TUsageError("option --equinox: '" + equinox + "' is neither now nor a year");
  o.Light = opt.Flag("light", true);
  o.Nut = opt.Flag("nutation", true);
  o.Parallax = opt.Flag("parallax", true);
  return o;
}

bool CliBodyFromName(const std::string& name, TBody& body) {
  for (int i = 0; i < kNamedBodyCount; ++i)
    if (name == kAliases[i]) {
      body = static_cast<TBody>(i);
      return true;
    }
  int planet = 0;
  return BodyFromName(name, body, planet);
}

const char* CliBodyAlias(TBody body) { return kAliases[body < kNamedBodyCount ? body : 0]; }

double CliStandardUtcHours() {
  const QTimeZone zone = QTimeZone::systemTimeZone();
  return zone.standardTimeOffset(QDateTime::currentDateTimeUtc()) / 3600.0;
}

QString CliProgramFolder(const TCliOptions& opt) {
  return SetUpProgramFolder(QString::fromStdString(opt.Text("program-folder").value_or("")));
}

namespace {

// A catalogue of the program folder; a note on stderr when it is not there.
TStringList LoadCliCatalogue(const QString& folder, const QString& name, const char* consequence) {
  TStringList lines;
  const QString path = folder + u'/' + name;
  if (!QFileInfo::exists(path)) {
    std::cerr << "nocturnia-cli: no \"" << name.toStdString() << "\" in the program folder "
              << QDir::toNativeSeparators(folder).toStdString() << ": " << consequence << "\n";
    return lines;
  }
  LoadListFile(lines, path);
  return lines;
}

}  // namespace

void LoadCliDeltaT(const QString& folder) {
  const TStringList lines = LoadCliCatalogue(folder, QStringLiteral("DeltaT.dat"), "ΔT is taken as 0 s");
  std::vector<std::string> rows;
  rows.reserve(lines.size());
  for (const QString& l : lines) rows.push_back(l.toStdString());
  SetDeltaTLines(std::move(rows));
}

QStringList LoadCliStarLines(const QString& folder) {
  return LoadCliCatalogue(folder, QStringLiteral("Звезды.txt"), "no star is known by name");
}

std::string JsonNumber(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

bool CheckCliTheoryError() {
  if (ErrorText.empty()) return true;
  std::string text = ErrorText;
  for (char& c : text)
    if (c == '\r') c = ' ';
  std::cerr << "nocturnia-cli: " << text << "\n";
  return false;
}

bool PrepareCliService(const TCliOptions& opt, const TAstroTr& o, const QString& folder, double utcHours,
                       bool planets, bool moon) {
  if (moon && !MoonTheoryJoined(o.TheoryMoon))
    throw TUsageError("the lunar theory is not built into this program");
  if (planets && !PlanetTheoryJoined(o.TheoryPlanet))
    throw TUsageError("the planetary theory is not built into this program");
  g_cliUtc = utcHours;
  TServiceHooks hooks;
  hooks.ProgramFolder = folder.toStdString();
  hooks.UtcHours = [] { return g_cliUtc; };
  SetServiceHooks(hooks);
  LoadedTheories = o;
  LoadTheories();
  if (ErrorText.empty()) ApplyTheoryFileOptions(opt, o);
  return CheckCliTheoryError();
}

void PrintReportLines(const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) {
    QString l = line;
    l.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out += l.toUtf8();
    out += '\n';
  }
  std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
  std::fflush(stdout);
}
