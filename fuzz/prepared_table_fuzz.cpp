// The prepared tables beside the coefficient files: a copy whose heading
// (format, theory tag, the sources' sizes and times) and checksum are right
// but whose content is the input, read by the fast loading of VSOP87,
// VSOP2010 or VSOP2013 (the selector says which), then one body evaluated.
//
// The heading is taken from a copy the loader itself wrote for empty source
// files, so the input reaches the table's own structure and not only the
// heading checks.  Selector bit 7 keeps the input as the whole file instead
// (heading and checksum then come from the input too).
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_support.h"
#include "theories/coefficient_files/table_cache.h"
#include "theories/theory_errors.h"
#include "theories/vsop2013/vsop2013.h"
#include "theories/vsop87/vsop87.h"

namespace {

struct TTheory {
  std::string Folder;
  std::string CopyPath;
  std::string Heading;  // everything before the table's content
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The length of the heading of a copy: format (8), tag length (8), tag,
// stamp count (8), stamps.
std::size_t HeadingLength(const std::string& copy) {
  std::uint64_t tag = 0, stamps = 0;
  if (copy.size() < 24) std::abort();
  std::memcpy(&tag, copy.data() + 8, 8);
  if (copy.size() < 24 + tag) std::abort();
  std::memcpy(&stamps, copy.data() + 16 + tag, 8);
  const std::size_t n = 24 + tag + stamps * 8;
  if (n > copy.size()) std::abort();
  return n;
}

void LoadAll(int kind) {
  if (kind == 0) Vsop87LoadAll(nullptr);
  else if (kind == 1) Vsop2010LoadAll(nullptr);
  else Vsop2013LoadAll(nullptr);
}

// The smallest VSOP87 file the loader takes: one series of one term.
const char kVsop87Series[] =
    " VSOP87 VERSION A1    MARS      VARIABLE 1 (XYZ)       *T**0      1 TERMS    HELIOCENTRIC DYNAMICAL ECLIPTIC AND "
    "EQUINOX J2000\n"
    " 1410    1  0  0  0  1  0  0  0  0  0  0  0  0 -0.00084589360     1.51769912810     1.51769936383 "
    "6.20403346548    3340.61242669980\n";

// The same for VSOP2010 and VSOP2013 (the name at the start of the heading).
std::string VsopSeries(const char* name) {
  return std::string(" ") + name +
         "  3  1  0      1    EARTH-MOON VARIABLE A   *T*00\n"
         "    1   0  0  0  0   0  0  0  0  0    0   0   0   0      0   0  0  0  0.0000000000000000 +00  "
         "0.1000001017641000 +01\n";
}

void WriteSource(const std::string& path, int kind) {
  if (kind == 0) {
    fuzz::WriteFile(path, kVsop87Series, sizeof kVsop87Series - 1);
  } else {
    const std::string text = VsopSeries(kind == 1 ? "VSOP2010" : "VSOP2013");
    fuzz::WriteFile(path, text.data(), text.size());
  }
}

TTheory Prepare(int kind) {
  TTheory t;
  t.Folder = fuzz::ScratchFolder() + (kind == 0 ? "/vsop87" : kind == 1 ? "/vsop2010" : "/vsop2013");
  std::filesystem::create_directories(t.Folder);
  if (kind == 0) {
    Vsop87Folder = t.Folder;
    const char letters[6] = {'.', 'A', 'B', 'C', 'D', 'E'};
    for (char letter : letters)
      for (int body = 1; body <= 8; ++body) WriteSource(Vsop87FileName(letter, body), 0);
    WriteSource(t.Folder + "/VSOP87A.emb", 0);
    WriteSource(t.Folder + "/VSOP87E.sun", 0);
    t.CopyPath = t.Folder + "/VSOP87.nocturnia-table";
  } else {
    std::string& folder = kind == 1 ? Vsop2010Folder : Vsop2013Folder;
    folder = t.Folder;
    const char* name = kind == 1 ? "VSOP2010" : "VSOP2013";
    for (int p = 1; p <= 9; ++p) WriteSource(VsopFileName(folder, name, p), kind);
    t.CopyPath = t.Folder + "/" + name + ".nocturnia-table";
  }
  ErrorText.clear();
  LoadAll(kind);
  const std::string copy = ReadAll(t.CopyPath);
  if (!ErrorText.empty() || copy.empty()) {
    std::fprintf(stderr, "no prepared table was written for %s: %s\n", t.Folder.c_str(), ErrorText.c_str());
    std::abort();
  }
  t.Heading = copy.substr(0, HeadingLength(copy));
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TInput in(data, size);
  PreparedTablesEnabled = true;
  static TTheory theories[3] = {Prepare(0), Prepare(1), Prepare(2)};
  const int kind = in.Selector % 3;
  const TTheory& t = theories[kind];
  std::string copy;
  if ((in.Selector & 0x80) != 0) {
    copy.assign(reinterpret_cast<const char*>(in.Data), in.Size);
  } else {
    copy = t.Heading;
    copy.append(reinterpret_cast<const char*>(in.Data), in.Size);
    const std::uint64_t sum = TableChecksum(copy.data(), copy.size());
    copy.append(reinterpret_cast<const char*>(&sum), sizeof sum);
  }
  fuzz::WriteFile(t.CopyPath, copy.data(), copy.size());
  ErrorText.clear();
  ResetQuitChosen();
  LoadAll(kind);
  ErrorText.clear();
  const int body = 1 + (in.Selector >> 2) % 8;
  double equinox = 0;
  if (kind == 0) {
    (void)Vsop87Compute('A', body, 2451545.0, equinox);
    Vsop87Clear();
  } else if (kind == 1) {
    (void)Vsop2010Compute(body, 2451545.0, equinox);
    Vsop2010Clear();
  } else {
    (void)Vsop2013Compute(body, 2451545.0, equinox);
    Vsop2013Clear();
  }
  ErrorText.clear();
  return 0;
}
