/*
 * Turns a decimal count of seconds into local time, falling back to the system clock when it is
 * empty, malformed or negative.
 */
#include "common/program_clock.h"

#include <QtGlobal>

QDateTime ClockNowFor(const QByteArray& sourceDateEpoch) {
  bool ok = false;
  const qint64 seconds = sourceDateEpoch.trimmed().toLongLong(&ok);
  if (!ok || seconds < 0) return QDateTime::currentDateTime();
  return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime();
}

QDateTime ClockNow() { return ClockNowFor(qgetenv("SOURCE_DATE_EPOCH")); }
