// Text pieces every report of the Calculations window shares: centred
// headings, numeric table cells, the time-zone and date texts and the
// header lines.  Reports are laid out for a fixed-pitch font and count their
// widths in characters.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// s centred in width characters ((width - length) div 2 blanks before it,
// blanks after it up to width), then indent blanks in front.  A text longer
// than width is neither cut nor padded.
QString CenterText(const QString& s, int indent, int width);

// One numeric table cell.  x: the value; intDigits, decimals: the nominal
// layout; unit: appended after one blank when not empty; brackets: the cell
// in "(" and ")".  Values with 0 < |x| < 0.0001 are written in exponent form
// ("5,0000E-005"), others in fixed form with the fraction's trailing zeros
// (and an all-zero fraction's separator) turned into blanks.  The cell is
// padded on the left to intDigits + decimals + 1 - carry characters.  When the
// cell comes out wider than its nominal width, carry receives the excess, so
// that the next cell of the row can give it back.
QString ColumnNumber(int intDigits, int decimals, std::uint8_t& carry, bool brackets, const QString& unit,
                     double x);

// "+ 3" for zone 3, "- 5,5" for zone -5.5 (hours to add to UT for local time).
QString TimeZoneText(double timeZone);

// Time of day "hh:nn:ss" of a fraction of a day: rounded to the millisecond,
// whole seconds shown; a full day or more wraps round to 00:00:00.
QString DayTimeText(double dayFraction);

// Date and time of a Julian day in local time: "dd.mm.yyyy", " hh:nn:ss" with
// withTime, " " and the locale's short weekday name with withWeekday.
QString ReportDateTimeText(double localJd, bool withTime, bool withWeekday);

// Width of the date-and-time column: 19, or 22 with the weekday.
int DateTimeColumnWidth(bool withWeekday);

// "Информация дана по местному времени (UT + 3 ч.)".
QString LocalTimeLine(double timeZone);
// "Объект небесного тела: " + name.
QString ObjectLine(const QString& name);
// "Координаты даны на <local date and time> (UT + 3 ч.)".
QString CoordinatesMomentLine(double localJd, bool withWeekday, double timeZone);
// "Юлианская дата: %g" and "Модифицированная юлианская дата: %g" of jd (UT).
QStringList JulianDayLines(double jd);
