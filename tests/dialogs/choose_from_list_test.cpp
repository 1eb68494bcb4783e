/*
 * Drives the modal list dialog through its combo box, text line and buttons, and checks the index
 * and text that come back to the caller. Each test first hands WhenModal the steps to carry out in
 * the dialog, then makes the blocking call that opens it. What the steps read goes into locals
 * captured by reference, which are compared after the call has returned.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "dialogs/choose_from_list.h"
#include "modal_driver.h"

namespace {

const QStringList Planets{QStringLiteral("Меркурий"), QStringLiteral("Венера"), QStringLiteral("Марс")};

QComboBox* Combo(QWidget* w) { return w->findChild<QComboBox*>(QStringLiteral("ComboBox")); }

TEST(ChooseFromList, PickedItemGivesItsIndexAndText) {
  QString title, prompt, shownText;
  int maxVisible = 0;
  WhenModal([&](QWidget* w) {
    title = w->windowTitle();
    prompt = w->findChild<QLabel*>(QStringLiteral("Label1"))->text();
    shownText = Combo(w)->currentText();
    maxVisible = Combo(w)->maxVisibleItems();
    // Index 2 is the third entry of Planets, so the call must return 2 and fill in "Марс".
    Combo(w)->setCurrentIndex(2);
    Click(w, QStringLiteral("OKButton"));
  });
  QString text;
  EXPECT_EQ(ChooseFromList(QString(), QString(), Planets, text), 2);
  EXPECT_EQ(text, QStringLiteral("Марс"));
  EXPECT_EQ(title, QStringLiteral("Nocturnia: Выбор элемента из списка"));
  EXPECT_EQ(prompt, QStringLiteral("Выберите элемент из списка:"));
  EXPECT_TRUE(shownText.isEmpty());
  EXPECT_EQ(maxVisible, 20);
}

TEST(ChooseFromList, TypedTextFindsItsItemOrComesBackAlone) {
  const struct {
    const char* Typed;
    // "Плутон" is not in Planets: the index is -1, yet the typed text is still handed back.
    int Index;
  } cases[] = {{"Венера", 1}, {"Плутон", -1}};
  for (const auto& c : cases) {
    WhenModal([&](QWidget* w) {
      Combo(w)->setCurrentIndex(0);  // an earlier pick must not decide the answer
      Combo(w)->lineEdit()->clear();
      TypeText(Combo(w)->lineEdit(), QString::fromUtf8(c.Typed));
      Click(w, QStringLiteral("OKButton"));
    });
    QString text;
    EXPECT_EQ(ChooseFromList(QStringLiteral("Планета"), QStringLiteral("Какая?"), Planets, text), c.Index);
    EXPECT_EQ(text, QString::fromUtf8(c.Typed));
  }
}

TEST(ChooseFromList, EmptyListCannotBeConfirmedWithAnEmptyText) {
  QString message;
  bool stillOpen = false;
  WhenModal([&](QWidget* w) {
    // Set up before the click, because the message opens while the click is being handled.
    AcceptNextMessage(&message, w);
    Click(w, QStringLiteral("OKButton"));
    stillOpen = w->isVisible();
    Click(w, QStringLiteral("CancelButton"));
  });
  // A non-empty start value shows that the cancelled call clears the text instead of leaving it.
  QString text = QStringLiteral("старое");
  EXPECT_EQ(ChooseFromList(QString(), QString(), {}, text), -1);
  EXPECT_EQ(message, QStringLiteral("Пожалуйста, выберите значение!"));
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(text.isEmpty());
}

TEST(ChooseFromListText, ReturnsTheItemOrEmpty) {
  WhenModal([](QWidget* w) {
    Combo(w)->setCurrentIndex(1);
    Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(ChooseFromListText(QString(), QString(), Planets), QStringLiteral("Венера"));

  WhenModal([](QWidget* w) {
    // Not in the list: this variant returns an empty string, where ChooseFromList gives back the
    // typed text with -1.
    TypeText(Combo(w)->lineEdit(), QStringLiteral("Луна"));
    Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_TRUE(ChooseFromListText(QString(), QString(), Planets).isEmpty());

  WhenModal([](QWidget* w) {
    // The pick comes before the cancel, so an empty result proves that it was dropped.
    Combo(w)->setCurrentIndex(1);
    Click(w, QStringLiteral("CancelButton"));
  });
  EXPECT_TRUE(ChooseFromListText(QString(), QString(), Planets).isEmpty());
}

}  // namespace
