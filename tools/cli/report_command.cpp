#include "report_command.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cmath>
#include <iostream>
#include <numbers>
#include <optional>
#include <string>

#include "calculations/calc_input.h"
#include "calculations/moon_phases_report.h"
#include "calculations/report_kinds.h"
#include "calculations/report_objects.h"
#include "calculations/report_sink.h"
#include "calculations/theory_comparison_report.h"
#include "cli_options.h"
#include "common/text_angles.h"
#include "common/text_dates.h"
#include "common/text_messages.h"
#include "common/text_numbers.h"
#include "report_cli_common.h"

const char* const kReportUsage =
    "nocturnia-cli report rise-set|coordinates|coordinates-span|moon-phases|perihelion|\n"
    "                     declination|elongation|elongation-span|configurations\n"
    "    --lat DEG --lon DEG_EAST --utc HOURS --start \"DD.MM.YYYY[ HH:MM:SS]\"\n"
    "    [--end \"DD.MM.YYYY[ HH:MM:SS]\"] [--delta-t SECONDS|auto] [--weekday 0|1]\n"
    "    [--max-seconds S]  (a report stepping over the span and estimated, after\n"
    "    its first 5 s, to run longer stops there, its lines saying so, exit status 1;\n"
    "    default 60)\n"
    "    [--format text|csv]  (csv: a header row, one event or step per row, ISO 8601\n"
    "    local times with the zone offset, angles in decimal degrees, distances in\n"
    "    the chosen au/km; rise-set, coordinates-span, moon-phases, perihelion,\n"
    "    declination, elongation-span, configurations)\n"
    "  rise-set:          --object NAME [--mode culmination|maxmin]\n"
    "  coordinates:       [--mode culmination|maxmin]  (at the start moment)\n"
    "  coordinates-span:  --object NAME [--helio COLS] [--geo COLS] [--hor COLS]\n"
    "                     [--brackets 0|1] [--step-days N] [--step-time HH:MM:SS]\n"
    "                     [--rad 0..15] [--ae 0..15] [--km 0..15]\n"
    "    COLS: none, or a comma list of phi,a1,theta,a2,r,a3,x,a4,y,a5,z,a6\n"
    "    (default: --geo phi,theta,r and no other columns)\n"
    "  moon-phases:       [--phases new,first,full,last]\n"
    "  perihelion:        --object NAME [--in-au 0|1] [--in-km 0|1] [--brackets 0|1]\n"
    "                     [--eccentricity 0|1] [--mean-distance 0|1] [--ae 0..15] [--km 0..15]\n"
    "                     (defaults: au, no km, brackets, both columns, --ae 14 --km 9)\n"
    "  declination:       --object NAME\n"
    "  elongation:        (at the start moment)\n"
    "  elongation-span:   --object NAME [--step \"D HH:MM:SS\"] [--columns COLS]\n"
    "    COLS: a comma list of elongation,phase-angle,phase,longitude-difference\n"
    "    (default: all four; the step defaults to one day, at least one second)\n"
    "  configurations:    [--apparent 0|1]  (Mercury .. Pluto over the span; 1: by apparent\n"
    "                     geocentric places with light time and aberration, as the almanacs\n"
    "                     give them; default 0: by the geometric heliocentric positions)\n"
    "  theory-comparison: --object NAME|all --jd JD [--utc HOURS] [--weekday 0|1]\n"
    "                     [--program-folder DIR] [--theory-folder vsop87|vsop2010|vsop2013|elp82b=DIR ...]\n"
    "                     (every theory's raw result at the Julian day JD; folders from the\n"
    "                     program folder's theory settings unless given)\n"
    "  NAME: a name of the window's list (\"Луна\", a star of \"Звезды.txt\") or an\n"
    "    English body alias (sun, moon, mercury, ..., civil-twilight).\n"
    "  The dates are local (UT + HOURS); --end defaults to --start, a missing time\n"
    "    to 00:00:00.  Numbers and weekdays follow the system's locale, as in the\n"
    "    program's window.\n"
    "  Theory options as for position:\n"
    "    [--planet-theory mp|vsop87|vsop2010|vsop2013] [--moon-theory mp|elp82b]\n"
    "    [--equinox now|YEAR] [--light 0|1] [--nutation 0|1] [--parallax 0|1]\n"
    "    [--program-folder DIR]\n"
    "    [--theory-folder vsop87|vsop2010|vsop2013|elp82b=DIR ...] [--fast 0|1]\n";

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

std::string Utf8(const QString& s) { return s.toStdString(); }

// The window's reading of its fields, with the first message it would show
// turned into a usage error.
TCalcInput ReadWindowInputs(const TCliOptions& opt) {
  const double lat = opt.RequiredNumber("lat");
  const double lon = opt.RequiredNumber("lon");
  const double utc = opt.RequiredNumber("utc");
  if (std::fabs(utc) > 24) throw TUsageError("option --utc: a zone beyond ±24 hours");
  const std::string start = opt.Required("start");
  const std::string end = opt.Text("end").value_or(start);

  TCalcInputTexts t;
  t.Longitude = FormatAngle(lon / kDeg, true, DegreeSigns(), 2, u'0', 3, 180);
  t.Latitude = FormatAngle(lat / kDeg, true, DegreeSigns(), 2, u'0', 2, 180);
  t.TimeZone = FloatToText(utc);
  const auto split = [](const std::string& s, QString& date, QString& time, bool& masked) {
    const QString text = QString::fromStdString(s).trimmed();
    const qsizetype blank = text.indexOf(u' ');
    date = blank < 0 ? text : text.left(blank);
    time = blank < 0 ? QStringLiteral("00:00:00") : text.mid(blank + 1).trimmed();
    // A bare number is a Julian day, as the window shows dates outside its calendar.
    masked = !ParseNumber(date.toStdString()).has_value();
  };
  split(start, t.StartDate, t.StartTime, t.StartDateMasked);
  split(end, t.EndDate, t.EndTime, t.EndDateMasked);

  QString firstMessage;
  const TTextMessageHandler previous = SetTextMessageHandler(
      [&firstMessage](TTextMessageKind, const QString&, const QString& text) {
        if (firstMessage.isEmpty()) firstMessage = text;
      });
  TCalcInput in;
  const bool ok = ReadCalcInput(t, in);
  SetTextMessageHandler(previous);
  if (!ok || !firstMessage.isEmpty()) {
    QString m = firstMessage;
    m.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    throw TUsageError(Utf8(m.isEmpty() ? QStringLiteral("bad input") : m));
  }
  return in;
}

TEventTableMode ParseMode(const TCliOptions& opt) {
  const std::string m = opt.Text("mode").value_or("culmination");
  if (m == "culmination") return etmCulmination;
  if (m == "maxmin") return etmMaxMin;
  throw TUsageError("option --mode: '" + m + "' is neither culmination nor maxmin");
}

unsigned ParsePhases(const TCliOptions& opt) {
  const std::string text = opt.Text("phases").value_or("new,first,full,last");
  unsigned bits = 0;
  for (const QString& w : QString::fromStdString(text).split(u',', Qt::SkipEmptyParts)) {
    const QString p = w.trimmed();
    if (p == u"new") bits |= kPhaseNewMoonBit;
    else if (p == u"first") bits |= kPhaseFirstQuarterBit;
    else if (p == u"full") bits |= kPhaseFullMoonBit;
    else if (p == u"last") bits |= kPhaseLastQuarterBit;
    else throw TUsageError("option --phases: unknown phase '" + Utf8(p) + "' (new, first, full, last)");
  }
  if (bits == 0) throw TUsageError("option --phases: no phase chosen");
  return bits;
}

T17 ParseColumns(const TCliOptions& opt, const std::string& name, const T17& fallback) {
  const auto text = opt.Text(name);
  if (!text) return fallback;
  T17 c;
  if (*text == "none") return c;
  struct TField {
    const char* name;
    bool T17::*flag;
  };
  static const TField kFields[] = {{"phi", &T17::phi}, {"a1", &T17::a1}, {"theta", &T17::theta},
                                   {"a2", &T17::a2},   {"r", &T17::r},   {"a3", &T17::a3},
                                   {"x", &T17::x},     {"a4", &T17::a4}, {"y", &T17::y},
                                   {"a5", &T17::a5},   {"z", &T17::z},   {"a6", &T17::a6}};
  for (const QString& w : QString::fromStdString(*text).split(u',', Qt::SkipEmptyParts)) {
    bool found = false;
    for (const TField& f : kFields)
      if (w.trimmed() == QLatin1String(f.name)) {
        c.*f.flag = true;
        found = true;
      }
    if (!found) throw TUsageError("option --" + name + ": unknown column '" + Utf8(w) + "'");
  }
  return c;
}

std::uint8_t ParseDecimals(const TCliOptions& opt, const std::string& name, int fallback) {
  const double v = opt.Number(name, fallback);
  if (v != std::floor(v) || v < 0 || v > 15) throw TUsageError("option --" + name + ": a whole number 0..15");
  return static_cast<std::uint8_t>(v);
}

TReportObject ParseObject(const TCliOptions& opt, const QStringList& allowed, const QStringList& starLines) {
  const std::string name = opt.Required("object");
  TBody body = obSun;
  QString chosen = QString::fromStdString(name);
  if (CliBodyFromName(name, body)) chosen = QString::fromStdString(BodyName(body));
  TReportObject object;
  if (!allowed.contains(chosen) || !ResolveReportObject(chosen, starLines, object))
    throw TUsageError("option --object: no such object in the report's list: '" + name + "'");
  return object;
}

// "D HH:MM:SS", "D" or "HH:MM:SS": days and a time of day, at least one second.
double ParseStep(const TCliOptions& opt) {
  const QString text = QString::fromStdString(opt.Text("step").value_or("1")).trimmed();
  const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
  double days = 0;
  QString time = QStringLiteral("00:00:00");
  if (words.size() == 2) {
    time = words[1];
  } else if (words.size() == 1 && words[0].contains(u':')) {
    time = words[0];
  } else if (words.size() != 1) {
    throw TUsageError("option --step: not \"D HH:MM:SS\"");
  }
  if (!(words.size() == 1 && words[0].contains(u':'))) {
    const auto d = ParseNumber(words[0].toStdString());
    if (!d) throw TUsageError("option --step: '" + Utf8(words[0]) + "' is not a number of days");
    days = *d;
  }
  const TParsedTime t = ParseTimeText(time);
  if (!t.Valid) throw TUsageError("option --step: '" + Utf8(time) + "' is not a time HH:MM:SS");
  return CoordinateStep(days, t.DayFraction);
}

void ParseElongationColumns(const TCliOptions& opt, TResult20& r) {
  const auto text = opt.Text("columns");
  if (!text) return;
  r.Elong = r.FazaUgol = r.Faza = r.RaznostDolg = false;
  for (const QString& w : QString::fromStdString(*text).split(u',', Qt::SkipEmptyParts)) {
    const QString c = w.trimmed();
    if (c == u"elongation") r.Elong = true;
    else if (c == u"phase-angle") r.FazaUgol = true;
    else if (c == u"phase") r.Faza = true;
    else if (c == u"longitude-difference") r.RaznostDolg = true;
    else throw TUsageError("option --columns: unknown column '" + Utf8(c) + "'");
  }
}

// The theory comparison takes a Julian day instead of the window's span and
// reads the theories' files itself.
int RunTheoryComparison(const std::vector<std::string>& args) {
  const TCliOptions opt(args, {"object", "jd", "utc", "weekday", "program-folder", "theory-folder*"});
  TReportCommon in;
  TReportChoices ch;
  in.Input.StartJD = opt.RequiredNumber("jd");
  // As far as the other reports go: beyond it the date would read
  // "00.00.0000" and the series give no number.
  if (!(std::fabs(in.Input.StartJD) <= kReportJulianDayLimit))
    throw TUsageError("option --jd: beyond the reports' limit of JD -1000000000 .. 1000000000");
  in.Input.TimeZone = opt.Number("utc", 0);
  if (std::fabs(in.Input.TimeZone) > 24) throw TUsageError("option --utc: a zone beyond ±24 hours");
  in.WithWeekday = opt.Flag("weekday", false);
  const std::string object = opt.Required("object");
  if (object == "all") {
    ch.ComparisonObject = kAllObjects;
  } else {
    TBody body = obSun;
    if (!CliBodyFromName(object, body) || body > obPluto)
      throw TUsageError("option --object: '" + object + "' is not a body from the Sun to Pluto or all");
    ch.ComparisonObject = QString::fromStdString(BodyName(body));
  }
  TTheoryFolders& folders = ch.Folders;
  folders = ReadTheoryFolders(CliProgramFolder(opt));
  for (const std::string& spec : opt.All("theory-folder")) {
    const size_t eq = spec.find('=');
    if (eq == std::string::npos || eq + 1 == spec.size())
      throw TUsageError("option --theory-folder: '" + spec + "' is not THEORY=DIR");
    const std::string name = spec.substr(0, eq);
    const QString dir = QString::fromStdString(spec.substr(eq + 1));
    if (name == "vsop87") folders.Vsop87 = dir;
    else if (name == "vsop2010") folders.Vsop2010 = dir;
    else if (name == "vsop2013") folders.Vsop2013 = dir;
    else if (name == "elp82b") folders.Elp82b = dir;
    else throw TUsageError("option --theory-folder: unknown theory '" + name + "' (vsop87, vsop2010, vsop2013, elp82b)");
  }
  in.Input.EndJD = in.Input.StartJD;
  const TReportKind& kind = ReportKind("theory-comparison");
  const QStringList lines = kind.Build(in, ch, TReportSink{}, false).Lines;
  if (!CheckCliTheoryError()) return 1;
  PrintReportLines(FarMomentLines(in.Input, TAstroTr{}, kind.Bodies(ch)) + lines);
  return 0;
}

// The command line's part of a report: its own options and how they become
// the report's choices (after the object, for a report that takes one).
struct TCliReport {
  std::string_view Key;
  std::vector<std::string> Options;
  bool Stars = false;  // the object may be a star of the catalogue
  void (*Parse)(const TCliOptions& opt, TReportChoices& ch) = nullptr;
};

void ParseModeChoice(const TCliOptions& opt, TReportChoices& ch) { ch.Mode = ParseMode(opt); }

void ParseCoordinatesSpan(const TCliOptions& opt, TReportChoices& ch) {
  const TResult17 d = DefaultResult17();
  TResult17& r = ch.Coordinates;
  r.Name = ch.Object.DisplayName;
  r.Helio = ParseColumns(opt, "helio", d.Helio);
  r.Geo = ParseColumns(opt, "geo", d.Geo);
  r.Hor = ParseColumns(opt, "hor", d.Hor);
  r.Skobka = opt.Flag("brackets", true);
  const double days = opt.Number("step-days", 1);
  const TParsedTime t = ParseTimeText(QString::fromStdString(opt.Text("step-time").value_or("00:00:00")));
  if (!t.Valid) throw TUsageError("option --step-time: not a time HH:MM:SS");
  r.dt = CoordinateStep(days, t.DayFraction);
  r.rad = ParseDecimals(opt, "rad", d.rad);
  r.ae = ParseDecimals(opt, "ae", d.ae);
  r.km = ParseDecimals(opt, "km", d.km);
}

void ParsePerihelion(const TCliOptions& opt, TReportChoices& ch) {
  const TResult19 d;
  TResult19& r = ch.Perihelion;
  r.Name = ch.Object.DisplayName;
  r.rae = opt.Flag("in-au", d.rae);
  r.rkm = opt.Flag("in-km", d.rkm);
  r.Skobka = opt.Flag("brackets", d.Skobka);
  r.exc = opt.Flag("eccentricity", d.exc);
  r.srr = opt.Flag("mean-distance", d.srr);
  r.ae = ParseDecimals(opt, "ae", d.ae);
  r.km = ParseDecimals(opt, "km", d.km);
}

void ParseElongationSpan(const TCliOptions& opt, TReportChoices& ch) {
  ch.Elongation.Name = ch.Object.DisplayName;
  ch.Elongation.dt = ParseStep(opt);
  ParseElongationColumns(opt, ch.Elongation);
}

const std::vector<TCliReport>& CliReports() {
  static const std::vector<TCliReport> reports = {
      {"rise-set", {"object", "mode"}, true, ParseModeChoice},
      {"coordinates", {"mode"}, false, ParseModeChoice},
      {"coordinates-span",
       {"object", "helio", "geo", "hor", "brackets", "step-days", "step-time", "rad", "ae", "km"},
       true,
       ParseCoordinatesSpan},
      {"moon-phases", {"phases"}, false, [](const TCliOptions& opt, TReportChoices& ch) { ch.Phases = ParsePhases(opt); }},
      {"perihelion",
       {"object", "in-au", "in-km", "brackets", "eccentricity", "mean-distance", "ae", "km"},
       false,
       ParsePerihelion},
      {"declination", {"object"}},
      {"elongation", {}},
      {"elongation-span", {"object", "step", "columns"}, false, ParseElongationSpan},
      {"configurations",
       {"apparent"},
       false,
       [](const TCliOptions& opt, TReportChoices& ch) { ch.Apparent = opt.Flag("apparent", false); }},
  };
  return reports;
}

// The reports' names, in the table's order, those with a CSV form only when csvOnly.
std::string KindList(bool csvOnly) {
  std::string list;
  for (const TReportKind& k : ReportKinds()) {
    if (csvOnly && !k.HasCsv) continue;
    if (!list.empty()) list += ", ";
    list += k.Key;
  }
  return list;
}

}  // namespace

int RunReportCommand(const std::vector<std::string>& args) {
  if (args.empty() || args[0].rfind("--", 0) == 0) throw TUsageError("missing report kind (" + KindList(false) + ")");
  const std::string kind = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (kind == "theory-comparison") return RunTheoryComparison(rest);
  const TCliReport* cli = nullptr;
  for (const TCliReport& r : CliReports())
    if (r.Key == kind) cli = &r;
  if (cli == nullptr) throw TUsageError("unknown report '" + kind + "' (" + KindList(false) + ")");
  const TReportKind& report = ReportKind(kind);
  std::vector<std::string> known = {"lat", "lon", "utc", "start", "end", "delta-t", "weekday", "format", "max-seconds"};
  for (const std::string& n : TheoryOptionNames()) known.push_back(n);
  known.insert(known.end(), cli->Options.begin(), cli->Options.end());
  const TCliOptions opt(rest, known);
  const TAstroTr options = ParseTheoryOptions(opt);
  const std::string format = opt.Text("format").value_or("text");
  if (format != "text" && format != "csv") throw TUsageError("option --format: '" + format + "' is neither text nor csv");
  const bool csv = format == "csv";
  if (csv && !report.HasCsv)
    throw TUsageError("option --format: csv is not available for the report '" + kind + "' (" + KindList(true) +
                      ")");
  const TCalcInput input = ReadWindowInputs(opt);
  const bool weekday = opt.Flag("weekday", false);
  const QString folder = CliProgramFolder(opt);

  bool autoDeltaT = true;
  double fixedDeltaT = 0;
  const std::string dt = opt.Text("delta-t").value_or("auto");
  if (dt != "auto") {
    const auto v = ParseNumber(dt);
    if (!v) throw TUsageError("option --delta-t: '" + dt + "' is neither auto nor a number of seconds");
    autoDeltaT = false;
    fixedDeltaT = *v;
  }

  // A stepping report whose estimated run (after its first five seconds)
  // exceeds --max-seconds stops there, as the window's pause dialog stops it
  // automatically: its lines say so, and the exit status is 1.
  const double maxSeconds = opt.Number("max-seconds", 60);
  if (!(maxSeconds > 0)) throw TUsageError("option --max-seconds: must be above 0");
  bool stopped = false;
  TReportSink sink;
  // A test hook: NOCTURNIA_TEST_CLOCK_RATE=R runs the guard's clock R times
  // faster (1..1000), so that a test of the five-second guard waits half a
  // second, not five.
  const double clockRate = qEnvironmentVariable("NOCTURNIA_TEST_CLOCK_RATE").toDouble();
  if (clockRate >= 1 && clockRate <= 1000)
    sink.Seconds = [clockRate] {
      return clockRate *
             std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
  sink.Pause = [&stopped, maxSeconds](double estimate) {
    stopped = estimate > maxSeconds;
    return stopped ? 2 : 0;
  };
  const TReportCommon common{input, options, autoDeltaT, fixedDeltaT, weekday};
  TReportChoices choices;
  if (report.Objects) {
    const QStringList stars = cli->Stars ? LoadCliStarLines(folder) : QStringList();
    choices.Object = ParseObject(opt, report.Objects(stars), stars);
  }
  if (cli->Parse) cli->Parse(opt, choices);
  // The program always holds its table: the searches run on UT and ask the
  // theories for ET.
  LoadCliDeltaT(folder);
  const TReportTheories theories = report.Theories(choices);
  if (!PrepareCliService(opt, options, folder, input.TimeZone, theories.Planets, theories.Moon)) return 1;
  const TReportOutput out = report.Build(common, choices, sink, csv);
  QStringList lines = csv ? out.Csv : out.Lines;
  // The bodies whose theories' years the warning checks.
  const std::vector<TBody> bodies = report.Bodies(choices);
  if (!CheckCliTheoryError()) return 1;
  // As the window shows it: far outside the theories' years, a warning first.
  const QStringList far = FarMomentLines(input, options, bodies);
  if (!csv) {
    lines = far + lines;
  } else {
    for (const QString& s : far)
      if (!s.isEmpty()) std::cerr << "nocturnia-cli report: warning: " << s.toStdString() << "\n";
  }
  PrintReportLines(lines);
  if (stopped) {
    std::cerr << "nocturnia-cli report: stopped, the whole report would take longer than --max-seconds "
              << maxSeconds << "\n";
    return 1;
  }
  return 0;
}
