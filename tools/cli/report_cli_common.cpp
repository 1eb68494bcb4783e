#include "report_cli_common.h"

#include <QDateTime>
#include <QTimeZone>

#include <charconv>

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <iostream>

#include "catalogs/catalogue_check.h"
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

// A catalogue of the program folder; a note on stderr when it is not there,
// one when it is refused (not a file, too large, unreadable: then also the
// consequence) or has damaged lines (skipped).
TStringList LoadCliCatalogue(const QString& folder, TCatalogueKind kind, const QString& name,
                             const char* consequence) {
  TStringList lines;
  const QString path = folder + u'/' + name;
  if (!QFileInfo::exists(path)) {
    std::cerr << "nocturnia-cli: no \"" << name.toStdString() << "\" in the program folder "
              << QDir::toNativeSeparators(folder).toStdString() << ": " << consequence << "\n";
    return lines;
  }
  const QString problem = LoadCheckedCatalogue(kind, path, lines);
  if (!problem.isEmpty()) {
    std::cerr << "nocturnia-cli: " << CliMessageText(problem.toStdString());
    if (lines.isEmpty()) std::cerr << ": " << consequence;
    std::cerr << "\n";
  }
  return lines;
}

}  // namespace

void LoadCliDeltaT(const QString& folder) {
  const TStringList lines =
      LoadCliCatalogue(folder, TCatalogueKind::DeltaT, QStringLiteral("DeltaT.dat"), "ΔT is taken as 0 s");
  std::vector<std::string> rows;
  const QStringList usable = UsableDeltaTLines(lines);
  rows.reserve(usable.size());
  for (const QString& l : usable) rows.push_back(l.toStdString());
  SetDeltaTLines(std::move(rows));
}

QStringList LoadCliStarLines(const QString& folder) {
  return LoadCliCatalogue(folder, TCatalogueKind::Stars, QStringLiteral("Звезды.txt"), "no star is known by name");
}

std::string JsonNumber(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string CliMessageText(const std::string& text) {
  // The window's question after a theory error has no answer here.
  std::string t = text;
  const std::string question = "\r\n\r\nВы хотите выйти из программы?";
  for (std::size_t at; (at = t.find(question)) != std::string::npos;) t.erase(at, question.size());
  // Line breaks as on a terminal; bytes that are no UTF-8 text or are control
  // characters (from a damaged file quoted in a message) as \xNN.
  std::string out;
  const QByteArray bytes = QByteArray::fromStdString(t);
  static const char kHex[] = "0123456789ABCDEF";
  for (qsizetype i = 0; i < bytes.size();) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length > 1) {
      if (i + length > bytes.size()) length = 0;
      for (int k = 1; k < length && length != 0; ++k)
        if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 2) length = 0;
      if (length != 0) {
        const QList<uint> code = QString::fromUtf8(bytes.mid(i, length)).toUcs4();
        if (code.size() != 1 || !QChar::isPrint(static_cast<char32_t>(code[0]))) length = 0;
      }
    }
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      ++i;
    } else if (c == '\n' || c == '\t' || (length == 1 && c >= 0x20 && c != 0x7F)) {
      out += static_cast<char>(c);
      ++i;
    } else if (length > 1) {
      out.append(bytes.constData() + i, static_cast<std::size_t>(length));
      i += length;
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      ++i;
    }
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

bool CheckCliTheoryError() {
  if (ErrorText.empty()) return true;
  std::cerr << "nocturnia-cli: " << CliMessageText(ErrorText) << "\n";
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
  std::cout.write(out.constData(), out.size());
  std::cout.flush();
}
