// "nocturnia-cli events": the rising, transits, setting and altitude extremes
// of one body (or star) on one local day, as one JSON object.
#pragma once

#include <string>
#include <vector>

// Returns the exit status: 0 success, 1 a theory reported an error, 2 bad
// input (message on stderr).
int RunEventsCommand(const std::vector<std::string>& args);

extern const char* const kEventsUsage;
