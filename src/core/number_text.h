// printf-style number texts that never depend on the C library's locale.
// Qt's application start sets the C locale from the environment, so under a
// Russian system "%f" writes a comma; these always write '.', and the text
// boundary puts the program's own separator in (common/text_numbers.h).
#pragma once

#include <string>

// As "%.*f": fixed notation, `decimals` digits after the point (0..100).
std::string FixedPointText(double x, int decimals);

// As "%.*E": one digit, `decimals` more, 'E', the sign and at least two
// exponent digits ("1.500E-05").  NaN and infinities as printf: "NAN", "INF".
std::string ExponentPointText(double x, int decimals);

// As "%.*g": `precision` significant digits (1..100), the shorter of the
// fixed and exponent forms, trailing zeros dropped ("1.5e-05", "123.25").
std::string GeneralPointText(double x, int precision);

// s padded on the left with spaces to `width` characters.
std::string PadLeftText(std::string s, std::size_t width);
