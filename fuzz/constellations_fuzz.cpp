// Constellation blocks: headers, boundary points and figure points.
#include "catalogs/constellation_lines.h"
#include "fuzz_support.h"
#include "text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QStringList lines = fuzz::InputLines(data, size);
  ReadConstellationBlocks(lines);
  const QStringList names = ConstellationNames(lines);
  for (qsizetype i = 0; i < names.size() && i < 16; ++i) FindConstellationHeader(lines, names[i]);
  if (!lines.isEmpty()) FindConstellationHeader(lines, lines.first());
  for (qsizetype i = 0; i < lines.size() && i < 256; ++i) {
    ConstellationLineKind(lines[i]);
    ReadConstellationHeader(lines[i]);
    ReadBoundaryPoint(lines[i]);
    ReadFigurePoint(lines[i]);
  }
  return 0;
}
