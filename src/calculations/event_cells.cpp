#include "calculations/event_cells.h"

#include "calculations/report_format.h"
#include "common/text_angles.h"
#include "common/text_numbers.h"

namespace {

constexpr int kEventCellWidth = 21;

QString RiseSetCell(double t) { return DailyEventHappens(t) ? DayTimeText(t) : QStringLiteral("   -    "); }

QString TimeAltitudeCell(double t, double altitude) {
  const QString cell = DailyEventHappens(t) ? DayTimeText(t) + QStringLiteral(" (") + AltitudeText(altitude) + u')'
                                            : QStringLiteral("          -          ");
  return PadRight(cell, kEventCellWidth, u' ');
}

double DurationPart(double rise, double set) {
  const bool r = DailyEventHappens(rise);
  const bool s = DailyEventHappens(set);
  if (r && s) return rise < set ? set - rise : set + 1 - rise;
  if (r) return 1 - rise;
  if (s) return set;
  return 0;
}

// Appends the day's extra events: each on the continued row, the first one
// after a new line with the heading of the list.
class TRowWriter {
 public:
  TRowWriter(QString& row, int indent) : row_(row), indent_(indent) {}

  void Continue() {
    row_ += QStringLiteral("\r\n") + QString(indent_, u' ');
    continued_ = true;
  }

  void Extra(const QString& text) {
    if (continued_) {
      row_ += u',';
    } else {
      Continue();
      row_ += QStringLiteral("В течение суток произошло ещё событие:");
    }
    row_ += text;
  }

 private:
  QString& row_;
  int indent_;
  bool continued_ = false;
};

}  // namespace

QString AltitudeText(double altitude) { return FormatAngle(altitude, true, DegreeSigns(), 0, u' ', 2, 180); }

double VisibleDuration(const TDailyEvents& e) {
  return DurationPart(e.Rise, e.Set) + DurationPart(e.Rise2, e.Set2);
}

QString EventCells(TEventTableMode mode, int indent, const TDailyEvents& e) {
  const bool culmination = mode == etmCulmination;
  QString row = RiseSetCell(e.Rise) + QStringLiteral("  ");
  row += culmination ? TimeAltitudeCell(e.UpperTransit, e.UpperTransitAlt) : TimeAltitudeCell(e.MaxTime, e.MaxAlt);
  row += QStringLiteral("  ") + RiseSetCell(e.Set) + QStringLiteral("  ");
  row += culmination ? TimeAltitudeCell(e.LowerTransit, e.LowerTransitAlt) : TimeAltitudeCell(e.MinTime, e.MinAlt);
  row += QStringLiteral("  ");

  TRowWriter w(row, indent);
  if (e.Rise > 1 && e.Set > 1) {
    row += QStringLiteral("24:00:00");
    w.Continue();
    row += QStringLiteral("(постоянно видимо, не заходит)");
  } else if (e.Rise >= 0 || e.Set >= 0) {
    row += DayTimeText(VisibleDuration(e));
  } else {
    row += QStringLiteral("00:00:00");
    w.Continue();
    row += QStringLiteral("(постоянно не видимо, не восходит)");
  }

  const auto timeAlt = [](double t, double alt) {
    return DayTimeText(t) + QStringLiteral(" (") + AltitudeText(alt) + u')';
  };
  if (DailyEventHappens(e.Rise2)) w.Extra(QStringLiteral(" восход - ") + DayTimeText(e.Rise2));
  if (culmination) {
    if (DailyEventHappens(e.UpperTransit2))
      w.Extra(QStringLiteral(" верх. кульминация - ") + timeAlt(e.UpperTransit2, e.UpperTransit2Alt));
  } else if (DailyEventHappens(e.MaxTime2)) {
    w.Extra(QStringLiteral(" максимальная высота - ") + timeAlt(e.MaxTime2, e.MaxAlt2));
  }
  if (DailyEventHappens(e.Set2)) w.Extra(QStringLiteral(" заход - ") + DayTimeText(e.Set2));
  if (culmination) {
    if (DailyEventHappens(e.LowerTransit2))
      w.Extra(QStringLiteral(" ниж. кульминация - ") + timeAlt(e.LowerTransit2, e.LowerTransit2Alt));
  } else if (DailyEventHappens(e.MinTime2)) {
    w.Extra(QStringLiteral(" минимальная высота - ") + timeAlt(e.MinTime2, e.MinAlt2));
  }
  return row;
}
