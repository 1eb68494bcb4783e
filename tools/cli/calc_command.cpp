#include "calc_command.h"

#include <QString>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <optional>
#include <iostream>
#include <numbers>

#include "calculators/coordinate_conversion.h"
#include "calculators/calculator_inputs.h"
#include "calculators/culmination_altitude.h"
#include "calculators/geocentric_coordinates.h"
#include "calculators/julian_days.h"
#include "calculators/magnitudes.h"
#include "calculators/refraction_calculator.h"
#include "calculators/synodic_period.h"
#include "calculators/value_texts.h"
#include "cli_options.h"
#include "common/text_dates.h"
#include "common/text_numbers.h"
#include "core/bodies.h"
#include "kepler_command.h"
#include "report_cli_common.h"

const char* const kCalcUsage =
    "nocturnia-cli calc julian|refraction|magnitude|synodic|culmination|geocentric|convert|kepler1|kepler2|kepler3\n"
    "  julian:       --jd JD | --mjd MJD | --date DD.MM.YYYY [--hours H]\n"
    "                (the calendar: 01.01.-9999 .. 31.12.9999, JD -1931076.5 .. 5373484.5; 0 <= H < 24)\n"
    "  refraction:   --altitude DEG [--temperature C] [--pressure-mm MM | --pressure-hpa HPA]\n"
    "                [--from true|apparent]   (defaults 10 C, 760 mm; both directions; altitude -2 .. 90,\n"
    "                -90 .. 60 C, 0 < pressure <= 900 mm or 1200 hPa)\n"
    "  magnitude:    --find absolute|apparent|distance|parallax|luminosity|absolute-from-luminosity\n"
    "                [--apparent m] [--absolute M] [--distance D] [--unit pc|ly|au|km]\n"
    "                [--parallax ARCSEC] [--luminosity L]\n"
    "  synodic:      --planet inner|outer [--find S|P|T] [--synodic YEARS] [--sidereal YEARS]\n"
    "                [--earth YEARS]   (the Earth's period defaults to 1)\n"
    "  culmination:  --kind upper|lower --find h|phi|delta and two of --h DEG --phi DEG --delta DEG\n"
    "  geocentric:   --jd JD (--object NAME [--light 0|1] | --earth X,Y,Z --body X,Y,Z)\n"
    "                [--polar 0|1] [--frame equatorial|ecliptic] [--nutation 0|1] [--parallax 0|1]\n"
    "                [--lon DEG_EAST] [--lat DEG]\n"
    "                (vectors heliocentric ecliptic of date; --polar 1: LON_DEG,LAT_DEG,R)\n"
    "  convert:      --vector X,Y,Z [--polar 0|1] --from helio|geo,ecliptic|equatorial\n"
    "                [--from-epoch YEAR] --to helio|geo,ecliptic|equatorial [--to-epoch YEAR]\n"
    "                [--jd JD]   (epochs default 2000, the date J2000 for the Sun's position)\n"
    "  kepler1:      any two of [--a A] [--c C] [--e E] [--Q Q] [--q Q] (the ellipse's elements)\n"
    "  kepler2:      the ticked ones of [--M DEG] [--E DEG] [--e E] [--theta DEG] [--a A] [--r R]\n"
    "                [--x X] [--y Y]   (Kepler's equation and the position on the ellipse)\n"
    "  kepler3:      [--M1 M] [--m1 M] [--M2 M] [--m2 M] [--T1 T] [--T2 T] [--a1 A] [--a2 A]\n"
    "                [--same-sun 0|1] [--same-planet 0|1] [--earth 0|1]   (the one left out)\n";

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

void Print(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  std::cout << t.toStdString() << "\n";
}

int Fail(const QString& message) {
  std::cerr << "nocturnia-cli calc: " << message.toStdString() << "\n";
  return 1;
}

std::string Choice(const TCliOptions& opt, const std::string& name, const std::vector<std::string>& allowed,
                   const std::string& fallback = {}) {
  const std::string v = fallback.empty() ? opt.Required(name) : opt.Text(name).value_or(fallback);
  for (const auto& a : allowed)
    if (v == a) return v;
  std::string list;
  for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
  throw TUsageError("option --" + name + ": '" + v + "' is not one of " + list);
}

TVector3 ReadVector(const TCliOptions& opt, const std::string& name, bool polar) {
  const QStringList parts = QString::fromStdString(opt.Required(name)).split(u',');
  if (parts.size() != 3) throw TUsageError("option --" + name + ": three numbers separated by commas");
  double v[3];
  for (int i = 0; i < 3; ++i) {
    const auto n = ParseNumber(parts[i].trimmed().toStdString());
    if (!n) throw TUsageError("option --" + name + ": '" + parts[i].toStdString() + "' is not a number");
    v[i] = *n;
  }
  if (polar) {
    const QString fault = PolarVectorFault(QStringLiteral("--") + QString::fromStdString(name), v[1], v[2]);
    if (!fault.isEmpty()) throw TUsageError(fault.toStdString());
    return VecFromPolar(TSpherical{v[0] / kDeg, v[1] / kDeg, v[2]});
  }
  return VecFromCartesian(v[0], v[1], v[2]);
}

// A whole number, "-" allowed: the fields of --date.
std::optional<long long> WholeNumber(const std::string& text) {
  long long v = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

int Julian(const std::vector<std::string>& args) {
  const TCliOptions opt(args, {"jd", "mjd", "date", "hours"});
  const auto refuse = [](const char* option, const QString& fault) {
    if (!fault.isEmpty()) throw TUsageError(std::string("option --") + option + ": " + fault.toStdString());
  };
  if (opt.Has("jd")) {
    const double jd = opt.RequiredNumber("jd");
    refuse("jd", JulianDayFault(QStringLiteral("Юлианская дата"), jd));
    Print(CalendarTextOfMjd(jd - kMjdOffset));
  } else if (opt.Has("mjd")) {
    const double mjd = opt.RequiredNumber("mjd");
    refuse("mjd", JulianDayFault(QStringLiteral("Модифицированная юлианская дата"), mjd + kMjdOffset));
    Print(CalendarTextOfMjd(mjd));
  } else {
    // DD.MM.YYYY with a year of the calendar's range (a negative one too).
    const std::string text = opt.Required("date");
    const std::size_t a = text.find('.'), b = a == std::string::npos ? a : text.find('.', a + 1);
    std::optional<long long> day, month, year;
    if (b != std::string::npos) {
      day = WholeNumber(text.substr(0, a));
      month = WholeNumber(text.substr(a + 1, b - a - 1));
      year = WholeNumber(text.substr(b + 1));
    }
    if (!day || !month || !year) throw TUsageError("option --date: not a date DD.MM.YYYY");
    const double hours = opt.Number("hours", 0);
    refuse("date", CalendarDateFault(*year, *month, *day, 0));
    refuse("hours", CalendarDateFault(*year, *month, *day, hours));
    Print(JulianDaysText(MjdOfCalendarHours(static_cast<int>(*year), static_cast<int>(*month),
                                            static_cast<int>(*day), hours)));
  }
  return 0;
}

int Refraction(const std::vector<std::string>& args) {
  const TCliOptions opt(args, {"altitude", "temperature", "pressure-mm", "pressure-hpa", "from"});
  if (opt.Has("pressure-mm") && opt.Has("pressure-hpa"))
    throw TUsageError("give either --pressure-mm or --pressure-hpa");
  TRefractionInput in;
  in.Temperature = opt.Number("temperature", 10);
  in.PressureInMm = !opt.Has("pressure-hpa");
  in.PressureMm = opt.Number("pressure-mm", 760);
  in.PressureHpa = opt.Number("pressure-hpa", 1013.2);
  in.Altitude = opt.RequiredNumber("altitude") / kDeg;
  const std::string from = Choice(opt, "from", {"true", "apparent", "both"}, "both");
  const QString fault = RefractionInputFault(in);
  if (!fault.isEmpty()) throw TUsageError(fault.toStdString());
  const TRefractionResult r = SolveRefraction(in);
  if (!r.Ok) return Fail(r.Error);
  Print(RefractionText(r, from != "apparent", from != "true"));
  return 0;
}

int Magnitude(const std::vector<std::string>& args) {
  const TCliOptions opt(args, {"find", "apparent", "absolute", "distance", "unit", "parallax", "luminosity"});
  const std::string find = Choice(opt, "find", {"absolute", "apparent", "distance", "parallax", "luminosity",
                                                "absolute-from-luminosity"});
  const std::string unitText = Choice(opt, "unit", {"pc", "ly", "au", "km"}, "pc");
  const TDistanceUnit unit = unitText == "ly" ? duLightYear : unitText == "au" ? duAu : unitText == "km" ? duKm
                                                                                                       : duParsec;
  TMagnitudeResult r;
  QString name;
  if (find == "luminosity") {
    r = SolveLuminosity(lcLuminosity, opt.RequiredNumber("absolute"));
    name = QStringLiteral("L");
  } else if (find == "absolute-from-luminosity") {
    r = SolveLuminosity(lcAbsolute, opt.RequiredNumber("luminosity"));
    name = QStringLiteral("M");
  } else if (find == "absolute" || find == "apparent") {
    const bool parallax = opt.Has("parallax");
    const double second = parallax ? opt.RequiredNumber("parallax") : opt.RequiredNumber("distance");
    const bool absolute = find == "absolute";
    r = SolveMagnitude(absolute ? mcAbsolute : mcApparent, parallax, unit,
                       opt.RequiredNumber(absolute ? "apparent" : "absolute"), second);
    name = absolute ? QStringLiteral("M") : QStringLiteral("m");
  } else {
    const bool parallax = find == "parallax";
    const double m = opt.RequiredNumber("apparent"), M = opt.RequiredNumber("absolute");
    r = parallax ? SolveMagnitude(mcDistance, true, unit, M, m) : SolveMagnitude(mcDistance, false, unit, m, M);
    name = parallax ? QStringLiteral("p") : QStringLiteral("D");
  }
  if (r.InputFault) throw TUsageError(r.Error.toStdString());
  if (!r.Ok) return Fail(r.Error);
  Print(name + QStringLiteral(" = ") + FloatToText(r.Value));
  return 0;
}

int Synodic(const std::vector<std::string>& args) {
  const TCliOptions opt(args, {"planet", "find", "synodic", "sidereal", "earth"});
  const TSynodicConfiguration config = Choice(opt, "planet", {"inner", "outer"}) == "inner" ? scInner : scOuter;
  const std::string find = Choice(opt, "find", {"S", "P", "T"}, "S");
  const TSynodicTarget target = find == "S" ? stSynodic : find == "P" ? stSidereal : stEarth;
  const auto value = [&](const QString& n) {
    if (n == u'P') return opt.RequiredNumber("sidereal");
    if (n == u'S') return opt.RequiredNumber("synodic");
    return opt.Number("earth", 1);
  };
  const TSynodicResult r = SolveSynodicPeriod(config, target, value(SynodicInputName(target, 0)),
                                              value(SynodicInputName(target, 1)));
  if (r.InputFault) throw TUsageError(r.Error.toStdString());
  if (!r.Error.isEmpty()) return Fail(r.Error);
  Print(SynodicResultText(target, r));
  return r.Ok ? 0 : 1;
}

int Culmination(const std::vector<std::string>& args) {
  const TCliOptions opt(args, {"kind", "find", "h", "phi", "delta"});
  const TCulminationKind kind = Choice(opt, "kind", {"upper", "lower"}, "upper") == "upper" ? ckUpper : ckLower;
  const std::string find = Choice(opt, "find", {"h", "phi", "delta"}, "h");
  const TCulminationTarget target = find == "h" ? ctAltitude : find == "phi" ? ctLatitude : ctDeclination;
  const auto input = [&](int i) {
    const char s = CulminationInputSymbol(target, i);
    return opt.RequiredNumber(s == 'h' ? "h" : s == 'j' ? "phi" : "delta");
  };
  const TCulminationResult r = SolveCulmination(kind, target, input(0), input(1));
  Print(CulminationText(target, r));
  return r.AnyValid ? 0 : 1;
}

int Geocentric(const std::vector<std::string>& args) {
  const TCliOptions opt(args, {"jd", "object", "light", "earth", "body", "polar", "frame", "nutation", "parallax",
                               "lon", "lat"});
  TGeocentricInput in;
  in.Jd = opt.RequiredNumber("jd");
  in.Longitude = opt.Number("lon", 0) / kDeg;
  in.Latitude = opt.Number("lat", 0) / kDeg;
  const QString fault = GeocentricInputFault(in);
  if (!fault.isEmpty()) throw TUsageError(fault.toStdString());
  if (opt.Has("object")) {
    TBody body = obSun;
    if (!CliBodyFromName(opt.Required("object"), body) || body == obEarth || (body != obSun && PlanetNumber(body) < 1))
      throw TUsageError("option --object: not a planet or the Sun");
    if (body == obSun) {
      PlanetVectors(3, in.Jd, false, in.Earth, in.Object);
      in.Object = TVector3{};
    } else {
      PlanetVectors(PlanetNumber(body), in.Jd, opt.Flag("light", true), in.Earth, in.Object);
    }
  } else {
    const bool polar = opt.Flag("polar", false);
    in.Earth = ReadVector(opt, "earth", polar);
    in.Object = ReadVector(opt, "body", polar);
  }
  in.Equatorial = Choice(opt, "frame", {"equatorial", "ecliptic"}, "equatorial") == "equatorial";
  in.Nutation = opt.Flag("nutation", true);
  in.Parallax = opt.Flag("parallax", true);
  const TGeocentricResult r = ComputeGeocentric(in);
  if (!r.Error.isEmpty()) return Fail(r.Error);
  // As the reports and "position": far from the theories' epochs the
  // numbers are an extrapolation, and the output says so first.
  const QString far = FarMomentWarning(in.Jd);
  if (!far.isEmpty()) {
    std::cerr << "nocturnia-cli calc: warning: " << far.toStdString() << "\n";
    Print(far);
    Print(QString());
  }
  Print(QStringLiteral("Геоцентрические координаты объекта (%1):")
            .arg(in.Equatorial ? QStringLiteral("экваториальные") : QStringLiteral("эклиптические")));
  Print(RecordText(r.Geocentric, false));
  Print(QStringLiteral("Горизонтальные координаты объекта:"));
  Print(RecordText(r.Horizontal, false));
  return 0;
}

void ReadFrame(const TCliOptions& opt, const std::string& name, bool& geocentric, bool& equatorial) {
  const QStringList parts = QString::fromStdString(opt.Required(name)).split(u',');
  if (parts.size() != 2) throw TUsageError("option --" + name + ": CENTRE,FRAME such as helio,ecliptic");
  const QString c = parts[0].trimmed(), f = parts[1].trimmed();
  if (c != QStringLiteral("helio") && c != QStringLiteral("geo")) throw TUsageError("option --" + name + ": centre helio or geo");
  if (f != QStringLiteral("ecliptic") && f != QStringLiteral("equatorial"))
    throw TUsageError("option --" + name + ": frame ecliptic or equatorial");
  geocentric = c == QStringLiteral("geo");
  equatorial = f == QStringLiteral("equatorial");
}

int Convert(const std::vector<std::string>& args) {
  const TCliOptions opt(args, {"vector", "polar", "from", "from-epoch", "to", "to-epoch", "jd"});
  TStoredVector s;
  s.V = ReadVector(opt, "vector", opt.Flag("polar", false));
  ReadFrame(opt, "from", s.Geocentric, s.Equatorial);
  const double fromYear = opt.Number("from-epoch", 2000), toYear = opt.Number("to-epoch", 2000);
  const double jd = opt.Number("jd", 2451545.0);
  for (const QString& fault :
       {EpochYearFault(fromYear), EpochYearFault(toYear), JulianDayFault(QStringLiteral("Юлианская дата"), jd)})
    if (!fault.isEmpty()) throw TUsageError(fault.toStdString());
  s.Epoch = EpochOfYear(fromYear);
  bool geo = false, equ = false;
  ReadFrame(opt, "to", geo, equ);
  const double t = (jd - 2451545.0) / 36525.0;
  const TStoredVector r = ConvertStoredVector(s, geo, equ, EpochOfYear(toYear), t);
  if (!FiniteVector(r.V)) return Fail(kResultNotFinite);
  Print(FrameLine(r.Geocentric, r.Equatorial, r.Epoch));
  Print(RecordText(r.V, false));
  return 0;
}

}  // namespace

int RunCalcCommand(const std::vector<std::string>& args) {
  if (args.empty()) throw TUsageError("missing calculator (julian, refraction, magnitude, synodic, culmination, "
                                      "geocentric, convert, kepler1, kepler2, kepler3)");
  const std::string kind = args.front();
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (kind == "julian") return Julian(rest);
  if (kind == "refraction") return Refraction(rest);
  if (kind == "magnitude") return Magnitude(rest);
  if (kind == "synodic") return Synodic(rest);
  if (kind == "culmination") return Culmination(rest);
  if (kind == "geocentric") return Geocentric(rest);
  if (kind == "convert") return Convert(rest);
  if (kind == "kepler1" || kind == "kepler2" || kind == "kepler3") return RunKeplerCommand(args);
  throw TUsageError("unknown calculator '" + kind + "'");
}
