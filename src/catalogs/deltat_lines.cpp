#include "catalogs/deltat_lines.h"

#include "common/text_numbers.h"

TDeltaT ReadDeltaTLine(const QString& line) {
  return {ReadReal(line.left(6)), ReadReal(line.mid(7, 8))};
}

QVector<TDeltaT> ReadDeltaTTable(const QStringList& lines) {
  QVector<TDeltaT> table;
  table.reserve(lines.size());
  for (const QString& line : lines) table.append(ReadDeltaTLine(line));
  return table;
}
