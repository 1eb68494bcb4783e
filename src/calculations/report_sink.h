// Where a report builder sends its lines while it runs.  The Calculations
// window shows each line as it comes and lets pending window events through;
// the command line needs none of it and passes an empty sink.
#pragma once

#include <QString>

#include <functional>

struct TReportSink {
  // Each line as it is produced (may hold "\r\n" breaks).
  std::function<void(const QString& line)> Line;
  // Lets pending window events through, after each step of a long report.
  std::function<void()> ProcessEvents;
  // The pause dialog of a long stepping report: given the estimated duration
  // in seconds, returns 0 to go on, 1 stopped by the user, 2 stopped
  // automatically.  Without it a report never pauses.
  std::function<int(double seconds)> Pause;
  // Seconds of a monotonic clock for the duration estimate; the steady clock
  // when empty.
  std::function<double()> Seconds;
};

// Helpers for builders: call the sink's parts when they are set.
void SinkLine(const TReportSink& sink, const QString& line);
// Lets pending events through; false when the report must stop at once
// because the user chose to end the program in the theories' error box.
bool SinkProcessEvents(const TReportSink& sink);
