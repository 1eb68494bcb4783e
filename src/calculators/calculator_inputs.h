// The physical ranges of the calculators' inputs and the messages that
// refuse an input outside them or a result that is no number.  The windows
// show these messages and leave their results empty; nocturnia-cli calc
// prints them and exits with 2 (an input) or 1 (a result).
#pragma once

#include <QString>

// "Значение \"<name>\" должно быть в пределах от <min> до <max><unit>!" when
// value lies outside [min, max] (or is no number), else empty.
QString RangeFault(const QString& name, double value, double min, double max, const QString& unit = QString());
// "Значение \"<name>\" должно быть больше нуля!" unless value > 0.
QString PositiveFault(const QString& name, double value);
// "Значение \"<name>\" не может быть отрицательным!" unless value >= 0.
QString NotNegativeFault(const QString& name, double value);

// A result that is infinite or no number.
inline const QString kResultNotFinite =
    QStringLiteral("Результат слишком велик или слишком мал, чтобы его вычислить!");

// The number in the messages: the general floating format.
QString LimitText(double value);
