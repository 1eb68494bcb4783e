#include "calculations/report_sink.h"

#include "core/vector_state.h"

void SinkLine(const TReportSink& sink, const QString& line) {
  if (!sink.Line) return;
  sink.Line(line);
  ClearUpperVectorState();  // the window's code ran: hand the registers back clean
}

void SinkProcessEvents(const TReportSink& sink) {
  if (!sink.ProcessEvents) return;
  sink.ProcessEvents();
  ClearUpperVectorState();
}
