// Turns the PLUTO95 notice (J. Chapront, G. Francou 1995, "pluto.txt" of CDS
// VI/88) into the C++ source of the compiled-in Pluto95 table.
#pragma once

#include <string>

// Source text of src/theories/pluto95/pluto95_table.cpp from the notice's
// text.  Throws std::runtime_error with a message on a malformed notice.
std::string GeneratePluto95Table(const std::string& notice);
