/*
 * Checks the conversion between angles in radians and their texts in hours or degrees, minutes and
 * seconds, as well as the messages shown for texts out of range. The tests run from formatting
 * through parsing to the round trip between them, then to the checks of one angle and of a
 * coordinate pair, and end with the edit masks. The fixture switches the decimal separator and
 * collects messages in messages_ instead of leaving the tests to look for them elsewhere. Expected
 * texts are mostly written with a comma, so a test has to choose the separator before it compares.
 */
#include "common/text_angles.h"

#include "common/text_numbers.h"
#include "text_test_support.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
const QString kDeg = QString(QChar(0x00B0));

// Radians of an angle given in sexagesimal units.
double Rad(double units, double minutes, double seconds, int unitsPerPi) {
  // The parts are simply added, so a negative angle needs the sign on each part or on the whole
  // result: Rad(-45, -30, 0, 180) is -45.5 degrees, while -45 with +30 would give -44.5.
  return (units + minutes / 60 + seconds / 3600) / unitsPerPi * kPi;
}

// The separator switches and messages_ come from the base class; the derived name only gives these
// tests a suite of their own.
class AngleTexts : public TextFormsTest {};

struct FormatCase {
  double value;
  bool showPlus;
  // The number of signs selects the form: three give units, minutes and seconds, two give units
  // and decimal minutes, one or none gives decimal units.
  QString units;
  // Applies to the last part written, whichever that is in the chosen form.
  int decimals;
  QChar pad;
  // Least width of the whole units without the sign. The sign goes before the padding, so width 3
  // with '0' gives "+005" and width 4 with blanks gives "-  45".
  int width;
  // 12 for hours and 180 for degrees, the number of units in half a turn.
  int unitsPerPi;
  QString comma;  // expected with the comma separator
};

TEST_F(AngleTexts, FormatAngleOnEitherSeparator) {
  // The first row traced: 1.5497 * 12 / pi is 5.919418 hours; the fraction gives 55.16508 minutes,
  // and the fraction of that gives 9.90 seconds. Rounding has to happen before the split into
  // parts, or 59.996 seconds would be written as 60,00.
  const FormatCase cases[] = {
      // The editors' settings: right ascension and declination.
      {1.5497, false, HourSigns(), 2, u' ', 1, 12, QStringLiteral("5h55'09,90\"")},
      {-0.2, true, DegreeSigns(), 2, u' ', 1, 180, QStringLiteral("-11") + kDeg + "27'32,96\""},
      {0.2, true, DegreeSigns(), 2, u' ', 1, 180, QStringLiteral("+11") + kDeg + "27'32,96\""},
      {0.2, false, DegreeSigns(), 2, u' ', 1, 180, QStringLiteral("11") + kDeg + "27'32,96\""},
      // Seconds that round to 60 carry into the minutes, and on into the units.
      {Rad(0, 59, 59.996, 12), false, HourSigns(), 2, u' ', 1, 12, QStringLiteral("1h00'00,00\"")},
      {Rad(0, 59, 59.999, 180), false, DegreeSigns(), 2, u' ', 1, 180,
       QStringLiteral("1") + kDeg + "00'00,00\""},
      {Rad(3, 7, 59.996, 12), false, HourSigns(), 2, u' ', 1, 12, QStringLiteral("3h08'00,00\"")},
      {kPi / 12, false, HourSigns(), 2, u' ', 1, 12, QStringLiteral("1h00'00,00\"")},
      {0, false, HourSigns(), 2, u' ', 1, 12, QStringLiteral("0h00'00,00\"")},
      {Rad(23, 59, 59.994, 12), false, HourSigns(), 2, u' ', 1, 12, QStringLiteral("23h59'59,99\"")},
      // No decimals, padding of the whole units.
      {Rad(1, 2, 3.4, 12), false, HourSigns(), 0, u' ', 1, 12, QStringLiteral("1h02'03\"")},
      {Rad(5, 0, 0, 180), true, DegreeSigns(), 1, u'0', 3, 180, QStringLiteral("+005") + kDeg + "00'00,0\""},
      {Rad(-45, -30, 0, 180), false, DegreeSigns(), 2, u' ', 4, 180,
       QStringLiteral("-  45") + kDeg + "30'00,00\""},
      {Rad(123, 4, 5.5, 180), false, DegreeSigns(), 3, u' ', 2, 180,
       QStringLiteral("123") + kDeg + "04'05,500\""},
      // Two signs: units and decimal minutes.
      {Rad(5, 30, 0, 180), false, DegreeSigns().left(2), 2, u' ', 1, 180, QStringLiteral("5") + kDeg + "30,00'"},
      {Rad(10, 15, 0, 180), false, DegreeSigns().left(2), 1, u' ', 1, 180, QStringLiteral("10") + kDeg + "15,0'"},
      {Rad(1, 59, 59.9, 180), false, DegreeSigns().left(2), 2, u' ', 1, 180, QStringLiteral("2") + kDeg + "00,00'"},
      {Rad(7, 5, 0, 12), false, QStringLiteral("h'"), 0, u' ', 1, 12, QStringLiteral("7h05'")},
      // One sign: decimal units right-aligned in width + decimals + 1.
      {kPi / 4, false, kDeg, 2, u' ', 4, 180, QStringLiteral("  45,00") + kDeg},
      {-kPi / 4, false, kDeg, 2, u' ', 4, 180, QStringLiteral("-  45,00") + kDeg},
      {kPi / 4, false, QString(), 1, u' ', 1, 180, QStringLiteral("45,0") + kDeg},
      {kPi / 2, true, QStringLiteral("h"), 3, u' ', 1, 12, QStringLiteral("+6,000h")},
  };
  for (const bool comma : {true, false}) {
    comma ? UseComma() : UsePoint();
    for (const FormatCase& c : cases) {
      QString expected = c.comma;
      // Works because a comma appears in the expected texts only as the decimal separator; a new
      // row must keep to that.
      if (!comma) expected.replace(u',', u'.');
      EXPECT_EQ(FormatAngle(c.value, c.showPlus, c.units, c.decimals, c.pad, c.width, c.unitsPerPi),
                expected)
          << c.comma.toStdString();
    }
  }
}

TEST_F(AngleTexts, FormatAngleTextReadsTheNumberLeniently) {
  UseComma();
  // With the comma set, a number written with a point is still read, and so is one with a comma.
  EXPECT_EQ(FormatAngleText(QStringLiteral("1.5497"), false, HourSigns(), 2, u' ', 1, 12),
            QStringLiteral("5h55'09,90\""));
  EXPECT_EQ(FormatAngleText(QStringLiteral("-0,2"), true, DegreeSigns(), 2, u' ', 1, 180),
            QStringLiteral("-11") + kDeg + "27'32,96\"");
}

struct ParseCase {
  QString text;
  QChar sign;
  // A magnitude without sign, since the sign is kept apart; otherwise the minus of an angle such
  // as -0 degrees 30 minutes would be lost.
  qint64 d;
  QChar unit;
  qint64 m;
  double s;
};

TEST_F(AngleTexts, ParseAngleReadsFieldsSignAndUnit) {
  // Underscores are the blanks of an unfilled edit mask and count as absent digits, so "_2'" is 2
  // minutes and "__,__" is 0 seconds. Spaces between sign and digits are skipped. A text without a
  // unit sign, even an empty one, is taken as degrees.
  const ParseCase cases[] = {
      {QStringLiteral("5h55'09,90\""), u'+', 5, u'h', 55, 9.9},
      {QStringLiteral("-11") + kDeg + "27'32,96\"", u'-', 11, QChar(0x00B0), 27, 32.96},
      {QStringLiteral("5h 3'7,5\""), u'+', 5, u'h', 3, 7.5},
      {QStringLiteral("5h 3'7.5"), u'+', 5, u'h', 3, 7.5},
      {QStringLiteral("+ 1") + kDeg + "_2'__,__\"", u'+', 1, QChar(0x00B0), 2, 0},
      {QStringLiteral("12"), u'+', 12, QChar(0x00B0), 0, 0},
      {QStringLiteral("1") + kDeg + "30", u'+', 1, QChar(0x00B0), 30, 0},
      {QStringLiteral(" -  45") + kDeg + "30'00,00\"", u'-', 45, QChar(0x00B0), 30, 0},
      {QStringLiteral("179") + kDeg + "59'59,99\"", u'+', 179, QChar(0x00B0), 59, 59.99},
      {QString(), u'+', 0, QChar(0x00B0), 0, 0},
  };
  // The texts stay the same for both settings, which shows that parsing accepts either separator
  // whatever the current one is.
  for (const bool comma : {true, false}) {
    comma ? UseComma() : UsePoint();
    for (const ParseCase& c : cases) {
      const TAngleParts p = ParseAngle(c.text);
      SCOPED_TRACE(c.text.toStdString());
      EXPECT_EQ(p.Sign, c.sign);
      EXPECT_EQ(p.D, c.d);
      EXPECT_EQ(p.UnitSign, c.unit);
      EXPECT_EQ(p.M, c.m);
      EXPECT_DOUBLE_EQ(p.S, c.s);
      const double value = c.d + c.m / 60.0 + c.s / 3600;
      // Value is in the units of the text, not in radians, and the sign covers the minutes and
      // seconds too: -11, 27 and 32.96 give -(11 + 0.45 + 0.0091556) = -11.4591556.
      EXPECT_DOUBLE_EQ(p.Value, c.sign == u'-' ? -value : value);
    }
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(AngleTexts, AngleToRadiansAndBackThroughFormatAngle) {
  UseComma();
  EXPECT_DOUBLE_EQ(AngleToRadians(QStringLiteral("12h00'00,00\""), 12), kPi);
  EXPECT_DOUBLE_EQ(AngleToRadians(QStringLiteral("-90") + kDeg + "00'00,00\"", 180), -kPi / 2);
  // What FormatAngle writes reads back to within half a unit of its last decimal.
  const double values[] = {1.5497, -0.2, 0.0001, 3.1, -1.5707};
  for (const bool comma : {true, false}) {
    comma ? UseComma() : UsePoint();
    for (const double v : values) {
      const QString t = FormatAngle(v, true, DegreeSigns(), 2, u' ', 1, 180);
      // Two decimals of an arc second leave an error of up to 0.005", about 2.4e-8 radians. The
      // factor 1.0001 makes room for floating-point error at exactly half a unit.
      EXPECT_NEAR(AngleToRadians(t, 180), v, 0.005 / 3600 / 180 * kPi * 1.0001) << t.toStdString();
      // Width 2 puts a blank between the sign and a one-digit hour, so reading back also has to
      // skip padding.
      const QString h = FormatAngle(v, true, HourSigns(), 3, u' ', 2, 12);
      EXPECT_NEAR(AngleToRadians(h, 12), v, 0.0005 / 3600 / 12 * kPi * 1.0001) << h.toStdString();
    }
  }
}

// Begins with the quote that closes the faulty text. It ends with a line break and each fault
// begins with another, so a blank line separates the heading from the first fault.
const QString kWrong = QStringLiteral("\" записана неправильно!\r\n");

TEST_F(AngleTexts, CheckAngleTextListsEveryFaultInOneMessage) {
  struct Case {
    QString text;
    // Rows pass it bare, with a colon or with a semicolon, as field labels do; the message must
    // show it without the mark.
    QString name;
    int decimals;
    int unitsPerPi;
    int min;
    int max;
    QString word;
    QString message;  // empty: valid
    // Expected for faulty texts as well: the angle is still computed, so a caller has to look at
    // Valid before using it.
    double radians;
  };
  const QString ra = QStringLiteral("Прямое восхождение");
  const QString dec = QStringLiteral("Склонение");
  // The limits themselves are allowed, but only with zero minutes and seconds: 24h00'00,00" is
  // valid, while 24h30' is out of range and also gets a line about its minutes. Well past the
  // limit, as with 30h15', only the range is reported. The top of the seconds follows the
  // decimals, 59,99 for two and 59 for none.
  const Case cases[] = {
      {QStringLiteral("24h30'00,00\""), ra + ":", 2, 12, 0, 24, QStringLiteral("часов"),
       QStringLiteral("В строке \"Прямое восхождение\" запись \"24h30'00,00\"") + kWrong +
           QStringLiteral("\r\nЗначение \"Прямое восхождение\" должно быть в пределах от 0 до 24 "
                          "часов!\r\nКоличество минут \"30\" при 24h должно быть равно ТОЛЬКО 0!!!"),
       Rad(24, 30, 0, 12)},
      {QStringLiteral("24h00'00,00\""), ra, 2, 12, 0, 24, QStringLiteral("часов"), QString(), kPi * 2},
      {QStringLiteral("10h75'61,50\""), ra + ";", 2, 12, 0, 24, QStringLiteral("часов"),
       QStringLiteral("В строке \"Прямое восхождение\" запись \"10h75'61,50\"") + kWrong +
           QStringLiteral("\r\nКоличество минут \"75\" должно быть в пределах от 0' до 59'!"
                          "\r\nКоличество секунд \"61,50\" должно быть в пределах от 0\" до 59,99\"!"),
       Rad(10, 75, 61.5, 12)},
      {QStringLiteral("-90") + kDeg + "00'01,00\"", dec, 2, 180, -90, 90, QStringLiteral("градусов"),
       QStringLiteral("В строке \"Склонение\" запись \"-90") + kDeg + "00'01,00\"" + kWrong +
           QStringLiteral("\r\nЗначение \"Склонение\" должно быть в пределах от -90 до 90 градусов!"
                          "\r\nКоличество секунд \"01,00\" при -90") +
           kDeg + QStringLiteral(" должно быть равно ТОЛЬКО 0!!!"),
       -Rad(90, 0, 1, 180)},
      {QStringLiteral("90") + kDeg + "10'05,00\"", dec, 2, 180, -90, 90, QStringLiteral("градусов"),
       QStringLiteral("В строке \"Склонение\" запись \"90") + kDeg + "10'05,00\"" + kWrong +
           QStringLiteral("\r\nЗначение \"Склонение\" должно быть в пределах от -90 до 90 градусов!"
                          "\r\nКоличество минут \"10\" при 90") +
           kDeg + QStringLiteral(" должно быть равно ТОЛЬКО 0!!!\r\nКоличество секунд \"05,00\" при 90") +
           kDeg + QStringLiteral(" должно быть равно ТОЛЬКО 0!!!"),
       Rad(90, 10, 5, 180)},
      {QStringLiteral("30h15'00,00\""), ra, 2, 12, 0, 24, QStringLiteral("часов"),
       QStringLiteral("В строке \"Прямое восхождение\" запись \"30h15'00,00\"") + kWrong +
           QStringLiteral("\r\nЗначение \"Прямое восхождение\" должно быть в пределах от 0 до 24 часов!"),
       Rad(30, 15, 0, 12)},
      {QStringLiteral("1") + kDeg + "00'75\"", dec, 0, 180, -90, 90, QStringLiteral("градусов"),
       QStringLiteral("В строке \"Склонение\" запись \"1") + kDeg + "00'75\"" + kWrong +
           QStringLiteral("\r\nКоличество секунд \"75\" должно быть в пределах от 0\" до 59\"!"),
       Rad(1, 0, 75, 180)},
      {QStringLiteral("-12") + kDeg + "34'56,78\"", dec, 2, 180, -90, 90, QStringLiteral("градусов"),
       QString(), -Rad(12, 34, 56.78, 180)},
      {QStringLiteral("-0") + kDeg + "00'00,00\"", QStringLiteral("Долгота"), 2, 180, 0, 360, QString(),
       QString(), 0},
  };
  UseComma();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // Each row expects either no message or exactly one, so those of the row before must go first.
    messages_.clear();
    const TAngleCheck r =
        CheckAngleText(c.text, c.name, c.decimals, c.unitsPerPi, c.min, c.max, c.word);
    EXPECT_EQ(r.Valid, c.message.isEmpty());
    // Near 2 pi neighbouring doubles are about 8.9e-16 apart, so the largest angles may be off by
    // one step at most.
    EXPECT_NEAR(r.Radians, c.radians, 1e-15);
    if (c.message.isEmpty()) {
      EXPECT_TRUE(messages_.empty());
    } else {
      // An ASSERT, because the lines below index the first message.
      ASSERT_EQ(messages_.size(), 1u);
      EXPECT_EQ(messages_[0].Kind, TTextMessageKind::Error);
      EXPECT_TRUE(messages_[0].Caption.isEmpty());
      EXPECT_EQ(messages_[0].Text, c.message);
    }
  }
}

TEST_F(AngleTexts, CheckAngleTextWritesSecondsWithTheLocaleSeparator) {
  UsePoint();
  CheckAngleText(QStringLiteral("10h00'61.50\""), QStringLiteral("RA"), 2, 12, 0, 24,
                 QStringLiteral("часов"));
  ASSERT_EQ(messages_.size(), 1u);
  // The seconds in the fault line carry the current separator, here a point, while the upper limit
  // is expected with a comma.
  EXPECT_EQ(messages_[0].Text,
            QStringLiteral("В строке \"RA\" запись \"10h00'61.50\"") + kWrong +
                QStringLiteral("\r\nКоличество секунд \"61.50\" должно быть в пределах от 0\" до 59,99\"!"));
}

TEST_F(AngleTexts, UnitsWordFollowsTheUnitSign) {
  EXPECT_EQ(UnitsWord(u'h'), QStringLiteral("часов"));
  EXPECT_EQ(UnitsWord(u'H'), QStringLiteral("часов"));
  EXPECT_EQ(UnitsWord(QChar(0x00B0)), QStringLiteral("градусов"));
  EXPECT_EQ(UnitsWord(u'x'), QString());
}

TEST_F(AngleTexts, CheckCoordinateTextsChecksBetaOnlyAfterAValidAlpha) {
  UseComma();
  // Left at its defaults except for the names: the messages below show a range of 0 to 24 hours
  // for the first angle and -90 to 90 degrees for the second.
  TFormCoordinate c;  // right ascension and declination
  c.AlfaName = QStringLiteral("Прямое восхождение:");
  c.BetaName = QStringLiteral("Склонение:");

  const TCoordinateCheck ok =
      CheckCoordinateTexts(QStringLiteral("5h55'09,90\""), QStringLiteral("-11") + kDeg + "27'32,96\"", c);
  EXPECT_TRUE(ok.Valid);
  EXPECT_NEAR(ok.Alfa, Rad(5, 55, 9.9, 12), 1e-15);
  EXPECT_NEAR(ok.Beta, -Rad(11, 27, 32.96, 180), 1e-15);
  EXPECT_TRUE(messages_.empty());

  // Both texts are out of range, so a second message would appear if the check did not stop at the
  // first angle.
  const TCoordinateCheck badAlfa =
      CheckCoordinateTexts(QStringLiteral("25h00'00,00\""), QStringLiteral("95") + kDeg + "00'00,00\"", c);
  EXPECT_FALSE(badAlfa.Valid);
  ASSERT_EQ(messages_.size(), 1u);  // beta is not looked at
  EXPECT_TRUE(messages_[0].Text.contains(QStringLiteral("от 0 до 24 часов!")));

  messages_.clear();
  const TCoordinateCheck badBeta =
      CheckCoordinateTexts(QStringLiteral("1h00'00,00\""), QStringLiteral("95") + kDeg + "00'00,00\"", c);
  EXPECT_FALSE(badBeta.Valid);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].Text,
            QStringLiteral("В строке \"Склонение\" запись \"95") + kDeg + "00'00,00\"" + kWrong +
                QStringLiteral("\r\nЗначение \"Склонение\" должно быть в пределах от -90 до 90 градусов!"));

  // Geographic pair: degrees on both sides.
  messages_.clear();
  TFormCoordinate geo;
  geo.AlfaName = QStringLiteral("Географическая долгота:");
  geo.BetaName = QStringLiteral("Географическая широта:");
  // Unit sign, limits and delta have to change together. With the delta left at 12, an angle in
  // degrees would come out 180 / 12 = 15 times too large.
  geo.AlfaChar = geo.BetaChar = QChar(0x00B0);
  geo.Alfa0 = -180;
  geo.Alfa1 = 180;
  geo.AlfaDelta = geo.BetaDelta = 180;
  const TCoordinateTextCheck texts = CheckCoordinateTextsAsText(
      QStringLiteral("37") + kDeg + "37'00,00\"", QStringLiteral("55") + kDeg + "45'00,00\"", geo);
  EXPECT_TRUE(texts.Valid);
  // The text variant returns radians as text in the current separator, so the expected value
  // passes through the same FloatToText; comparing with the plain double would miss its rounding.
  EXPECT_EQ(texts.Alfa, FloatToText(Rad(37, 37, 0, 180)));
  EXPECT_EQ(texts.Beta, FloatToText(Rad(55, 45, 0, 180)));
  EXPECT_DOUBLE_EQ(ReadReal(texts.Alfa), ReadReal(FloatToText(Rad(37, 37, 0, 180))));
  EXPECT_TRUE(texts.Alfa.contains(u','));
  EXPECT_TRUE(messages_.empty());
}

TEST_F(AngleTexts, EditMasksOfTheCoordinateFields) {
  struct Case {
    QChar unit;
    int min;
    int max;
    int decimals;
    QString mask;
  };
  // The digits before the unit sign follow the limit of larger magnitude: 24 gives two, -180 to
  // 180 three, -5 to 0 one. A '#' is added only when the minimum is negative. The decimals add an
  // escaped comma and as many nines, and with none the comma goes too. The underscore at the end
  // is the blank that ParseAngle accepts as an absent digit.
  const Case cases[] = {
      {u'h', 0, 24, 2, QStringLiteral("!99\\h99\\'99\\,99\\\";1;_")},                // right ascension
      {QChar(0x00B0), -90, 90, 2, QStringLiteral("!#99\\") + kDeg + "99\\'99\\,99\\\";1;_"},   // latitude
      {QChar(0x00B0), -180, 180, 2, QStringLiteral("!#999\\") + kDeg + "99\\'99\\,99\\\";1;_"},  // longitude
      {u'h', 0, 24, 0, QStringLiteral("!99\\h99\\'99\\\";1;_")},
      {QChar(0x00B0), -90, 90, 3, QStringLiteral("!#99\\") + kDeg + "99\\'99\\,999\\\";1;_"},
      {QChar(0x00B0), 0, 360, 1, QStringLiteral("!999\\") + kDeg + "99\\'99\\,9\\\";1;_"},
      {QChar(0x00B0), -5, 0, 1, QStringLiteral("!#9\\") + kDeg + "99\\'99\\,9\\\";1;_"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AngleEditMask(c.unit, c.min, c.max, c.decimals), c.mask) << c.mask.toStdString();
}

}  // namespace
