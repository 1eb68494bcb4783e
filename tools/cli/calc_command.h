// "nocturnia-cli calc": the problem solvers of the calculators, printing the
// solution lines and the answer as the calculator's panel writes them.
#pragma once

#include <string>
#include <vector>

// Returns the exit status: 0 solved (or a hint printed), 1 a combination
// the solver does not build, 2 bad input (message on stderr).
int RunCalcCommand(const std::vector<std::string>& args);

extern const char* const kCalcUsage;
