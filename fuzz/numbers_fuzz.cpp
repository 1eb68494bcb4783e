// Text forms of numbers: the lenient reader of reals and integers, and the
// writer whose output must read back as the same value.
#include <cmath>

#include "common/text_numbers.h"
#include "fuzz_support.h"
#include "text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = fuzz::InputText(data, size);
  const double v = ReadReal(text);
  ReadInteger(text);
  KeepNumberChars(text, QStringLiteral("0123456789-.,"));
  PadLeft(text, 12, u' ');
  PadRight(text, 12, u'0');
  const QString written = FloatToText(v);
  const double back = ReadReal(written);
  if (std::isfinite(v) && back != v && std::fabs(back - v) > 1e-12 * std::fabs(v)) __builtin_trap();
  return 0;
}
