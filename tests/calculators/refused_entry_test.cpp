// A refused entry is not computed with: after the number reader's message
// (a number too large to read) or for a text without digits, and for an
// input outside its range, each calculator window shows no result; the
// Kepler panels refuse the quantities that follow from it.  The conversion
// window computes the moment typed into its Julian-day field.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "calculators/calculator_controls.h"
#include "calculators/conversion_window.h"
#include "calculators/coordinate_conversion.h"
#include "calculators/culmination_window.h"
#include "calculators/geocentric_window.h"
#include "calculators/julian_days_window.h"
#include "calculators/kepler_first_law.h"
#include "calculators/kepler_problem_panel.h"
#include "calculators/kepler_second_law.h"
#include "calculators/kepler_third_law.h"
#include "calculators/magnitudes_window.h"
#include "calculators/refraction_window.h"
#include "calculators/synodic_period_window.h"
#include "calculators/value_texts.h"
#include "common/text_messages.h"
#include "common/text_numbers.h"
#include "dialogs/modal_driver.h"

namespace {

// Every message while it lives: the readers' (through their hook) and the
// windows' message boxes (answered at once).
struct TMessages {
  // The two lists keep the sources apart: texts from the readers' hook go to reader, texts of
  // modal boxes to boxes, so a test can tell which way an entry was refused.
  QStringList reader, boxes;
  // The handler that was in force before; the destructor puts it back, so objects whose lives
  // overlap have to end in reverse order of creation.
  TTextMessageHandler previous;
  QTimer timer;
  // Both lambdas capture this, so the object must stay where it was built for as long as the hook
  // and the timer can call it.
  TMessages() {
    previous = SetTextMessageHandler([this](TTextMessageKind, const QString&, const QString& t) { reader << t; });
    // A modal box keeps control inside the click that opened it, so the test's next statement
    // cannot answer it. The timer can, because it fires from the box's own event loop.
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      // A tick with no modal widget, or with one not shown yet, does nothing; a later tick tries
      // again.
      if (w == nullptr || !w->isVisible()) return;
      // The text is taken before the click, since the click may close the box.
      boxes << MessageText(w);
      Click(w, QStringLiteral("Button1"));
    });
    timer.start();
  }
  // The body runs before the members are destroyed, so the lists still exist until the hook stops
  // pointing at them.
  ~TMessages() { SetTextMessageHandler(previous); }
};

// Digits in good form, but beyond the largest double (about 1.8e308).
const QString kTooLarge = QStringLiteral("1e400");
const QString kLetters = QStringLiteral("abc");

TEST(RefusedEntry, JulianDaysWindow) {
  TForm12 w(nullptr, QDate(2000, 1, 1));
  {
    // The inner scope ends this object before the loop below creates its own.
    TMessages m;
    w.Edit1->setText(kTooLarge);
    w.Button1->click();
    EXPECT_EQ(w.Label7->text(), QString());
    // The reader has reported already, so a box as well would tell the user the same thing twice.
    EXPECT_EQ(m.reader.size(), 1);
    EXPECT_EQ(m.boxes, QStringList());
    EXPECT_EQ(w.Label8->text(), QStringLiteral("01.01.2000 00:00:00"));  // the other rows go on
  }
  // Pointers to members let one loop spoil different fields. A row gives the field, the text
  // typed, a part of the message expected and the label that must stay empty.
  const struct {
    QLineEdit* TForm12::*edit;
    const char* text;
    const char* message;
    QLabel* TForm12::*result;
  } kRows[] = {
      {&TForm12::Edit6, "abc", "В поле \"Часы (в дробном виде)\" записано \"abc\", а не число!", &TForm12::Label9},
      {&TForm12::Edit6, "24", "\"Часы (в дробном виде)\" должно быть не меньше 0 и меньше 24", &TForm12::Label9},
      {&TForm12::Edit4, "13", "\"Месяц\" должно быть в пределах от 1 до 12", &TForm12::Label9},
      {&TForm12::Edit5, "30", "\"Число\" должно быть в пределах от 1 до 28", &TForm12::Label9},  // 30.02.2001
      {&TForm12::Edit1, "1e12", "от 01.01.-9999 до 31.12.9999", &TForm12::Label7},
      {&TForm12::Edit2, "-1e9", "\"Модифицированная юлианская дата\"", &TForm12::Label8},
  };
  for (const auto& r : kRows) {
    // A new window for each row keeps one refused value out of the next. February 2001 has 28
    // days, which makes 30 too large while 28 would pass.
    TForm12 f(nullptr, QDate(2001, 2, 1));
    TMessages m;
    (f.*r.edit)->setText(QString::fromUtf8(r.text));
    f.Button1->click();
    EXPECT_EQ((f.*r.result)->text(), QString()) << r.text;
    // ASSERT, because boxes[0] is read next and an empty list would break there.
    ASSERT_EQ(m.boxes.size(), 1) << r.text;
    EXPECT_TRUE(m.boxes[0].contains(QString::fromUtf8(r.message))) << m.boxes[0].toStdString();
  }
  // A Julian day before JD 0 has its own date.
  w.Edit1->setText(QStringLiteral("-1"));
  // This is the window that refused 1e400 above, so it also shows recovery. JD 0 is noon of 1
  // January -4712 with a year zero counted; one day earlier is noon of 31 December -4713.
  w.Button1->click();
  EXPECT_EQ(w.Label7->text(), QStringLiteral("31.12.-4713 12:00:00"));
}

TEST(RefusedEntry, RefractionWindow) {
  for (const char* t : {"1e400", "abc", "-272,9"}) {
    TForm16 w;
    TMessages m;
    w.Edit1->setText(QString::fromUtf8(t));
    w.Button1->click();
    for (QLabel* l : {w.Label5, w.Label6, w.Label7, w.Label8}) EXPECT_EQ(l->text(), QString()) << t;
    // The sum asks for exactly one message whichever way it comes: silence fails, and so does a
    // second message.
    EXPECT_EQ(m.reader.size() + m.boxes.size(), 1) << t;
  }
  TForm16 w;
  TMessages m;
  // Edit3 shows 760 mm as hectopascals, 760 × 1.33322 = 1013.247. A refused pressure must leave
  // that value standing.
  w.Edit2->setText(QStringLiteral("1000000"));
  w.Button1->click();
  EXPECT_EQ(w.Label7->text(), QString());
  ASSERT_EQ(m.boxes.size(), 1);
  EXPECT_TRUE(m.boxes[0].contains(QStringLiteral("\"Атмосферное давление\""))) << m.boxes[0].toStdString();
  EXPECT_EQ(w.Edit3->text(), QStringLiteral("1013,247"));  // not rewritten from the refused pressure
}

TEST(RefusedEntry, MagnitudesWindow) {
  TForm21 w;
  TMessages m;
  w.Edit1->setText(kTooLarge);  // m
  w.Button1->click();
  // In this window the refusal is written into the result field itself, in place of the number.
  EXPECT_EQ(w.Edit3->text(), UnreadNumberMessage(QStringLiteral("m")));
  w.Edit1->setText(kLetters);
  w.Button1->click();
  EXPECT_EQ(w.Edit3->text(), NoNumberMessage(QStringLiteral("m"), kLetters));
  // Edit1 still holds letters here; the second result must name its own quantity, M, and not m.
  w.Edit4->setText(kLetters);
  w.Button1->click();
  EXPECT_EQ(w.Edit5->text(), NoNumberMessage(QStringLiteral("M"), kLetters));
  // The state kept its m: typed again, the same M as at the start.
  w.Edit1->setText(QStringLiteral("3"));
  w.Button1->click();
  // 3 + 5 - 5 lg 2300 = 8 - 16.80864 = -8.80864. Only the beginning is compared, so the number of
  // digits printed may change.
  EXPECT_TRUE(w.Edit3->text().startsWith(QStringLiteral("-8,8086"))) << w.Edit3->text().toStdString();
}

TEST(RefusedEntry, SynodicWindow) {
  TForm25 w;
  TMessages m;
  // No button is clicked: the change of text alone brings Result up to date.
  w.Edit1->setText(kTooLarge);
  EXPECT_FALSE(w.Result.Ok);
  EXPECT_EQ(w.Result.Error, UnreadNumberMessage(SynodicQuantityCaption(QStringLiteral("P"))));
  w.Edit1->setText(kLetters);
  EXPECT_EQ(w.Result.Error, NoNumberMessage(SynodicQuantityCaption(QStringLiteral("P")), kLetters));
  // With an Earth period of 1, 1/S = 1/T - 1/P = 1 - 2 is negative, so there is no synodic period
  // to show.
  w.Edit1->setText(QStringLiteral("0,5"));  // an outer planet faster than the Earth
  EXPECT_FALSE(w.Result.Ok);
  EXPECT_TRUE(w.Result.Error.startsWith(QStringLiteral("Внешняя планета"))) << w.Result.Error.toStdString();
  // The error is printed as it stands, without "S = " before it.
  EXPECT_EQ(SynodicResultText(stSynodic, w.Result), w.Result.Error);
  EXPECT_EQ(m.boxes, QStringList());  // written in the window, no box at every key
}

TEST(RefusedEntry, CulminationWindow) {
  TForm26 w;
  TMessages m;
  w.Edit1->setText(kTooLarge);  // φ
  // Solutions must be emptied at once, otherwise the answer for the earlier φ would stay beside
  // the refusal.
  EXPECT_TRUE(w.Result.Solutions.empty());
  EXPECT_EQ(w.Refusal, UnreadNumberMessage(QStringLiteral("φ")));
  w.Edit1->setText(kLetters);
  EXPECT_EQ(w.Refusal, NoNumberMessage(QStringLiteral("φ"), kLetters));
  w.Edit1->setText(QStringLiteral("50"));
  // A good entry has to clear the refusal left by the bad one.
  EXPECT_EQ(w.Refusal, QString());
  ASSERT_EQ(w.Result.Solutions.size(), 1u);
  // 70 fits h = 90 - φ + δ with φ = 50 and a declination of 30.
  EXPECT_EQ(w.Result.Solutions[0].Value, 70);
}

TEST(RefusedEntry, GeocentricWindow) {
  // Three kinds of refusal: too large to read, no digits, and a readable number beyond the 90
  // degrees a latitude can have.
  for (const QString& t : {kTooLarge, kLetters, QStringLiteral("100")}) {
    TForm13 w(nullptr, QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
    TMessages m;
    w.Edit3->setText(t);  // latitude
    w.Button1->click();
    EXPECT_EQ(w.Label20->text(), QString()) << t.toStdString();
    EXPECT_EQ(w.Label21->text(), QString());
    EXPECT_EQ(m.reader.size() + m.boxes.size(), 1) << m.boxes.join(u'\n').toStdString();
  }
  TForm13 w(nullptr, QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
  TMessages m;
  // Unlike 1e400 this fits in a double, so the reader accepts it and the range check must refuse
  // it, which is why a box is expected.
  w.Edit1->setText(QStringLiteral("1e100"));
  w.Button1->click();
  EXPECT_EQ(w.Label20->text(), QString());
  ASSERT_EQ(m.boxes.size(), 1);
  EXPECT_TRUE(m.boxes[0].contains(QStringLiteral("\"Юлианская дата\"")));
}

TEST(RefusedEntry, ConversionWindowComputesTheMomentTyped) {
  // The date field holds another day; the Julian day typed is the moment.
  TForm14 w(nullptr, QDateTime(QDate(2026, 12, 31), QTime(21, 0)));
  w.RadioGroup1->button(0)->click();  // heliocentric
  w.Edits[0]->setText(QStringLiteral("40"));
  // Noon of 1 January 2000, so the time in Julian centuries from J2000 is 0, the last argument of
  // ConvertStoredVector below.
  w.Edit2->setText(QStringLiteral("2451545"));
  w.Button2->click();
  EXPECT_EQ(w.Edit2->text(), QStringLiteral("2451545"));
  // Exact equality is possible because a whole number of this size has an exact double.
  EXPECT_EQ(w.JD, 2451545);
  w.RadioGroup1->button(1)->click();  // geocentric: the Sun's place at the moment typed
  w.Button3->click();
  TStoredVector s;
  s.V = VecFromCartesian(40, 0, 1);  // the input form is rectangular at the start
  // The arguments ask for geocentric, ecliptic, epoch J2000 and the moment typed. Had the window
  // used its date field, the Sun's place would differ and so would the text.
  const TStoredVector expected = ConvertStoredVector(s, true, false, 0, 0);
  QString text = RecordText(expected.V, false);
  // RecordText ends its lines with CR LF while the label holds LF alone.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  EXPECT_EQ(w.Label11->text(), text);

  TMessages m;
  w.Edit1->setText(kTooLarge);  // the epoch
  w.Button3->click();
  EXPECT_EQ(w.Label11->text(), QString());
  EXPECT_EQ(m.reader.size(), 1);
  // Readable but out of range, so this time the refusal is a box; the reader's one message from
  // the step before stays in m.
  w.Edit1->setText(QStringLiteral("100000"));
  w.Button3->click();
  EXPECT_EQ(w.Label11->text(), QString());
  ASSERT_EQ(m.boxes.size(), 1);
  EXPECT_TRUE(m.boxes[0].contains(QStringLiteral("\"Эпоха (равноденствие даты)\"")));
}

TEST(RefusedEntry, KeplerPanelsRefuseWhatFollowsFromIt) {
  // Held for the whole test, so that the last check covers the boxes of every panel.
  TMessages m;
  for (const QString& t : {kTooLarge, kLetters}) {
    TKeplerProblemPanel third(kpThirdLaw, nullptr);
    // The three checked quantities are the given ones, which leaves T₂ to be found.
    for (int q : {int(tlT1), int(tla1), int(tla2)}) third.CheckBoxes[q]->click();
    third.Edits[tlT1]->setText(QStringLiteral("1"));
    third.Edits[tla1]->setText(QStringLiteral("1"));
    third.Edits[tla2]->setText(t);
    // Checked first, because at() throws for a key that is absent.
    ASSERT_EQ(third.Solution().Found.count(QStringLiteral("T₂")), 1u);
    EXPECT_EQ(third.Solution().Found.at(QStringLiteral("T₂")).Refusal, kRefusalUnread) << t.toStdString();
    EXPECT_EQ(third.Solution().Answer, QStringList{QStringLiteral("T₂ = ") + kRefusalUnread});

    TKeplerProblemPanel first(kpFirstLaw, nullptr);
    first.CheckBoxes[flA]->click();
    first.CheckBoxes[flC]->click();
    first.Edits[0]->setText(QStringLiteral("1"));
    // e = c/a, Q = a + c and q = a - c each need this entry, so one unread value refuses all three
    // although the other is good.
    first.Edits[1]->setText(t);
    for (const char* q : {"e", "Q", "q"})
      EXPECT_EQ(first.Solution().Found.at(QString::fromLatin1(q)).Refusal, kRefusalUnread) << q;

    TKeplerProblemPanel second(kpSecondLaw, nullptr);
    second.CheckBoxes[slM]->click();
    second.CheckBoxes[slEcc]->click();
    second.Edits[slM]->setText(t);
    second.Edits[slEcc]->setText(QStringLiteral("0,5"));
    EXPECT_EQ(second.Solution().Found.at(QStringLiteral("E")).Refusal, kRefusalUnread);
    // θ is found from E, and E from M, so the refusal has to pass down the chain.
    EXPECT_EQ(second.Solution().Found.at(QStringLiteral("θ")).Refusal, kRefusalUnread);
  }
  // An input outside its range: only the message, nothing solved.
  TKeplerProblemPanel second(kpSecondLaw, nullptr);
  second.CheckBoxes[slM]->click();
  second.CheckBoxes[slEcc]->click();
  second.Edits[slM]->setText(QStringLiteral("30"));
  // At eccentricity 1 the orbit is no longer an ellipse. The mean anomaly of 30 is good, yet one
  // fault stops the whole solution.
  second.Edits[slEcc]->setText(QStringLiteral("1"));
  EXPECT_TRUE(second.Solution().InputFault);
  EXPECT_TRUE(second.Solution().Lines.empty());
  // Each panel draws the message where its solution would stand.
  TKeplerProblemPanel third(kpThirdLaw, nullptr);
  for (int q : {int(tlT1), int(tla1), int(tla2)}) third.CheckBoxes[q]->click();
  third.Edits[tlT1]->setText(QStringLiteral("0"));
  third.Edits[tla1]->setText(QStringLiteral("1"));
  third.Edits[tla2]->setText(QStringLiteral("2"));
  // grab() paints the panel without showing it. DrawnTexts is read after that, because it reports
  // what the painting drew.
  for (TKeplerProblemPanel* p : {&second, &third}) {
    ASSERT_TRUE(p->Solution().InputFault);
    (void)p->grab();
    EXPECT_TRUE(p->DrawnTexts.contains(p->Solution().Messages.value(0))) << p->DrawnTexts.join(u'\n').toStdString();
  }
  // Exactly one message: the two good axes must add none.
  EXPECT_EQ(third.Solution().Messages,
            QStringList{QStringLiteral("Значение \"Сидерический период - 1\" должно быть больше нуля!")});
  EXPECT_EQ(m.boxes, QStringList());
}

}  // namespace
