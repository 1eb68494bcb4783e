// The Greek letters of star names as the star catalogue stores them: one
// Latin letter per Greek letter (field 5 of a star line).
#pragma once

#include <QString>

struct TGreekLetter {
  char16_t code;       // stored code, e.g. u'a'
  const char16_t* name;  // the name the star editor shows, e.g. u"Альфа"
};

// The 24 letters in alphabetical order, α first.
inline constexpr TGreekLetter kGreekLetters[24] = {
    {u'a', u"Альфа"},   {u'b', u"Бета"},    {u'g', u"Гамма"},   {u'd', u"Дельта"},
    {u'e', u"Эпсилон"}, {u'z', u"Дзета"},   {u'h', u"Эта"},     {u'q', u"Тета"},
    {u'i', u"Йота"},    {u'k', u"Каппа"},   {u'l', u"Лямбда"},  {u'm', u"Мю"},
    {u'n', u"Ню"},      {u'x', u"Кси"},     {u'o', u"Омикрон"}, {u'p', u"Пи"},
    {u'r', u"Ро"},      {u's', u"Сигма"},   {u't', u"Тау"},     {u'u', u"Ипсилон"},
    {u'j', u"Фи"},      {u'c', u"Хи"},      {u'y', u"Пси"},     {u'w', u"Омега"},
};

// The name of a stored code ("a" → "Альфа"); the empty text for an empty or
// unknown code.  Codes are compared exactly (they are lower-case letters).
QString GreekLetterName(const QString& code);
// The stored code of a letter name ("Альфа" → "a"); the empty text if the
// name is not one of the 24.
QString GreekLetterCode(const QString& name);
