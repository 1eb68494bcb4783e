#include "calculations/report_sink.h"

void SinkLine(const TReportSink& sink, const QString& line) {
  if (sink.Line) sink.Line(line);
}

void SinkProcessEvents(const TReportSink& sink) {
  if (sink.ProcessEvents) sink.ProcessEvents();
}
