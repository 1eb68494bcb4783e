// "nocturnia-cli calc kepler1|kepler2|kepler3": the Kepler problem solvers,
// printing the solution lines and the answer as the workshop's panel writes them.
#pragma once

#include <string>
#include <vector>

// args: the calculator's name (kepler1, kepler2, kepler3) and its options.
// Returns the exit status: 0 solved (or a hint printed), 1 a combination
// the solver does not build, 2 bad input (message on stderr).
int RunKeplerCommand(const std::vector<std::string>& args);
