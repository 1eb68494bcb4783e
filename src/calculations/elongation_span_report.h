// The report "Промежуточное угловое удаление планет от Солнца": the
// elongation quantities of one body at regular steps over the span, in the
// columns chosen in the options dialog.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "calculations/calc_input.h"
#include "calculations/elongation_geometry.h"
#include "calculations/report_sink.h"
#include "theories/service/astro_options.h"

inline const QString kElongationSpanReportTitle = QStringLiteral("Промежуточное угловое удаление планет от Солнца");

// The choices of the options dialog.
struct TResult20 {
  QString Name = QStringLiteral("Луна");
  bool Elong = true;        // elongation with its mark
  bool FazaUgol = true;     // phase angle
  bool Faza = true;         // phase
  bool RaznostDolg = true;  // difference of longitudes
  double dt = 1;            // step, days (at least one second)
};

// The dialog's list: the Moon, Mercury .. Pluto without the Earth.
QStringList ElongationObjectNames();

struct TElongationSpanInput {
  TCalcInput Input;
  TAstroTr Options;
  bool AutoDeltaT = true;  // Delta T of each line's moment from the table, else FixedDeltaT
  double FixedDeltaT = 0;  // seconds
  bool WithWeekday = false;
  TResult20 Res;
};

// One line: the local moment (Julian day) and the quantities there.
struct TElongationSpanRow {
  double LocalJd = 0;
  TElongation Values;
};

// Lines from StartJD on (at least one) while the moment does not pass
// EndJD; the input is not changed.  Empty when Res.Name is not a body of
// the list.  The long-run guard of the sink may stop it.  rows: when given,
// receives the values each line was written from.
QStringList BuildElongationSpanReport(const TElongationSpanInput& in, const TReportSink& sink = {},
                                      std::vector<TElongationSpanRow>* rows = nullptr);
