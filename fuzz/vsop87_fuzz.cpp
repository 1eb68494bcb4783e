// VSOP87 coefficient files: the header and term lines of any of the six
// versions, read and summed at a date the selector byte chooses.
#include <cmath>

#include "fuzz_support.h"
#include "theories/theory_errors.h"
#include "theories/vsop87/vsop87.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TInput in(data, size);
  static const char kNames[6][12] = {"VSOP87.mar", "VSOP87A.mar", "VSOP87B.mar",
                                     "VSOP87C.mar", "VSOP87D.mar", "VSOP87E.sun"};
  const std::string path = fuzz::ScratchFolder() + "/" + kNames[in.Selector % 6];
  fuzz::WriteFile(path, in.Data, in.Size);
  ErrorText.clear();
  ResetQuitChosen();
  // From 100000 years before to 100000 years after J2000 in 16 steps.
  const double jd = 2451545.0 + ((in.Selector >> 3) - 16) * 365250.0 * 100.0 / 16.0;
  double equinox = 0;
  const TVector3 v = Vsop87EvaluateFile(path, jd, equinox);
  (void)v;
  ErrorText.clear();
  return 0;
}
