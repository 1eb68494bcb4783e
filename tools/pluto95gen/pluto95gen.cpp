// pluto95gen: writes the compiled-in Pluto95 table from the PLUTO95 notice.
//
//   pluto95gen tests/data/theories/pluto95/pluto.txt src/theories/pluto95/pluto95_table.cpp
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "pluto95_generate.h"

// Reads the whole notice into memory, has GeneratePluto95Table build the source text, then writes
// it out; status 2 means wrong usage, 1 a failed step.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pluto95gen pluto.txt OUTPUT.cpp\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    // Generated before the output is opened, since opening truncates it: a malformed notice throws
    // here and leaves an existing table untouched.
    const std::string source = GeneratePluto95Table(text.str());
    std::ofstream out(argv[2], std::ios::binary);
    out << source;
    if (!out) {
      std::cerr << "cannot write " << argv[2] << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << argv[1] << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
