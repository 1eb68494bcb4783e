// Text forms of dates and times as typed, and calendar dates of the Julian
// days they give (any finite day, however far from today).
#include <cmath>
#include <cstring>

#include "common/text_dates.h"
#include "fuzz_support.h"
#include "text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = fuzz::InputText(data, size);
  const TParsedDate d = ParseDateText(text);
  const TParsedTime t = ParseTimeText(text);
  ParseDateTimeText(text);
  if (d.Valid) {
    const double jd = JulianDayFromCalendar(d.Year, d.Month, d.Day, t.Valid ? t.DayFraction : 0.0);
    CalendarFromJulianDay(jd);
    JulianDateText(jd, QStringLiteral("JD"), true, true);
  }
  if (size >= sizeof(double)) {
    double jd = 0;
    std::memcpy(&jd, data, sizeof jd);
    if (std::isfinite(jd)) {
      CalendarFromJulianDay(jd);
      JulianDateText(jd, QString(), true, true);
    }
  }
  return 0;
}
