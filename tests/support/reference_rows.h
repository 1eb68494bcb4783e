// The rows of one kind from a reference file of tests/data/reference: lines
// "<TAG> <field> <field> ...", '#' lines are comments.  Header only.
#pragma once

#include <charconv>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

struct TReferenceRow {
  std::vector<std::string> Fields;  // the fields after the tag
  // Read as the C locale writes numbers, whatever the program's locale.
  double Number(size_t k) const {
    const std::string& t = Fields.at(k);
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) throw std::invalid_argument("not a number: " + t);
    return v;
  }
};

// The row as gtest prints a parameter: its fields.
inline void PrintTo(const TReferenceRow& row, std::ostream* os) {
  for (size_t k = 0; k < row.Fields.size(); ++k) *os << (k ? " " : "") << row.Fields[k];
}

inline std::vector<TReferenceRow> ReferenceRows(const std::string& file, const std::string& tag) {
  std::vector<TReferenceRow> rows;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first != tag) continue;
    TReferenceRow row;
    for (std::string w; words >> w;) row.Fields.push_back(w);
    rows.push_back(row);
  }
  return rows;
}
