// ELP82B coefficient files: one of the 36 files (the selector says which)
// holds the input, the others one valid term each; the theory is then
// evaluated in file mode.
#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "theories/elp82b/elp82b.h"
#include "theories/theory_errors.h"

namespace {

// A title and one term line of each file kind, in the published columns.
std::string ValidFile(int f) {
  char line[160];
  if (f <= 3) {
    std::snprintf(line, sizeof line, "%3d%3d%3d%3d   %12.5f%12.5f%12.5f%12.5f%12.5f%12.5f%12.5f\n", 0, 0, 0, 2,
                  1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  } else if (f >= 10 && f <= 21) {
    std::snprintf(line, sizeof line, "%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%3d%10.5f%10.5f\n", 0, 0, 0, 0, 0, 0, 0, 0, 2,
                  0, -1, 90.0, 0.00001);
  } else {
    std::snprintf(line, sizeof line, "%3d%3d%3d%3d%3d%10.5f%10.5f\n", 0, 0, 0, 1, 0, 270.0, 0.00001);
  }
  return std::string(" TITLE\n") + line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TInput in(data, size);
  static bool prepared = false;
  Elp82bFolder = fuzz::ScratchFolder();
  Elp82bInMemory = false;
  static int lastFile = 0;
  if (!prepared) {
    for (int f = 1; f <= 36; ++f) {
      const std::string text = ValidFile(f);
      fuzz::WriteFile(Elp82bFileName(f), text.data(), text.size());
    }
    prepared = true;
  }
  const int file = 1 + in.Selector % 36;
  if (lastFile != 0 && lastFile != file) {
    const std::string text = ValidFile(lastFile);
    fuzz::WriteFile(Elp82bFileName(lastFile), text.data(), text.size());
  }
  lastFile = file;
  fuzz::WriteFile(Elp82bFileName(file), in.Data, in.Size);
  ErrorText.clear();
  ResetQuitChosen();
  const double jd = 2451545.0 + ((in.Selector / 36) - 3) * 36525.0 * 1000.0 / 3.0;
  double equinox = 0;
  Elp82bCompute(jd, (in.Selector & 1) != 0, equinox);
  ErrorText.clear();
  return 0;
}
