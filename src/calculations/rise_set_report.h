// The report "Восходы/заходы": day by day over the span, the moments an
// object rises, culminates (or reaches its greatest and least altitude) and
// sets at the observer's place, with the altitudes and the time above the
// horizon.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "calculations/calc_input.h"
#include "calculations/event_cells.h"
#include "calculations/report_objects.h"
#include "calculations/report_sink.h"
#include "theories/service/astro_options.h"

inline const QString kRiseSetReportTitle = QStringLiteral("Восходы и заходы небесных объектов");

struct TRiseSetReportInput {
  TCalcInput Input;
  TAstroTr Options;  // only the theories matter here
  TReportObject Object;
  TEventTableMode Mode = etmCulmination;
  bool AutoDeltaT = true;  // Delta T of each moment from the table, else FixedDeltaT
  double FixedDeltaT = 0;  // seconds
  bool WithWeekday = false;
};

// The heading row of the table for the object and mode.
QString RiseSetHeading(const TRiseSetReportInput& in);

// The report's lines, each also passed to the sink as it is made.  One row
// per local date from the start date to the end date (none when the end
// precedes the start); rows may hold "\r\n" continuations.
// days: when given, receives the events each row was written from.
struct TRiseSetDay {
  double LocalNoonJd = 0;  // Julian day of the local date's noon (local time)
  TDailyEvents Events;
};
QStringList BuildRiseSetReport(const TRiseSetReportInput& in, const TReportSink& sink = {},
                               std::vector<TRiseSetDay>* days = nullptr);
