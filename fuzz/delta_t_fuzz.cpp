// Delta T table rows: parsed, fitted by the outside polynomial, and looked up
// inside and far outside the table.
#include <string>
#include <utility>
#include <vector>

#include "core/delta_t.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TInput in(data, size);
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < in.Size; ++i) {
    const char ch = static_cast<char>(in.Data[i]);
    if (ch == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (ch != '\r') {
      line += ch;
    }
  }
  if (!line.empty()) lines.push_back(line);
  SetDeltaTPolinomDegree(in.Selector % 8);
  SetDeltaTLines(std::move(lines));
  DeltaTTable();
  DeltaTPolinom();
  for (double year : {-100000.0, -500.0, 1000.0, 1900.5, 2000.0, 2100.0, 100000.0}) DeltaTForYear(year);
  for (double jd : {-1e9, 0.0, 2451545.0, 1e9}) DeltaTAt(jd);
  for (std::size_t i = 0; i < DeltaTTableLines().size() && i < 64; ++i) {
    ParseDeltaTLine(DeltaTTableLines()[i]);
    ReadTableNumber(DeltaTTableLines()[i]);
  }
  return 0;
}
