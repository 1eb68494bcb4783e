// The options that point the file-based theories at their coefficient files:
// --theory-folder THEORY=DIR (THEORY one of vsop87, vsop2010, vsop2013,
// elp82b; may be repeated) and --fast 0|1.
#pragma once

#include <string>
#include <vector>

#include "cli_options.h"
#include "theories/service/astro_options.h"

extern const char* const kTheoryFileOptionsUsage;

// The option names to accept, as TCliOptions wants them.
std::vector<std::string> TheoryFileOptionNames();

// Call after LoadTheories(), which applied the program folder's ".ini" files:
// sets the folders named by --theory-folder, then holds the theories of
// `options` and those named in memory (--fast 1, the default) or reads their
// files at each evaluation (--fast 0).  Errors of the theories (a missing
// file) are left in ErrorText; a bad option throws TUsageError.
void ApplyTheoryFileOptions(const TCliOptions& opt, const TAstroTr& options);
