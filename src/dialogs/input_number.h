// Input of one whole number.
#pragma once

#include <QString>

#include <cstdint>

// InputFields with one field holding defaultNumber; the answer is read with
// the lenient integer reader (junk characters dropped; an unreadable number
// gives the conversion message and 0).  Cancelling gives 0, which callers
// take as "no input".  caption: empty for "<title>: Ввод числа"; prompt: empty
// for "Пожалуйста, введите число!".
std::int64_t InputNumber(const QString& caption, const QString& prompt, std::int64_t defaultNumber);
