// Edit masks.  The program writes its masks in the classic masked-edit notation
// ("!99\h99\'99\,99\";1;_": 0 a required digit, 9 an optional digit, # a digit
// or sign, L/l letters, A/a letters or digits, C/c any character, \ a literal,
// ! leading blanks dropped, > and < case, then ";keep literals;blank").  Qt's
// line edit has a notation of its own, mostly with the same letters but with
// 0 and 9 swapped, so every mask goes through this translation.
#pragma once

#include <QString>

// Returns the QLineEdit input mask for a classic edit mask; empty for empty.
QString QtInputMask(const QString& editMask);
