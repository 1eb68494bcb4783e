// Text forms of angles: "[+-]D°M'S\"" and "HhM'S\"" as typed, and the
// checks of coordinate pairs.
#include "common/form_coordinate.h"
#include "common/text_angles.h"
#include "fuzz_support.h"
#include "text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = fuzz::InputText(data, size);
  const TAngleParts p = ParseAngle(text);
  AngleToRadians(text, 12);
  AngleToRadians(text, 180);
  CheckAngleText(text, QStringLiteral("α"), 2, 12, 0, 24, UnitsWord(u'h'));
  CheckAngleText(text, QStringLiteral("δ"), 1, 180, -90, 90, UnitsWord(QChar(0x00B0)));
  const qsizetype half = text.size() / 2;
  TFormCoordinate c;
  CheckCoordinateTexts(text.left(half), text.mid(half), c);
  CheckCoordinateTextsAsText(text.left(half), text.mid(half), c);
  FormatAngle(p.Value, true, HourSigns(), 2, u'0', 2, 12);
  FormatAngleText(text, false, DegreeSigns(), 3, u' ', 3, 180);
  return 0;
}
