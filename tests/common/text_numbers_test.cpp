#include "common/text_numbers.h"

#include "text_test_support.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

class NumberTexts : public TextFormsTest {};

struct RealCase {
  const char* text;
  double value;
};

// Read alike whether the locale separates decimals with a comma or a point.
const RealCase kRealCases[] = {
    {"3,5", 3.5},      {"3.5", 3.5},       {"1,234.5", 1.2345}, {"1.234,5", 1.2345},
    {"-", 0},          {"", 0},            {"12abc", 12},       {"1e-3", 0.001},
    {"5,", 5},         {",5", 5},          {"-,5", -5},         {"-0,25", -0.25},
    {"1.2.3", 1.23},   {" - 7 ", -7},      {"1-2", 12},         {"1E3", 1000},
    {"2,5e2", 250},    {"1,5E-2", 0.015},  {"e5", 5},           {"1e", 1},
    {"1e-", 1},        {"1e2e1", 1e21},    {"1e-400", 0},       {"abc", 0},
    {"2451545,0", 2451545.0},              {"-1,5E-6", -1.5e-6},
};

TEST_F(NumberTexts, ReadRealAcceptsEitherSeparatorAndDropsJunk) {
  for (const bool comma : {true, false}) {
    comma ? UseComma() : UsePoint();
    for (const RealCase& c : kRealCases)
      EXPECT_DOUBLE_EQ(ReadReal(QString::fromUtf8(c.text)), c.value)
          << c.text << (comma ? " (comma locale)" : " (point locale)");
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(NumberTexts, ReadRealWithAnExoticSeparatorTreatsTheCommaAsSeparator) {
  // Arabic separator U+066B: the readers fall back to ",".
  UseLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
  ASSERT_NE(QLocale().decimalPoint(), QStringLiteral(","));
  ASSERT_NE(QLocale().decimalPoint(), QStringLiteral("."));
  EXPECT_EQ(ReaderDecimalSeparator(), QChar(u','));
  EXPECT_DOUBLE_EQ(ReadReal(QStringLiteral("3,5")), 3.5);
  EXPECT_DOUBLE_EQ(ReadReal(QStringLiteral("3.5")), 3.5);
  // What is written must read back in the same locale.
  EXPECT_EQ(FloatToText(1.5), QStringLiteral("1,5"));
  EXPECT_DOUBLE_EQ(ReadReal(FloatToText(1.5)), 1.5);
  EXPECT_TRUE(messages_.empty());
}

QString ExpectedConversionMessage(const QString& cleaned, const QString& kindEn,
                                  const QString& kindRu, const QString& reason) {
  return QStringLiteral("Программа \"Nocturnia\" выдала ошибку:\r\n'") + cleaned +
         QStringLiteral("' is not a valid ") + kindEn +
         QStringLiteral(" value.\r\n\r\nПеревод ошибки:\r\nНе могу перевести '") + cleaned +
         QStringLiteral("' в ") + kindRu +
         QStringLiteral(
             " число.\r\n\r\nВозможные причины:\r\n- ") +
         reason +
         QStringLiteral(
             "\r\n- Вы ввели слишком длинное число. Попробуйте его сократить в разумных "
             "пределах.\r\n- Ваша операционная система работает не по-русски. Попробуйте "
             "установить операционную систему, которая понимает русский язык.\r\n- Ваш процессор "
             "перегрелся. Попробуйте на некоторое время выключить компьютер для охлаждения.\r\n\r\n"
             "С уважением, автор программы Nocturnia!");
}

TEST_F(NumberTexts, ReadRealOverflowShowsTheConversionMessageAndReadsZero) {
  QCoreApplication::setApplicationName(QStringLiteral("Nocturnia"));
  for (const bool comma : {true, false}) {
    comma ? UseComma() : UsePoint();
    messages_.clear();
    EXPECT_EQ(ReadReal(QStringLiteral("x1,5e400")), 0.0);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].Kind, TTextMessageKind::Conversion);
    EXPECT_TRUE(messages_[0].Caption.isEmpty());
    const QString sep = comma ? QStringLiteral(",") : QStringLiteral(".");
    EXPECT_EQ(messages_[0].Text,
              ExpectedConversionMessage(
                  QStringLiteral("1") + sep + QStringLiteral("5E400"),
                  QStringLiteral("floating point"), QStringLiteral("дробное десятичное"),
                  QStringLiteral("Разделитель целой и дробной части, настроенный Вашей "
                                 "операционной системой - '") +
                      sep + QStringLiteral("'. Попробуйте его заменить на ',' или '.'.")));
  }
  messages_.clear();
  // 400 digits before the separator overflow as well.
  EXPECT_EQ(ReadReal(QString(400, u'9')), 0.0);
  EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(NumberTexts, ReadIntegerKeepsDigitsAndOneLeadingMinus) {
  struct Case {
    const char* text;
    std::int64_t value;
  };
  const Case cases[] = {
      {"-12-3", -123},
      {"7.9", 79},
      {"1,5", 15},
      {"", 0},
      {"-", 0},
      {"abc", 0},
      {"12 345", 12345},
      {"0x1F", 1},  // no hexadecimal: only the digits 0 and 1 survive
      {"007", 7},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
  };
  UseComma();
  for (const Case& c : cases) EXPECT_EQ(ReadInteger(QString::fromUtf8(c.text)), c.value) << c.text;
  EXPECT_TRUE(messages_.empty());
}

TEST_F(NumberTexts, ReadIntegerTooLongShowsTheConversionMessageAndReadsZero) {
  QCoreApplication::setApplicationName(QStringLiteral("Nocturnia"));
  UseComma();
  EXPECT_EQ(ReadInteger(QStringLiteral("92233720368547758080 km")), 0);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Kind, TTextMessageKind::Conversion);
  EXPECT_EQ(messages_[0].Text,
            ExpectedConversionMessage(
                QStringLiteral("92233720368547758080"), QStringLiteral("integer"),
                QStringLiteral("целое"),
                QStringLiteral("Неверно настроен формат отображения чисел. Попробуйте его "
                               "отобразить правильно: удалите посторонние символы, оставьте "
                               "только цифры от 0 до 9 и знак '-'.")));
}

TEST_F(NumberTexts, KeepNumberCharsCleansWithTheLocaleSeparator) {
  struct Case {
    const char* text;
    const char* allowed;
    const char* comma;  // result in a comma locale
    const char* point;  // result in a point locale
  };
  const Case cases[] = {
      {"--1--2", "0123456789-", "-12", "-12"},
      {"a", "0123456789-", "0", "0"},
      {"-", "0123456789-", "0", "0"},
      {",,1,,2,,", "0123456789-,", "12", ",,1,,2,,"},  // the kept first one leads
      {"-,3", "0123456789-,.", "-3", "-,3"},
      {"..7..", "0123456789-,.", "..7..", "7"},
      {"1,5.", "0123456789-,.", "1,5.", "1,5"},
  };
  for (const Case& c : cases) {
    UseComma();
    EXPECT_EQ(KeepNumberChars(QString::fromUtf8(c.text), QString::fromUtf8(c.allowed)),
              QString::fromUtf8(c.comma))
        << c.text;
    UsePoint();
    EXPECT_EQ(KeepNumberChars(QString::fromUtf8(c.text), QString::fromUtf8(c.allowed)),
              QString::fromUtf8(c.point))
        << c.text;
  }
}

TEST_F(NumberTexts, PadsToAtLeastTheWidth) {
  EXPECT_EQ(PadLeft(QStringLiteral("5"), 3, u'0'), QStringLiteral("005"));
  EXPECT_EQ(PadLeft(QStringLiteral("12345"), 3, u' '), QStringLiteral("12345"));
  EXPECT_EQ(PadLeft(QString(), 2, u'*'), QStringLiteral("**"));
  EXPECT_EQ(PadRight(QStringLiteral("ab"), 4, u'.'), QStringLiteral("ab.."));
  EXPECT_EQ(PadRight(QStringLiteral("abc"), -1, u'.'), QStringLiteral("abc"));
}

struct FloatCase {
  double value;
  const char* comma;  // with the comma separator; the point locale swaps it
};

const FloatCase kFloatCases[] = {
    {0, "0"},
    {-0.0, "0"},
    {1.5, "1,5"},
    {-2.25, "-2,25"},
    {100, "100"},
    {0.1 + 0.2, "0,3"},
    {1.0 / 3, "0,333333333333333"},
    {2.0 / 3, "0,666666666666667"},
    {std::numbers::pi, "3,14159265358979"},
    {2451545.0, "2451545"},
    {2451545.25, "2451545,25"},
    {-5.5, "-5,5"},
    {123456789012345.0, "123456789012345"},
    {999999999999999.0, "999999999999999"},
    {999999999999999.9, "1E15"},  // rounds to 16 digits before the separator
    {1e15, "1E15"},
    {1234567890123456.0, "1,23456789012346E15"},
    {1e20, "1E20"},
    {-1.5e300, "-1,5E300"},
    {0.00001, "0,00001"},  // the smallest magnitude written without exponent
    {0.00001234, "0,00001234"},
    {9.999999999999999e-6, "0,00001"},  // rounds up to the limit
    {0.0000099999, "9,9999E-6"},
    {1.5e-6, "1,5E-6"},
    {-1e-7, "-1E-7"},
    {4.9406564584124654e-324, "4,94065645841247E-324"},
    {0.5, "0,5"},
    {0.05, "0,05"},
};

TEST_F(NumberTexts, FloatToTextIsTheGeneralFormatOnEitherSeparator) {
  for (const bool comma : {true, false}) {
    comma ? UseComma() : UsePoint();
    for (const FloatCase& c : kFloatCases) {
      QString expected = QString::fromUtf8(c.comma);
      if (!comma) expected.replace(u',', u'.');
      EXPECT_EQ(FloatToText(c.value), expected) << c.comma;
    }
  }
  // No number to write: never "inf" or "nan".
  EXPECT_EQ(FloatToText(std::numeric_limits<double>::infinity()), kNotANumberText);
  EXPECT_EQ(FloatToText(-std::numeric_limits<double>::infinity()), kNotANumberText);
  EXPECT_EQ(FloatToText(std::numeric_limits<double>::quiet_NaN()), kNotANumberText);
}

TEST_F(NumberTexts, FloatToTextReadsBackToFifteenDigits) {
  const double values[] = {std::numbers::pi, -1.0 / 7, 6.02214076e23, 1.23456789e-12,
                           2451545.123456789, 0.00001, 1e15, -299792.458};
  for (const bool comma : {true, false}) {
    comma ? UseComma() : UsePoint();
    for (const double v : values) {
      const double back = ReadReal(FloatToText(v));
      EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << FloatToText(v).toStdString();
    }
  }
  EXPECT_TRUE(messages_.empty());
}

}  // namespace

namespace {

QStringList g_warnings;

void CollectWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtWarningMsg) g_warnings << text;
}

TEST_F(NumberTexts, WithoutAHandlerMessagesGoToTheWarningLog) {
  SetTextMessageHandler({});
  g_warnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(CollectWarning);
  EXPECT_EQ(ReadInteger(QStringLiteral("123456789012345678901234567890")), 0);
  qInstallMessageHandler(previous);
  ASSERT_EQ(g_warnings.size(), 1);
  EXPECT_TRUE(g_warnings[0].contains(QStringLiteral("'123456789012345678901234567890' is not a valid integer value.")));
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
