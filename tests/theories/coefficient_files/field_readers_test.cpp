/*
 * Pins down how fields of coefficient files become values: filtering characters, parsing reals and
 * integers, picking columns out of a line, splitting lines and joining a folder with a name. A
 * field that cannot be read gives zero and leaves a message in the global ErrorText, and a handler
 * installed for the whole process may then be asked whether to quit. Because both are shared
 * between tests, those that parse open a TErrorTextGuard first, and those that install a handler
 * remove it at their end.
 */
#include "theories/coefficient_files/field_readers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "theories/coefficient_files/text_buffer.h"
#include "theories/coefficient_files/theory_test_support.h"
#include "param_names.h"

namespace {

using theory_test::kQuitQuestion;
using theory_test::TErrorTextGuard;

// One cleaning case. The allowed set decides the kind of number: with ".," it is a real, without
// them an integer.
struct TKeepCase {
  const char* text;
  const char* allowed;
  const char* expected;
};

class KeepCharsTest : public ::testing::TestWithParam<TKeepCase> {};

// The cases fix these rules: a minus survives only in front ("-1-2" gives "-12"), only the first
// point counts ("1.2.3" gives "1.23"), a comma becomes a point, a point without digits on both
// sides is dropped ("-.5" gives "-5"), and text with no digit left reads "0".
TEST_P(KeepCharsTest, CleansAsTheNumberReadersDo) {
  const TKeepCase& c = GetParam();
  EXPECT_EQ(KeepChars(c.text, c.allowed), c.expected) << "text: \"" << c.text << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepCharsTest,
    ::testing::Values(TKeepCase{"  12.5 ", "0123456789-.,", "12.5"},
                      TKeepCase{"", "0123456789-.,", "0"},
                      TKeepCase{"-", "0123456789-.,", "0"},
                      TKeepCase{"1-2", "0123456789-.,", "12"},
                      TKeepCase{"-1-2", "0123456789-.,", "-12"},
                      TKeepCase{"1.2.3", "0123456789-.,", "1.23"},
                      TKeepCase{"1,5", "0123456789-.,", "1.5"},
                      TKeepCase{".5", "0123456789-.,", "5"},
                      TKeepCase{"-.5", "0123456789-.,", "-5"},
                      TKeepCase{"5.", "0123456789-.,", "5"},
                      TKeepCase{"+07", "0123456789-", "07"},
                      TKeepCase{"a1b2", "0123456789-", "12"}),
    [](const ::testing::TestParamInfo<TKeepCase>& info) {
      // The index in front keeps names unique and valid even for odd texts: "1-2" becomes
      // 03_1minus2 and the empty text 01_empty.
      return nocturnia_test::CaseName(info.index, info.param.text);
    });

struct TRealCase {
  const char* text;
  double expected;
};

class ParseFileRealTest : public ::testing::TestWithParam<TRealCase> {};

// Unlike KeepChars, the reader takes "-.5" as -0.5. An exponent without digits is ignored, so
// "2.5E+" is 2.5, and blank fields are zero without an error. Equality is exact: the result must
// be the same double as the literal.
TEST_P(ParseFileRealTest, ReadsTheFieldsOfTheFiles) {
  TErrorTextGuard guard;
  const TRealCase& c = GetParam();
  EXPECT_EQ(ParseFileReal(c.text), c.expected) << "text: \"" << c.text << "\"";
  EXPECT_EQ(ErrorText, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseFileRealTest,
    ::testing::Values(TRealCase{"  -0.00001522262", -0.00001522262},
                      TRealCase{"      ", 0.0},
                      TRealCase{"", 0.0},
                      TRealCase{"6283.07584999140", 6283.07584999140},
                      TRealCase{" 0.1000001017641000E+01", 1.000001017641},
                      TRealCase{"-0.7736236063963646E-08", -0.7736236063963646e-08},
                      TRealCase{"0,25", 0.25},
                      TRealCase{"1.5e3", 1500.0},
                      TRealCase{"1.5E", 1.5},
                      TRealCase{"2.5E+", 2.5},
                      TRealCase{"-.5", -0.5},
                      TRealCase{"1-2", 12.0},
                      TRealCase{"3.1.4", 3.14}),
    [](const ::testing::TestParamInfo<TRealCase>& info) {
      return nocturnia_test::CaseName(info.index, info.param.text);
    });

TEST(ParseFileReal, NonNumericFieldIsReportedAndReadsZero) {
  TErrorTextGuard guard;
  // A foreign letter is not skipped here, as KeepChars does with "a1b2", but makes the whole field
  // fail. The message quotes the field without its outer blanks.
  EXPECT_EQ(ParseFileReal("  12x4 "), 0.0);
  EXPECT_EQ(ErrorText, "12x4 - не вещественное число." + kQuitQuestion);
}

TEST(ParseFileReal, OverflowIsReportedWithTheCleanedText) {
  TErrorTextGuard guard;
  // The value is beyond the range of a double; the caller gets zero, not infinity.
  EXPECT_EQ(ParseFileReal("1.0E999"), 0.0);
  EXPECT_EQ(ErrorText, "1.0E999 - не вещественное число." + kQuitQuestion);
}

TEST(ParseFileReal, AnswerToGoOnClearsTheText) {
  TErrorTextGuard guard;
  // False means the user goes on, which must leave ErrorText empty, so the error does not linger
  // into later reads.
  SetAskQuitOnErrorHandler([](const std::string&) { return false; });
  EXPECT_EQ(ParseFileReal("abc"), 0.0);
  EXPECT_EQ(ErrorText, "");
  SetAskQuitOnErrorHandler(nullptr);
}

// "Да" is given once: the program is ending, later errors replace the text
// but show no box.
TEST(ParseFileReal, AnswerToQuitIsAskedOnce) {
  TErrorTextGuard guard;
  // Static so that the lambda can count without a capture. It is set to zero again below because a
  // static is initialised only once per process, even if the test is repeated.
  static int asked = 0;
  asked = 0;
  SetAskQuitOnErrorHandler([](const std::string&) {
    ++asked;
    return true;
  });
  EXPECT_EQ(ParseFileReal("abc"), 0.0);
  EXPECT_TRUE(QuitChosen());
  // A second error after the choice to quit: the question is still appended to the new text, but
  // the count stays at 1.
  ErrorText = "Отсутствует файл:\r\nELP1";
  AskQuitOnError();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(ErrorText, "Отсутствует файл:\r\nELP1" + kQuitQuestion);
  SetAskQuitOnErrorHandler(nullptr);
}

TEST(ParseFileInteger, ReadsSignedFields) {
  TErrorTextGuard guard;
  EXPECT_EQ(ParseFileInteger("  -12"), -12);
  EXPECT_EQ(ParseFileInteger("+7"), 7);
  EXPECT_EQ(ParseFileInteger("   "), 0);
  EXPECT_EQ(ParseFileInteger("32658"), 32658);
  EXPECT_EQ(ParseFileInteger("1-2"), 12);
  EXPECT_EQ(ErrorText, "");
}

TEST(ParseFileInteger, GarbageAndOverflowAreReported) {
  TErrorTextGuard guard;
  EXPECT_EQ(ParseFileInteger("1.0"), 0);
  EXPECT_EQ(ErrorText, "1.0 - не целое число." + kQuitQuestion);
  // Cleared so that the next check sees only the overflow message. Twenty nines exceed even an
  // unsigned 64-bit integer.
  ErrorText.clear();
  EXPECT_EQ(ParseFileInteger("99999999999999999999"), 0);
  EXPECT_EQ(ErrorText, "99999999999999999999 - не целое число." + kQuitQuestion);
}

TEST(FieldReaders, ColumnsAreOneBasedAndClippedAtTheLineEnd) {
  TErrorTextGuard guard;
  // Eleven characters, with 1310 in columns 2 to 5 and 12.5 in columns 8 to 11. Columns before the
  // first read as a blank, columns past the end as NUL. RealAt(line, 9, 100) starts inside the
  // number and is cut at the end, giving 2.5.
  const std::string line = " 1310  12.5";
  EXPECT_EQ(CharAt(line, 2), '1');
  EXPECT_EQ(CharAt(line, 0), ' ');
  EXPECT_EQ(CharAt(line, -5), ' ');
  EXPECT_EQ(CharAt(line, 12), '\0');
  EXPECT_EQ(CharAt(line, 1000), '\0');
  EXPECT_EQ(DigitAt(line, 3), 3);
  EXPECT_EQ(IntegerAt(line, 2, 4), 1310);
  EXPECT_EQ(RealAt(line, 6, 6), 12.5);
  EXPECT_EQ(RealAt(line, 9, 100), 2.5);
  EXPECT_EQ(RealAt(line, 50, 10), 0.0);
  EXPECT_EQ(IntegerAt(line, 1, 0), 0);
  EXPECT_EQ(ErrorText, "");
}

TEST(LineReader, SplitsLfAndCrLfAndKeepsALastLineWithoutEnd) {
  TLineReader reader("a\r\nbc\n\nd");
  std::string_view line;
  std::vector<std::string> lines;
  while (reader.Next(line)) lines.emplace_back(line);
  // The empty line between the two LFs is kept, since dropping it would shift the count of lines.
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "bc", "", "d"}));
}

TEST(JoinFolder, AddsOneSeparatorToTheStoredFolder) {
  std::string folder = "/data/vsop";
  EXPECT_EQ(JoinFolder(folder, "x"), "/data/vsop/x");
  // The folder is changed in place: the first call appends the slash and the second finds it
  // there. A closing backslash also counts as a separator.
  EXPECT_EQ(folder, "/data/vsop/");
  EXPECT_EQ(JoinFolder(folder, "y"), "/data/vsop/y");
  std::string windows = "C:\\VSOP\\";
  EXPECT_EQ(JoinFolder(windows, "z"), "C:\\VSOP\\z");
}

}  // namespace
