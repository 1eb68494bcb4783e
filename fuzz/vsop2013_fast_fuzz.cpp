// VSOP2010 and VSOP2013 in the fast mode: one planet's file (the selector
// says which theory and planet) holds the input, the other eight are empty;
// all nine are loaded into memory and the planet evaluated from the table.
#include "fuzz_support.h"
#include "theories/theory_errors.h"
#include "theories/vsop2013/vsop2013.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TInput in(data, size);
  const bool is2013 = (in.Selector & 1) != 0;
  const int planet = 1 + (in.Selector >> 1) % 9;
  std::string& folder = is2013 ? Vsop2013Folder : Vsop2010Folder;
  const char* name = is2013 ? "VSOP2013" : "VSOP2010";
  folder = fuzz::ScratchFolder();
  // Every file empty but the fuzzed one.
  for (int p = 1; p <= 9; ++p)
    if (p != planet) fuzz::WriteFile(VsopFileName(folder, name, p), nullptr, 0);
  fuzz::WriteFile(VsopFileName(folder, name, planet), in.Data, in.Size);
  ErrorText.clear();
  ResetQuitChosen();
  const double jd = 2451545.0 + ((in.Selector >> 5) - 4) * 365250.0 * 100.0 / 4.0;
  double el[6] = {};
  double equinox = 0;
  if (is2013) {
    Vsop2013LoadAll(nullptr);
    ErrorText.clear();
    Vsop2013Elements(planet, jd, el);
    ErrorText.clear();
    Vsop2013Compute(planet, jd, equinox);
    Vsop2013Clear();
  } else {
    Vsop2010LoadAll(nullptr);
    ErrorText.clear();
    Vsop2010Elements(planet, jd, el);
    ErrorText.clear();
    Vsop2010Compute(planet, jd, equinox);
    Vsop2010Clear();
  }
  ErrorText.clear();
  return 0;
}
