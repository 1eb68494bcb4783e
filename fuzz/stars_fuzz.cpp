// Star catalogue lines: the table of memory mode 1, and single lines read on
// demand in mode 0.
#include "catalogs/star_table.h"
#include "fuzz_support.h"
#include "text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QStringList lines = fuzz::InputLines(data, size);
  QVector<TZwezd> table;
  int method = 0;
  ParseStarTable(lines, table, method);
  for (qsizetype i = -1; i <= lines.size(); ++i) StarAt(lines, table, method, i);
  ClearStarTable(table, method);
  for (qsizetype i = 0; i < lines.size() && i < 64; ++i) StarAt(lines, table, method, i);
  return 0;
}
