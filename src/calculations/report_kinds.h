// The reports of the Calculations window, one entry each: its name on the
// command line, its title, the choices it reads, the bodies and theories it
// needs, its builder and its CSV form.  The window, nocturnia-cli and the
// tests run a report through its entry, so adding a report means writing
// its builder and one entry of the table.
#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <string_view>
#include <vector>

#include "calculations/calc_input.h"
#include "calculations/coordinates_span_report.h"
#include "calculations/elongation_span_report.h"
#include "calculations/perihelion_report.h"
#include "calculations/report_objects.h"
#include "calculations/event_cells.h"
#include "calculations/report_sink.h"
#include "calculations/theory_comparison_report.h"
#include "core/bodies.h"
#include "theories/service/astro_options.h"

// What every report reads from the window's fields.
struct TReportCommon {
  TCalcInput Input;
  TAstroTr Options;
  bool AutoDeltaT = true;  // Delta T from the table, else FixedDeltaT
  double FixedDeltaT = 0;
  bool WithWeekday = false;
};

// The report's own choices (each report reads the ones it names).
struct TReportChoices {
  TReportObject Object;                      // rise-set, coordinates-span, perihelion, declination, elongation-span
  TEventTableMode Mode = etmCulmination;     // coordinates, rise-set
  unsigned Phases = 0;                       // moon-phases: the kPhase...Bit of the phases shown
  TResult17 Coordinates;                     // coordinates-span
  TResult19 Perihelion;                      // perihelion
  TResult20 Elongation;                      // elongation-span
  bool Apparent = false;                     // configurations
  QString ComparisonObject;                  // theory-comparison: kAllObjects or a body's name
  TTheoryFolders Folders;                    // theory-comparison
  QString SettingsButtonCaption = QStringLiteral("Основные настройки...");  // theory-comparison
};

// A report's output: its text lines and, where it has one, its CSV form.
struct TReportOutput {
  QStringList Lines;
  QStringList Csv;
  bool Found = true;  // false: the theory comparison found none of the object's theories
};

// The theories a report reads.
struct TReportTheories {
  bool Planets = true;
  bool Moon = true;
};

struct TReportKind {
  std::string_view Key;  // the command line's name: "rise-set"
  QString Title;         // the report file's title
  bool BothScrollBars;   // the window shows it unwrapped, with both scroll bars
  bool HasCsv;
  // The objects the report offers, given the star catalogue's lines; null
  // where the report takes no object or its dialog lists them.
  QStringList (*Objects)(const QStringList& starLines);
  // The bodies whose theories' years the far-moment warning checks.
  std::vector<TBody> (*Bodies)(const TReportChoices& choices);
  TReportTheories (*Theories)(const TReportChoices& choices);
  // Builds the report; with csv the CSV form too (where it has one).
  TReportOutput (*Build)(const TReportCommon& common, const TReportChoices& choices, const TReportSink& sink,
                         bool csv);
};

// Every report, in the order the command line lists them.
std::span<const TReportKind> ReportKinds();

// The report of that name; null when there is none.
const TReportKind* FindReportKind(std::string_view key);

// The same, for a name the table surely holds.
const TReportKind& ReportKind(std::string_view key);
