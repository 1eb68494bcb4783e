// City list lines: read, sorted, searched by place.
#include "catalogs/city_list.h"
#include "fuzz_support.h"
#include "text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QStringList lines = fuzz::InputLines(data, size);
  double lon = 0, lat = 0;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const TCity c = ReadCityLine(lines[i]);
    if (i == 0) {
      lon = c.longitude;
      lat = c.latitude;
    }
    CityLine(c.name, c.longitudeText, c.latitudeText, c.zoneText);
  }
  FindCityAt(lines, lon, lat);
  SortCityLines(lines);
  if (!CityLinesSorted(lines)) __builtin_trap();  // sorting must give a sorted list
  return 0;
}
