/*
 * Checks the dialog that edits a pair of coordinates both as sexagesimal text in masked fields and
 * as radians in plain fields. The fixture fills a TFormCoordinate, and each test registers its
 * steps with WhenModal, then calls ExactCoordinates, which shows the dialog and writes the result
 * into the same structure. Entering one form must update the other, a refused value must keep the
 * dialog open, and a cancel must leave the pair as it was.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <cmath>

#include "common/text_messages.h"
#include "common/text_numbers.h"
#include "dialogs/exact_coordinates.h"
#include "dialogs/text_message_dialogs.h"
#include "modal_driver.h"

namespace {

QLineEdit* Edit(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(QLatin1String(name)); }
QLabel* Label(QWidget* w, const char* name) { return w->findChild<QLabel*>(QLatin1String(name)); }

// Replaces a masked field's text the way a user would: select all, type.
void TypeOver(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->setCursorPosition(0);
  edit->selectAll();
  // Deleting in a masked field leaves the mask's fixed characters and blanks in place. The cursor
  // then has to return to position 0, or the typed digits would not start in the first blank.
  QTest::keyClick(edit, Qt::Key_Delete);
  edit->setCursorPosition(0);
  TypeText(edit, text);
}

class ExactCoordinatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The Russian locale gives the decimal comma that the expected texts use, as in "1,5497". It
    // is a process-wide default, so TearDown puts the C locale back, just as it removes the
    // message handler.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    InstallTextMessageDialogs();
    // One name comes without a colon and the other with one; the dialog must show exactly one
    // colon after each.
    C.AlfaName = QStringLiteral("Прямое восхождение");
    C.BetaName = QStringLiteral("Склонение:");
    C.AlfaStr = QStringLiteral("1,5497");
    C.BetaStr = QStringLiteral("-0,2");
    C.AlfaReal = 1.5497;
    C.BetaReal = -0.2;
  }
  void TearDown() override {
    SetTextMessageHandler({});
    QLocale::setDefault(QLocale::c());
  }
  TFormCoordinate C;
};

TEST_F(ExactCoordinatesTest, ShowsThePairInBothFormsAndKeepsItWhenConfirmedUnchanged) {
  QString title, name1, name2, mask1, mask2, edit1, label1, label2, hint;
  WhenModal([&](QWidget* w) {
    title = w->windowTitle();
    name1 = Label(w, "NameLabel1")->text();
    name2 = Label(w, "NameLabel2")->text();
    mask1 = Edit(w, "MaskEdit1")->text();
    mask2 = Edit(w, "MaskEdit2")->text();
    edit1 = Edit(w, "Edit1")->text();
    hint = Edit(w, "Edit1")->toolTip();
    label1 = Label(w, "Label1")->text();
    label2 = Label(w, "Label2")->text();
    Click(w, QStringLiteral("OKButton"));
  });
  ASSERT_TRUE(ExactCoordinates(C));
  EXPECT_EQ(title, QStringLiteral("Точное значение координат"));
  EXPECT_EQ(name1, QStringLiteral("Прямое восхождение:"));
  EXPECT_EQ(name2, QStringLiteral("Склонение:"));
  // 1.5497 rad = 5h55'09,90", -0.2 rad = -11°27'32,96"
  EXPECT_EQ(mask1, QStringLiteral("05h55'09,90\""));
  EXPECT_EQ(mask2, QStringLiteral("-11°27'32,96\""));
  EXPECT_EQ(edit1, QStringLiteral("1,5497"));
  EXPECT_EQ(hint, QStringLiteral("Значение выражено в радианах"));
  EXPECT_EQ(label1, QStringLiteral("05h55'09,90\""));
  EXPECT_EQ(label2, QStringLiteral("-11°27'32,96\""));
  EXPECT_EQ(C.AlfaStr, QStringLiteral("1,5497"));
  EXPECT_EQ(C.BetaStr, QStringLiteral("-0,2"));
  EXPECT_DOUBLE_EQ(C.AlfaReal, 1.5497);
  EXPECT_DOUBLE_EQ(C.BetaReal, -0.2);
  EXPECT_TRUE(C.Fokus);
  EXPECT_EQ(C.AlfaName, QStringLiteral("Прямое восхождение"));  // the caller's names stay as given
}

TEST_F(ExactCoordinatesTest, SexagesimalInputRoundTripsThroughRadians) {
  QString edit1, edit2, label1;
  WhenModal([&](QWidget* w) {
    // The eight digits fill the mask in pairs: 12 h, 30 min, 00 s and 00 hundredths, which is 12.5
    // hours. The second field also takes a sign, and +45 15 00 00 is 45.25 degrees.
    TypeOver(Edit(w, "MaskEdit1"), QStringLiteral("12300000"));
    TypeOver(Edit(w, "MaskEdit2"), QStringLiteral("+45150000"));
    edit1 = Edit(w, "Edit1")->text();
    edit2 = Edit(w, "Edit2")->text();
    label1 = Label(w, "Label1")->text();
    Click(w, QStringLiteral("OKButton"));
  });
  ASSERT_TRUE(ExactCoordinates(C));
  // Half a turn is 12 hours or 180 degrees, so the values are 12.5 / 12 * pi = 3.2725 and 45.25 /
  // 180 * pi = 0.7898 radians.
  const double alfa = 12.5 / 12 * M_PI, beta = 45.25 / 180 * M_PI;
  EXPECT_EQ(edit1, FloatToText(alfa));
  EXPECT_EQ(edit2, FloatToText(beta));
  EXPECT_EQ(label1, QStringLiteral("12h30'00,00\""));
  EXPECT_NEAR(C.AlfaReal, alfa, 1e-14);
  EXPECT_NEAR(C.BetaReal, beta, 1e-14);
  EXPECT_EQ(C.AlfaStr, FloatToText(alfa));
}

TEST_F(ExactCoordinatesTest, RadianInputIsCheckedThroughItsSexagesimalForm) {
  QString label1;
  WhenModal([&](QWidget* w) {
    Edit(w, "Edit1")->selectAll();
    // This is pi to 14 decimals, so the sexagesimal form must read exactly 12 hours.
    TypeText(Edit(w, "Edit1"), QStringLiteral("3,14159265358979"));
    label1 = Label(w, "Label1")->text();
    Click(w, QStringLiteral("OKButton"));
  });
  ASSERT_TRUE(ExactCoordinates(C));
  EXPECT_EQ(label1, QStringLiteral("12h00'00,00\""));
  // The typed digits come back unchanged and are not recomputed from the sexagesimal form, which
  // has only hundredths of a second.
  EXPECT_EQ(C.AlfaStr, QStringLiteral("3,14159265358979"));
  EXPECT_DOUBLE_EQ(C.AlfaReal, 3.14159265358979);
  EXPECT_DOUBLE_EQ(C.BetaReal, -0.2);
}

TEST_F(ExactCoordinatesTest, OutOfRangeValueIsReportedAndTheDialogStaysOpen) {
  QString message;
  bool stillOpen = false;
  WhenModal([&](QWidget* w) {
    // 24h30' breaks the limit of 24 hours, and the message must give both the range and the rule
    // that only zeros may follow 24h.
    TypeOver(Edit(w, "MaskEdit1"), QStringLiteral("24300000"));
    AcceptNextMessage(&message, w);
    Click(w, QStringLiteral("OKButton"));
    stillOpen = w->isVisible();
    Click(w, QStringLiteral("CancelButton"));
  });
  // The copy is taken in time although the steps are already registered, since they run only
  // inside the call below.
  const TFormCoordinate before = C;
  EXPECT_FALSE(ExactCoordinates(C));
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(message.startsWith(QStringLiteral("В строке \"Прямое восхождение\" запись \"24h30'00,00\"\" записана неправильно!")))
      << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("должно быть в пределах от 0 до 24 часов!"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("при 24h должно быть равно ТОЛЬКО 0!!!"))) << message.toStdString();
  EXPECT_EQ(C.AlfaStr, before.AlfaStr);
  EXPECT_EQ(C.BetaStr, before.BetaStr);
  EXPECT_FALSE(C.Fokus);
}

TEST_F(ExactCoordinatesTest, LongitudeRangeAndNoDecimals) {
  C.AlfaName = QStringLiteral("Долгота");
  C.AlfaChar = QChar(0x00B0);
  C.Alfa0 = -180;
  C.Alfa1 = 180;
  C.AlfaDelta = 180;
  // Only the text is changed; AlfaReal still holds 1.5497 from SetUp. The dialog must therefore
  // take its start value from the text.
  C.AlfaStr = QStringLiteral("-2,5");
  // With 0 decimals the seconds are whole, 22" here, instead of a form such as 09,90".
  C.Zpt = 0;
  QString mask1;
  int maskWidth = 0;
  WhenModal([&](QWidget* w) {
    mask1 = Edit(w, "MaskEdit1")->text();
    maskWidth = Edit(w, "MaskEdit1")->width();
    Click(w, QStringLiteral("OKButton"));
  });
  ASSERT_TRUE(ExactCoordinates(C));
  EXPECT_EQ(mask1, QStringLiteral("-143°14'22\""));  // -2.5 rad = -143°14'21,8"
  EXPECT_EQ(maskWidth, 80);
  // The mask shows whole seconds, but confirming it unchanged must return exactly -2.5 and not the
  // value of the rounded text.
  EXPECT_DOUBLE_EQ(C.AlfaReal, -2.5);
}

}  // namespace
