// A valid ELP82B coefficient file of each kind, for the targets that put
// the fuzzed input into one of the 36 files and need the others readable.
#pragma once

#include <cstdio>
#include <string>

#include "fuzz_support.h"
#include "theories/elp82b/elp82b.h"

namespace fuzz {

// A title and one term line of each file kind, in the published columns.
inline std::string ValidElp82bFile(int f) {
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

// The targets' ELP82B folder: the 36 valid files written once, then the
// input in place of the file the selector picks, the file the last input
// replaced written valid again.
inline void StageElp82bInput(const TInput& in) {
  static bool prepared = false;
  static int lastFile = 0;
  Elp82bFolder = ScratchFolder();
  if (!prepared) {
    for (int f = 1; f <= 36; ++f) {
      const std::string text = ValidElp82bFile(f);
      WriteFile(Elp82bFileName(f), text.data(), text.size());
    }
    prepared = true;
  }
  const int file = 1 + in.Selector % 36;
  if (lastFile != 0 && lastFile != file) {
    const std::string text = ValidElp82bFile(lastFile);
    WriteFile(Elp82bFileName(lastFile), text.data(), text.size());
  }
  lastFile = file;
  WriteFile(Elp82bFileName(file), in.Data, in.Size);
}

}  // namespace fuzz
