// A valid ELP82B coefficient file of each kind, for the targets that put
// the fuzzed input into one of the 36 files and need the others readable.
#pragma once

#include <cstdio>
#include <string>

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

}  // namespace fuzz
