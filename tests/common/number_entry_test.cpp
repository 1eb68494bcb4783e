// The reader of a calculator's entry: the lenient reader's value, or a
// refusal (after the reader's message for a number too large, without one
// for a text that holds no digit); and the characters a list file cannot
// hold in its encoding.
#include "common/list_files.h"
#include "common/text_numbers.h"
#include "text_test_support.h"

namespace {

class NumberEntryTest : public TextFormsTest {};

TEST_F(NumberEntryTest, ReadOrRefused) {
  UseComma();
  const struct {
    const char* text;
    bool ok;
    bool noDigits;
    double value;
    std::size_t messages;
  } kRows[] = {
      {"", true, false, 0, 0},        {"   ", true, false, 0, 0},     {"-", true, false, 0, 0},
      {",", true, false, 0, 0},       {"3,5", true, false, 3.5, 0},   {"12abc", true, false, 12, 0},
      {"1e-400", true, false, 0, 0},  {"abc", false, true, 0, 0},     {"e", false, true, 0, 0},
      {"пять", false, true, 0, 0},    {"1e400", false, false, 0, 1},  {"-1e400", false, false, 0, 1},
  };
  for (const auto& r : kRows) {
    messages_.clear();
    const TNumberEntry e = ReadRealEntry(QString::fromUtf8(r.text));
    EXPECT_EQ(e.Ok, r.ok) << r.text;
    EXPECT_EQ(e.NoDigits, r.noDigits) << r.text;
    EXPECT_EQ(e.Value, r.value) << r.text;
    EXPECT_EQ(messages_.size(), r.messages) << r.text;
  }
  EXPECT_EQ(NoNumberMessage(QStringLiteral("Температура:"), QStringLiteral("abc")),
            QStringLiteral("В поле \"Температура\" записано \"abc\", а не число!"));
}

TEST(CodePageTest, CharactersAWindows1251FileCannotHold) {
  const struct {
    const char16_t* text;
    const char16_t* first;  // empty: every character fits
  } kRows[] = {
      {u"Сириус ? «Ёж» №5 — € ‰ ™", u""},
      {u"Звезда αβ★", u"α"},
      {u"Star ★", u"★"},
      {u"Ω", u"Ω"},
      {u"ü", u"ü"},
      {u"x \U0001F31F y", u"\U0001F31F"},
  };
  for (const auto& r : kRows) {
    const QString text = QString::fromUtf16(r.text);
    EXPECT_EQ(CharacterTheFileCannotHold(text, ListFileEncoding::Windows1251), QString::fromUtf16(r.first))
        << text.toStdString();
    for (ListFileEncoding bom : {ListFileEncoding::Utf8Bom, ListFileEncoding::Utf16LeBom, ListFileEncoding::Utf16BeBom})
      EXPECT_EQ(CharacterTheFileCannotHold(text, bom), QString()) << text.toStdString();
    // What the rule lets through survives a Windows-1251 file unchanged.
    if (QString::fromUtf16(r.first).isEmpty()) {
      EXPECT_EQ(SplitListText(JoinListText({text}, ListFileEncoding::Windows1251)), QStringList{text});
    }
  }
}

}  // namespace
