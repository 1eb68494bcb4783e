// The QR encoder's input: any text, byte form, mode, version, level and
// mask, including those out of range.
#include <string>

#include "fuzz_support.h"
#include "qr/qr_encode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const int byteForm = data[0] % 5 - 1;
  const int minMode = (data[0] >> 3) % 10;
  const int minVersion = data[1] % 43 - 1;
  const TQrLevel level = static_cast<TQrLevel>(data[2] % 4);
  const int mask = (data[2] >> 2) % 11 - 1;
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
  const TQrCode code = QrEncode(text, byteForm, minMode, minVersion, level, mask);
  if (code.Ok() && code.Side != 17 + 4 * code.Version) __builtin_trap();
  return 0;
}
