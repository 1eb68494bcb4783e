// Template body of ParseVsop87Text; included from vsop87_series.h.
#pragma once

#include "theories/coefficient_files/field_readers.h"
#include "theories/coefficient_files/text_buffer.h"
#include "theories/theory_errors.h"

void ReportVsop87Truncated(const std::string& path);
void ReportVsop87NoSeries(const std::string& path);
void ReportShortLine(const std::string& path);

template <class Sink>
bool ParseVsop87Text(std::string_view text, const std::string& path, Sink&& sink) {
  TLineReader reader(text);
  std::string_view line;
  bool anyHeader = false;
  while (reader.Next(line)) {
    if (line.find("VSOP87") == std::string_view::npos) continue;
    anyHeader = true;
    const int coordinate = DigitAt(line, 42);
    const int power = DigitAt(line, 60);
    const std::int64_t count = IntegerAt(line, 61, 7);
    if (!ErrorText.empty()) return false;
    for (std::int64_t k = 0; k < count; ++k) {
      if (!reader.Next(line)) {
        ReportVsop87Truncated(path);
        return false;
      }
      TVsop87Term term;
      term.Version = DigitAt(line, 2);
      term.Body = DigitAt(line, 3);
      term.Coordinate = DigitAt(line, 4);
      term.Power = DigitAt(line, 5);
      term.A = RealAt(line, 80, 18);
      term.B = RealAt(line, 98, 14);
      term.C = RealAt(line, 112, 20);
      if (!ErrorText.empty()) return false;
      // A line cut before its last field (an interrupted download) would
      // otherwise read as zeros.
      if (line.size() < 131) {
        ReportShortLine(path);
        return false;
      }
      if (!sink(term, coordinate, power)) return false;
    }
  }
  if (!anyHeader) {
    ReportVsop87NoSeries(path);
    return false;
  }
  return true;
}
