#include "calculations/calc_input.h"

#include <cmath>

#include "common/form_coordinate.h"
#include "common/text_angles.h"
#include "common/text_dates.h"
#include "common/text_messages.h"
#include "common/text_numbers.h"
#include "core/delta_t.h"
#include "theories/service/fitted_years.h"

namespace {

void ShowInputError(const QString& text) { ShowTextMessage(TTextMessageKind::Error, QString(), text); }

// A field's text as a message quotes it: a pasted page of text is cut short.
QString Quoted(const QString& text) {
  constexpr int kLongest = 60;
  return text.size() <= kLongest ? text : text.left(kLongest) + QStringLiteral("...");
}

QString WithoutColon(QString name) {
  if (name.endsWith(u':')) name.chop(1);
  return name;
}

// A time field: hours, minutes, seconds as a fraction of a day.
bool ReadTimeField(const QString& text, const QString& messageFormat, double& dayFraction) {
  const TParsedTime t = ParseTimeText(text.trimmed());
  if (!t.Valid) {
    ShowInputError(messageFormat.arg(Quoted(text)));
    return false;
  }
  dayFraction = t.DayFraction;
  return true;
}

}  // namespace

bool ReadDateField(const QString& name, const QString& text, bool masked, double& jd) {
  if (!masked) {
    jd = ReadReal(text);
    return true;
  }
  const TParsedDate d = ParseDateText(text.trimmed());
  if (!d.Valid) {
    ShowInputError(QStringLiteral("%1 \"%2\" записана неправильно!").arg(WithoutColon(name), Quoted(text)));
    return false;
  }
  jd = JulianDayFromCalendar(d.Year, d.Month, d.Day, 0.0);
  return true;
}

QString DateFieldText(double jd, bool& masked) {
  masked = jd >= 1721424 && jd <= 5373484;
  if (!masked) return FloatToText(jd);
  const TCalendarDate c = CalendarFromJulianDay(jd);
  return QString::asprintf("%.2d.%.2d.%.4d", c.Day, c.Month, c.Year);
}

bool ReadCalcInput(const TCalcInputTexts& texts, TCalcInput& input) {
  TFormCoordinate c;
  c.AlfaName = texts.LongitudeName;
  c.BetaName = texts.LatitudeName;
  c.AlfaChar = QChar(0x00B0);
  c.BetaChar = QChar(0x00B0);
  c.Alfa0 = -180;
  c.Alfa1 = 180;
  c.Beta0 = -90;
  c.Beta1 = 90;
  c.AlfaDelta = 180;
  c.BetaDelta = 180;
  c.Zpt = 2;
  const TCoordinateCheck place = CheckCoordinateTexts(texts.Longitude, texts.Latitude, c);
  if (!place.Valid) return false;
  TCalcInput in;
  in.Longitude = place.Alfa;
  in.Latitude = place.Beta;
  in.TimeZone = ReadReal(texts.TimeZone);
  // A zone beyond a day would move every moment by days or make it infinite.
  if (!(std::fabs(in.TimeZone) <= 24)) {
    ShowInputError(QStringLiteral("Часовой пояс \"%1\" записан неправильно: допустимо от -24 до +24 часов.")
                       .arg(Quoted(texts.TimeZone)));
    return false;
  }
  if (!ReadDateField(texts.StartDateName, texts.StartDate, texts.StartDateMasked, in.StartDate)) return false;
  if (!ReadTimeField(texts.StartTime, QStringLiteral("Время \"%1\" в начальной дате записано неправильно!"),
                     in.StartTime))
    return false;
  if (!ReadDateField(texts.EndDateName, texts.EndDate, texts.EndDateMasked, in.EndDate)) return false;
  if (!ReadTimeField(texts.EndTime, QStringLiteral("Время \"%1\" в конечной дате записано неправильно!"),
                     in.EndTime))
    return false;
  in.StartJD = in.StartDate + in.StartTime - in.TimeZone / 24;
  in.EndJD = in.EndDate + in.EndTime - in.TimeZone / 24;
  for (const double jd : {in.StartJD, in.EndJD})
    if (!(std::fabs(jd) <= kReportJulianDayLimit)) {
      ShowInputError(QStringLiteral("Юлианская дата %1 вне допустимых пределов: от -1000000000 до 1000000000 "
                                    "(около 2,7 млн лет от нашей эры в обе стороны)!")
                         .arg(FloatToText(jd)));
      return false;
    }
  input = in;
  return true;
}

void UsePresentMoment(TCalcInput& input, const QDateTime& localNow, double utc) {
  const QDate d = localNow.date();
  const QTime t = localNow.time();
  input.StartDate = JulianDayFromCalendar(d.year(), d.month(), d.day(), 0.0);
  input.StartTime = (t.hour() * 3600.0 + t.minute() * 60.0 + t.second() + t.msec() / 1000.0) / 86400.0;
  input.TimeZone = utc;
  input.StartJD = input.StartDate + input.StartTime - input.TimeZone / 24;
}

double CalcDeltaT(bool automatic, double fixedSeconds, double jd) {
  return automatic ? DeltaTAt(jd) : fixedSeconds;
}

std::vector<TBody> AllReportBodies() {
  std::vector<TBody> bodies;
  for (int b = obSun; b <= obPluto; ++b) bodies.push_back(static_cast<TBody>(b));
  return bodies;
}

QStringList FarMomentLines(const TCalcInput& input, const TAstroTr& options, const std::vector<TBody>& bodies) {
  struct TGroup {
    TTheorySpan Span;
    QStringList Names;
  };
  std::vector<TGroup> groups;
  for (TBody body : bodies) {
    const TTheorySpan span = TheorySpanOf(options.TheoryPlanet, options.TheoryMoon, body);
    if (span.Contains(input.StartJD) && span.Contains(input.EndJD)) continue;
    // The twilights are the Sun's place.
    const TBody named = (body >= obCivilTwilight && body <= obAstroTwilight) ? obSun : body;
    const QString name = QString::fromStdString(BodyName(named));
    TGroup* group = nullptr;
    for (TGroup& g : groups)
      if (g.Span.Theory == span.Theory && g.Span.FirstJd == span.FirstJd && g.Span.EndJd == span.EndJd) group = &g;
    if (group == nullptr) {
      groups.push_back({span, {}});
      group = &groups.back();
    }
    if (!group->Names.contains(name)) group->Names << name;
  }
  if (groups.empty()) return {};
  QStringList lines;
  for (const TGroup& g : groups) {
    const QString theory = g.Span.Theory == "Montenbruck-Pfleger" ? QStringLiteral("Монтенбрука и Пфлегера")
                                                                   : QString::fromStdString(g.Span.Theory);
    const QString first = QString::number(g.Span.FirstYear);
    const QString end = (g.Span.FirstYear < 0 ? QStringLiteral("+") : QString()) + QString::number(g.Span.EndYear);
    lines << QStringLiteral("Внимание: момент вне %1...%2 гг., на которых построена теория %3 (%4); "
                            "положения за этими пределами - экстраполяция, их точность неизвестна.")
                 .arg(first, end, theory, g.Names.join(QStringLiteral(", ")));
  }
  lines << QString();
  return lines;
}

bool CheckFixedDeltaT(const QString& text) {
  // A number too large to read is refused here, in one message, rather than
  // read as 0 with the reader's message at every use in the report.
  bool unreadable = false;
  const TTextMessageHandler previous =
      SetTextMessageHandler([&unreadable](TTextMessageKind, const QString&, const QString&) { unreadable = true; });
  const double seconds = ReadReal(text);
  SetTextMessageHandler(previous);
  // The command line's bound: ten thousand million seconds, some 300 years.
  if (!unreadable && std::fabs(seconds) <= 1e10) return true;
  ShowInputError(
      QStringLiteral("Поправка времени \"%1\" записана неправильно: допустимо от -1e10 до +1e10 секунд.")
          .arg(Quoted(text)));
  return false;
}
