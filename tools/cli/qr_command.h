// "nocturnia-cli qr": the QR code of a text as a PNG picture or as the
// module matrix in text.
#pragma once

#include <string>
#include <vector>

// Returns the exit status: 0 written, 1 the picture could not be written,
// 2 bad input (message on stderr; a text too long for version 40 is one).
int RunQrCommand(const std::vector<std::string>& args);

extern const char* const kQrUsage;
