#include "calculations/report_sink.h"

#include "theories/theory_errors.h"
#include "core/vector_state.h"

void SinkLine(const TReportSink& sink, const QString& line) {
  if (!sink.Line) return;
  sink.Line(line);
  ClearUpperVectorState();  // the window's code ran: hand the registers back clean
}

bool SinkProcessEvents(const TReportSink& sink) {
  if (QuitChosen()) return false;
  if (sink.ProcessEvents) {
    sink.ProcessEvents();
    ClearUpperVectorState();
  }
  return !QuitChosen();
}
