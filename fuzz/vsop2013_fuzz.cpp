// VSOP2010 and VSOP2013 coefficient files: one planet's file read in file
// mode and turned into elements and a position at a date the selector
// chooses.
#include "fuzz_support.h"
#include "theories/theory_errors.h"
#include "theories/vsop2013/vsop2013.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TInput in(data, size);
  const bool is2013 = (in.Selector & 1) != 0;
  const int planet = 1 + (in.Selector >> 1) % 9;
  Vsop2010Folder = Vsop2013Folder = fuzz::ScratchFolder();
  Vsop2010InMemory = Vsop2013InMemory = false;
  const std::string path = VsopFileName(is2013 ? Vsop2013Folder : Vsop2010Folder,
                                        is2013 ? "VSOP2013" : "VSOP2010", planet);
  fuzz::WriteFile(path, in.Data, in.Size);
  ErrorText.clear();
  ResetQuitChosen();
  const double jd = 2451545.0 + ((in.Selector >> 5) - 4) * 365250.0 * 100.0 / 4.0;
  double el[6] = {};
  double equinox = 0;
  if (is2013) {
    Vsop2013Elements(planet, jd, el);
    ErrorText.clear();
    Vsop2013Compute(planet, jd, equinox);
  } else {
    Vsop2010Elements(planet, jd, el);
    ErrorText.clear();
    Vsop2010Compute(planet, jd, equinox);
  }
  ErrorText.clear();
  return 0;
}
