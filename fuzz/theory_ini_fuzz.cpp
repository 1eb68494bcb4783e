// A theory's settings file (folder line, memory line, servers) in any of the
// list-file encodings and line ends.
#include "fuzz_support.h"
#include "theories/coefficient_files/theory_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string folder = fuzz::ScratchFolder();
  const std::string path = TheorySettingsPath(folder, "VSOP87");
  fuzz::WriteFile(path, data, size);
  const TTheorySettings s = ReadTheorySettings(path);
  if (s.Found) ResolveTheoryFolder(folder, s.Folder);
  return 0;
}
