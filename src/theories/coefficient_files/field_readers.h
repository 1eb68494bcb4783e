// Fixed-column field readers of the theories' coefficient files (VSOP87,
// VSOP2010/2013, ELP82B).  Columns are counted from 1.  The readers work on
// string_views into a file buffer and allocate nothing on valid numbers.
//
// A field that cannot be read as a number sets ErrorText to
// "<text> - не вещественное число." or "<text> - не целое число.", calls
// AskQuitOnError and yields 0 (while an error is pending, i.e. the user chose
// to quit, only 0 is yielded).  A blank field reads as 0 without a message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The character at a 1-based position (below 1 taken as 1); '\0' past the end.
char CharAt(std::string_view line, int position);

// ParseFileInteger of the one character at position.
int DigitAt(std::string_view line, int position);

// ParseFileInteger of `width` characters from `position` (fewer at the end of
// the line).
std::int64_t IntegerAt(std::string_view line, int position, int width);

// ParseFileReal of `width` characters from `position`.
double RealAt(std::string_view line, int position, int width);

// The slice of `width` characters from 1-based `position`, clipped to the line.
std::string_view FieldAt(std::string_view line, int position, int width);

// Keeps only the characters of `allowed`; keeps a leading "-" only, the first
// decimal separator only, drops a separator at either end; "" and "-" give "0".
std::string KeepChars(std::string_view text, std::string_view allowed);

// Reads a decimal number: "," and "." are both decimal separators, an "e" or
// "E" (not in the first position) starts the exponent, blanks and "+" are
// ignored.  Text with any other character is reported as not a number.
double ParseFileReal(std::string_view text);

// Reads a 64-bit integer; blanks and "+" are ignored.
std::int64_t ParseFileInteger(std::string_view text);
