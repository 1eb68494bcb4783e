// The present moment of the program's clock.
#pragma once

#include <QByteArray>
#include <QDateTime>

// The computer's clock; but when the environment variable SOURCE_DATE_EPOCH
// holds a count of seconds since 1970-01-01 00:00 UTC (as a reproducible
// build sets it while it takes the program's screenshots), that moment in
// local time, so that the same build gives the same pictures.
QDateTime ClockNow();
// The rule above on a given value of the variable (empty: the clock).
QDateTime ClockNowFor(const QByteArray& sourceDateEpoch);
