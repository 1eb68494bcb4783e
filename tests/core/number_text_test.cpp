// The printf-style number texts: the same characters as the C library's
// printf in the "C" locale, and still the same once the C locale is Russian.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "c_locale.h"
#include "core/number_text.h"

namespace {

const double kValues[] = {0.0,     -0.0,    1.5,      0.125,    2.5,     -2.25,  123456.789, 1e-5,
                          -1.23e-300, 1e308, 5e-324, 0.1,    29.8167, 1.0 / 3, 999.9995, -0.00001234,
                          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

std::string Printf(const char* format, int precision, double x) {
  char buf[512];
  std::snprintf(buf, sizeof buf, format, precision, x);
  return buf;
}

TEST(NumberText, AsPrintfInTheCLocaleWhateverTheLocaleInForce) {
  std::string reference[3][std::size(kValues)][8];
  {
    const nocturnia_test::TCLocale c("C");
    for (std::size_t i = 0; i < std::size(kValues); ++i)
      for (int p = 0; p < 8; ++p) {
        reference[0][i][p] = Printf("%.*f", p * 3, kValues[i]);
        reference[1][i][p] = Printf("%.*E", p * 3, kValues[i]);
        reference[2][i][p] = Printf("%.*g", p * 3 + 1, kValues[i]);
      }
  }
  for (const char* locale : nocturnia_test::kCLocales) {
    const nocturnia_test::TCLocale scope(locale);
    ASSERT_TRUE(scope.ok());
    for (std::size_t i = 0; i < std::size(kValues); ++i)
      for (int p = 0; p < 8; ++p) {
        SCOPED_TRACE(std::string(locale) + ", x = " + reference[2][i][7] + ", precision " + std::to_string(p));
        EXPECT_EQ(FixedPointText(kValues[i], p * 3), reference[0][i][p]);
        EXPECT_EQ(ExponentPointText(kValues[i], p * 3), reference[1][i][p]);
        EXPECT_EQ(GeneralPointText(kValues[i], p * 3 + 1), reference[2][i][p]);
      }
  }
  // The Russian locale really writes a comma, which is what the texts must not follow.
  const nocturnia_test::TCLocale ru("ru_RU.UTF-8");
  EXPECT_EQ(Printf("%.*f", 1, 1.5), "1,5");
}

TEST(NumberText, PaddingAndNotANumber) {
  EXPECT_EQ(PadLeftText(FixedPointText(2000.0, 1), 8), "  2000.0");
  EXPECT_EQ(PadLeftText("123456", 3), "123456");
  EXPECT_EQ(ExponentPointText(std::nan(""), 2), "NAN");
  EXPECT_EQ(FixedPointText(std::nan(""), 2), "nan");
  EXPECT_EQ(FixedPointText(-1e308, 2).size(), 313u);  // no buffer is too small
}

}  // namespace
