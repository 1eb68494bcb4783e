// The two versions of a star catalogue the crash test writes: the old one and
// the old one with every tenth star changed and a few added, each about as
// large as the shipped catalogue so that a write takes a while.
#pragma once

#include "common/list_files.h"

inline TStringList CatalogueVersion(int version) {
  TStringList lines;
  const int count = version == 0 ? 8000 : 8013;
  for (int i = 0; i < count; ++i) {
    const bool changed = version == 1 && i % 10 == 0;
    lines.append(QStringLiteral("%1|%2|%3|%4||And|Звезда %5|HR %6")
                     .arg(i * 0.000785398163397448, 0, 'g', 15)
                     .arg((i % 157) * 0.01 - 0.78, 0, 'g', 15)
                     .arg(changed ? 9.5 : 1.0 + (i % 50) * 0.1)
                     .arg(i % 90)
                     .arg(i)
                     .arg(i + 1));
  }
  return lines;
}
