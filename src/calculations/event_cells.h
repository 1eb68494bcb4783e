// The cells of one row of a rise, culmination and set table: rise, upper
// culmination (or greatest altitude), set, lower culmination (or least
// altitude), the time above the horizon, and the day's second occurrences.
#pragma once

#include <QString>

#include "core/event_search_daily.h"

// Culmination mode (radio button "Кульминация") or greatest/least-altitude
// mode ("Макс./мин. высота").
enum TEventTableMode { etmCulmination = 0, etmMaxMin = 1 };

// The row after its leading column.  indent: blanks after each "\r\n" that
// continues the row on a new line (12 in the rise and set report, 10 in the
// coordinates at a moment).
QString EventCells(TEventTableMode mode, int indent, const TDailyEvents& events);

// An altitude cell: sign, degrees padded to two, minutes and whole seconds
// ("+ 5°03'07\""), ten characters.  altitude: radians.
QString AltitudeText(double altitude);

// Time above the horizon (days) from the day's rises and sets: set - rise
// (or set + 1 - rise when the set comes first), 1 - rise with only a rise,
// the set time with only a set, 0 without either; the second rise and set
// add their own part.
double VisibleDuration(const TDailyEvents& events);
