// "nocturnia-cli report KIND": the Calculations window's reports (rise and
// set, coordinates at a moment, coordinates over a span, Moon phases) for
// the inputs of the window, printed line by line as the window shows them.
#pragma once

#include <string>
#include <vector>

// Returns the exit status: 0 success, 1 a theory reported an error, 2 bad
// input (message on stderr).
int RunReportCommand(const std::vector<std::string>& args);

extern const char* const kReportUsage;
