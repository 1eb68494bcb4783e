// ELP82B in the fast mode: one of the 36 files (the selector says which)
// holds the input, the others one valid term each; all are loaded into
// memory and the Moon evaluated from the table.
#include "elp82b_files.h"
#include "fuzz_support.h"
#include "theories/elp82b/elp82b.h"
#include "theories/theory_errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TInput in(data, size);
  fuzz::StageElp82bInput(in);
  ErrorText.clear();
  ResetQuitChosen();
  Elp82bLoadAll(nullptr);
  ErrorText.clear();
  const double jd = 2451545.0 + ((in.Selector / 36) - 3) * 36525.0 * 1000.0 / 3.0;
  double equinox = 0;
  Elp82bCompute(jd, (in.Selector & 1) != 0, equinox);
  ErrorText.clear();
  Elp82bClear();
  return 0;
}
