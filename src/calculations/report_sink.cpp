#include "calculations/report_sink.h"

#include "theories/theory_errors.h"

void SinkLine(const TReportSink& sink, const QString& line) {
  if (sink.Line) sink.Line(line);
}

bool SinkProcessEvents(const TReportSink& sink) {
  if (QuitChosen()) return false;
  if (sink.ProcessEvents) sink.ProcessEvents();
  return !QuitChosen();
}
