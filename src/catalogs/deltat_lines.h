// The ΔT table "DeltaT.dat": fixed columns, characters 1–6 the year (a
// decimal year), character 7 a separator, characters 8–15 ΔT = ET − UT in
// seconds; anything after character 15 is ignored.  Rows ascend by year.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// One row of the table.
struct TDeltaT {
  double Year = 0.0;  // decimal year
  double Sec = 0.0;   // ΔT, seconds
};

// Both columns are read with the lenient number reader; a line shorter than
// 8 characters has ΔT 0.
TDeltaT ReadDeltaTLine(const QString& line);
// One row per line, in file order.
QVector<TDeltaT> ReadDeltaTTable(const QStringList& lines);
