// mpgen: turns the published Montenbruck–Pfleger term tables (text files, one
// per body) into the C++ source of the compiled-in tables.
//
//   mpgen DATA_DIR OUTPUT.cpp
//
// The numbers are copied digit for digit from the data files, so the compiler
// reads exactly the published decimals.  The files are checked on the way:
// row counts, index bounds (the evaluators serve 0 and ±1 whatever the
// declared bounds, so only those may stray outside them), the order of the
// terms in powers of T, and the lunar multiples against the sizes of the
// lunar tables.  Any fault ends the program with status 1 and a message.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Source {
  std::string path;
  std::vector<std::string> lines;
  size_t next = 0;
  int lineNo = 0;  // 1-based number of the line last returned

  // Next line that is neither blank nor a comment, split into tokens; empty
  // at the end of the file.
  std::vector<std::string> NextRow() {
    while (next < lines.size()) {
      const std::string& line = lines[next++];
      lineNo = static_cast<int>(next);
      std::istringstream in(line);
      std::vector<std::string> tokens;
      std::string t;
      while (in >> t) tokens.push_back(t);
      if (tokens.empty() || tokens[0][0] == '#') continue;
      return tokens;
    }
    return {};
  }

  [[noreturn]] void Fail(const std::string& what) const {
    throw Fault(path + ":" + std::to_string(lineNo) + ": " + what);
  }
};

Source ReadSource(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Fault("cannot read " + path);
  Source s;
  s.path = path;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    s.lines.push_back(line);
  }
  return s;
}

// A decimal number as a C++ literal: the published digits, without a leading
// '+', and with ".0" added to a bare integer so that it is a double literal.
std::string DoubleLiteral(const Source& src, const std::string& token) {
  const char* begin = token.c_str();
  char* end = nullptr;
  std::strtod(begin, &end);
  if (token.empty() || *end != '\0' || token.find_first_of("xXnNiI") != std::string::npos)
    src.Fail("not a number: '" + token + "'");
  std::string text = token[0] == '+' ? token.substr(1) : token;
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

int IntegerValue(const Source& src, const std::string& token) {
  const char* begin = token.c_str();
  char* end = nullptr;
  const long v = std::strtol(begin, &end, 10);
  if (token.empty() || *end != '\0' || v < -1000 || v > 1000)
    src.Fail("not an integer: '" + token + "'");
  return static_cast<int>(v);
}

int PlanetNumber(const Source& src, const std::string& name) {
  static const char* const kNames[] = {"Mercury", "Venus",  "Earth",  "Mars",
                                       "Jupiter", "Saturn", "Uranus", "Neptune"};
  for (int i = 0; i < 8; ++i)
    if (name == kNames[i]) return i + 1;
  src.Fail("unknown perturber '" + name + "'");
}

struct Body {
  const char* file;   // data file name without ".txt"
  const char* name;   // C++ name part
  int indexLimit;     // largest |I| the accumulator's tables hold
};

// The Sun uses the smaller accumulator of the published routine.
const Body kBodies[] = {
    {"sun", "Sun", 10},         {"mercury", "Mercury", 16}, {"venus", "Venus", 16},
    {"mars", "Mars", 16},       {"jupiter", "Jupiter", 16}, {"saturn", "Saturn", 16},
    {"uranus", "Uranus", 16},   {"neptune", "Neptune", 16}, {"pluto", "Pluto", 16},
};

bool Inside(int v, int lo, int hi) { return v >= lo && v <= hi; }

// An index outside the declared bounds is served only when it is 0 or ±1.
void CheckIndex(const Source& src, const char* what, int v, int lo, int hi, int limit) {
  if (v < -limit || v > limit) src.Fail(std::string(what) + " beyond the accumulator's tables");
  if (!Inside(v, lo, hi) && !Inside(v, -1, 1))
    src.Fail(std::string(what) + " = " + std::to_string(v) + " outside its bounds " +
             std::to_string(lo) + ".." + std::to_string(hi));
}

void EmitBody(const Body& body, const std::string& dataDir, std::ostream& out) {
  Source src = ReadSource(dataDir + "/" + body.file + ".txt");
  std::ostringstream arrays;
  std::ostringstream list;
  int seriesCount = 0;
  std::vector<std::string> row = src.NextRow();
  if (row.empty()) src.Fail("no series");
  while (!row.empty()) {
    if (row[0] != "series" || row.size() != 8) src.Fail("expected a series line");
    const int perturber = PlanetNumber(src, row[1]);
    const int iMin = IntegerValue(src, row[2]), iMax = IntegerValue(src, row[3]);
    const int i1Min = IntegerValue(src, row[4]), i1Max = IntegerValue(src, row[5]);
    if (iMin > iMax || i1Min > i1Max || iMin < -body.indexLimit || iMax > body.indexLimit ||
        i1Min < -16 || i1Max > 16)
      src.Fail("bad index bounds");
    int phaseMultiple = 0, phaseAnomaly = 0;
    if (row[6] != "0") {
      const size_t m = row[6].find('M');
      if (m == std::string::npos || m == 0) src.Fail("bad phase '" + row[6] + "'");
      phaseMultiple = IntegerValue(src, row[6].substr(0, m));
      phaseAnomaly = IntegerValue(src, row[6].substr(m + 1));
      if (phaseAnomaly < 1 || phaseAnomaly > 9) src.Fail("bad phase '" + row[6] + "'");
    }
    const int count = IntegerValue(src, row[7]);
    // Appended piece by piece: GCC 12 at -O3 takes `"k" + std::string(...)`
    // for an overlapping copy (a false -Wrestrict).
    std::string arrayName(1, 'k');
    arrayName.append(body.name).append(row[1]).append(std::to_string(seriesCount));
    arrays << "constexpr TMpTerm " << arrayName << "[] = {\n";
    int prevI = 0, prevI1 = 0, prevIT = -1;
    for (int k = 0; k < count; ++k) {
      const std::vector<std::string> t = src.NextRow();
      if (t.size() != 9) src.Fail("expected a term row of 9 numbers");
      const int I = IntegerValue(src, t[0]), i1 = IntegerValue(src, t[1]), iT = IntegerValue(src, t[2]);
      CheckIndex(src, "I", I, iMin, iMax, body.indexLimit);
      CheckIndex(src, "i1", i1, i1Min, i1Max, 16);
      if (iT < 0 || iT > 9) src.Fail("iT must be a small power of T");
      if (iT > 0 && (I != prevI || i1 != prevI1 || iT != prevIT + 1))
        src.Fail("a term in T must follow the term of the same I, i1 and one power less");
      prevI = I;
      prevI1 = i1;
      prevIT = iT;
      arrays << "    {" << I << ", " << i1 << ", " << iT;
      for (int c = 3; c < 9; ++c) arrays << ", " << DoubleLiteral(src, t[c]);
      arrays << "},\n";
    }
    arrays << "};\n";
    list << "    {" << perturber << ", " << iMin << ", " << iMax << ", " << i1Min << ", " << i1Max
         << ", " << phaseMultiple << ", " << phaseAnomaly << ", " << arrayName << ", " << count
         << "},\n";
    ++seriesCount;
    row = src.NextRow();
  }
  out << "// " << body.name << "\n" << arrays.str();
  out << "constexpr TMpSeries k" << body.name << "[] = {\n" << list.str() << "};\n\n";
}

void EmitMoon(const std::string& dataDir, std::ostream& out) {
  Source src = ReadSource(dataDir + "/moon.txt");
  // Largest multiple of l, l', F, D that the lunar tables hold.
  static const int kLimit[4] = {4, 3, 4, 6};
  auto multiples = [&](const std::vector<std::string>& t, size_t first) {
    std::string text;
    for (int j = 0; j < 4; ++j) {
      const int v = IntegerValue(src, t[first + j]);
      if (v < -kLimit[j] || v > kLimit[j]) src.Fail("multiple beyond the lunar tables");
      text += ", " + std::to_string(v);
    }
    return text;
  };
  std::vector<std::string> head = src.NextRow();
  if (head.size() != 2 || head[0] != "addsol" || IntegerValue(src, head[1]) != 104)
    src.Fail("expected 'addsol 104'");
  out << "const TMpMoonSolTerm MpMoonAddSol[kMpMoonAddSolCount] = {\n";
  for (int k = 0; k < 104; ++k) {
    const std::vector<std::string> t = src.NextRow();
    if (t.size() != 8) src.Fail("expected an addsol row of 8 numbers");
    out << "    {" << DoubleLiteral(src, t[0]) << ", " << DoubleLiteral(src, t[1]) << ", "
        << DoubleLiteral(src, t[2]) << ", " << DoubleLiteral(src, t[3]) << multiples(t, 4) << "},\n";
  }
  out << "};\n\n";
  head = src.NextRow();
  if (head.size() != 2 || head[0] != "addn" || IntegerValue(src, head[1]) != 10)
    src.Fail("expected 'addn 10'");
  out << "const TMpMoonNTerm MpMoonAddN[kMpMoonAddNCount] = {\n";
  for (int k = 0; k < 10; ++k) {
    const std::vector<std::string> t = src.NextRow();
    if (t.size() != 5) src.Fail("expected an addn row of 5 numbers");
    out << "    {" << DoubleLiteral(src, t[0]) << multiples(t, 1) << "},\n";
  }
  out << "};\n";
  if (!src.NextRow().empty()) src.Fail("unexpected rows after the addn table");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: mpgen DATA_DIR OUTPUT.cpp\n";
    return 2;
  }
  const std::string dataDir = argv[1];
  std::ostringstream out;
  try {
    out << "// Generated by tools/mpgen from tools/mpgen/data; do not edit.\n"
           "// Term tables of O. Montenbruck & T. Pfleger, \"Astronomy on the Personal\n"
           "// Computer\", as published.\n"
           "#include \"theories/mp/mp_series_tables.h\"\n\n"
           "namespace {\n\n";
    for (const Body& body : kBodies) EmitBody(body, dataDir, out);
    out << "}  // namespace\n\n";
    for (const Body& body : kBodies)
      out << "const TMpBodySeries Mp" << body.name << "Series = {k" << body.name
          << ", static_cast<int>(sizeof(k" << body.name << ") / sizeof(k" << body.name
          << "[0]))};\n";
    out << "\n";
    EmitMoon(dataDir, out);
  } catch (const Fault& f) {
    std::cerr << "mpgen: " << f.what() << "\n";
    return 1;
  }
  std::ofstream file(argv[2], std::ios::binary);
  file << out.str();
  file.close();
  if (!file) {
    std::cerr << "mpgen: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
