// "nocturnia-cli position": one body's coordinates at one moment, computed
// exactly as the program's windows compute them, printed as one JSON object.
#pragma once

#include <string>
#include <vector>

// Returns the exit status: 0 success, 1 a theory reported an error, 2 bad
// input (message on stderr).
int RunPositionCommand(const std::vector<std::string>& args);

// The help text of the subcommand.
extern const char* const kPositionUsage;
