// The per-theory settings file ("VSOP87.ini", "VSOP2010.ini", "VSOP2013.ini",
// "ELP82B.ini" in the program folder), as the theory loader reads it: line 1
// is the folder of the coefficient files, line 2 starts with "1" when the
// theory is held in memory (fast mode).  Lines 3 and later (download servers)
// are not needed here.  The file is a list file: Windows-1251 unless it starts
// with a byte-order mark (UTF-8 or UTF-16), CR LF or LF line ends.
#pragma once

#include <string>

struct TTheorySettings {
  bool Found = false;     // the file exists and could be read
  std::string Folder;     // line 1 as typed, UTF-8; empty: theory not available
  bool InMemory = false;  // line 2 begins with "1"
};

// Reads the settings file at `path`.  A missing file gives Found = false and
// an empty folder (the theory is then skipped by the loader).
TTheorySettings ReadTheorySettings(const std::string& path);

// The settings file of a theory ("VSOP87", "ELP82B", ...) in the program folder.
std::string TheorySettingsPath(const std::string& programFolder, const std::string& theoryName);

// A folder as typed, made usable: a folder without a root ("/…", "\…" or a
// drive "X:") lies in the program folder.
std::string ResolveTheoryFolder(const std::string& programFolder, const std::string& folder);
