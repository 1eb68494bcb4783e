// VSOP87 in the fast mode: one coefficient file (version and body from the
// selector) added to the table held in memory, then the body evaluated from
// the table at a date the selector chooses.
#include "fuzz_support.h"
#include "theories/theory_errors.h"
#include "theories/vsop87/vsop87.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TInput in(data, size);
  static const char kLetters[6] = {'.', 'A', 'B', 'C', 'D', 'E'};
  const char letter = kLetters[in.Selector % 6];
  const int body = 1 + (in.Selector / 6) % 8;
  Vsop87Folder = fuzz::ScratchFolder();
  const std::string path = Vsop87FileName(letter, body);
  fuzz::WriteFile(path, in.Data, in.Size);
  ErrorText.clear();
  ResetQuitChosen();
  Vsop87Clear();
  Vsop87InMemory = true;
  Vsop87LoadFile(path);
  ErrorText.clear();
  // From 100000 years before to 100000 years after J2000 in 5 steps.
  const double jd = 2451545.0 + ((in.Selector / 48) - 2) * 365250.0 * 100.0 / 2.0;
  double equinox = 0;
  (void)Vsop87Compute(letter, body, jd, equinox);
  ErrorText.clear();
  Vsop87Clear();
  return 0;
}
