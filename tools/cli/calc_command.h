// "nocturnia-cli calc KIND": the educational calculators (Julian days,
// refraction, magnitudes, synodic period, culmination altitude, geocentric
// coordinates, coordinate conversion) with the windows' inputs as options,
// printing the windows' result texts.
#pragma once

#include <string>
#include <vector>

// Returns the exit status: 0 success, 1 the calculator has no result for
// the inputs (its message on stderr), 2 bad input.
int RunCalcCommand(const std::vector<std::string>& args);

extern const char* const kCalcUsage;
