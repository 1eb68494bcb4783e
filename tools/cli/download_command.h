// "nocturnia-cli download": a theory's coefficient files from a web server
// into a folder, with the program's own download routine.
#pragma once

#include <string>
#include <vector>

// Prints "OK name" or "FAIL name: reason" per file.  Returns the exit status:
// 0 every file arrived, 1 any failed, 2 bad input (message on stderr).
int RunDownloadCommand(const std::vector<std::string>& args);

extern const char* const kDownloadUsage;
