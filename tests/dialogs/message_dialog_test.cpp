#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "dialogs/message_dialog.h"
#include "dialogs/system_message.h"
#include "modal_driver.h"

namespace {

TEST(CompactButtonCaptions, MovesCaptionsLeftOverEmptyOnes) {
  const struct {
    QString In[3];
    QString Out[3];
  } cases[] = {
      {{"", "", ""}, {"OK", "", ""}},
      {{"Да", "", "Отмена"}, {"Да", "Отмена", ""}},
      {{"", "", "Отмена"}, {"Отмена", "", ""}},
      {{"", "Нет", "Отмена"}, {"Нет", "Отмена", ""}},
      {{"Да", "Нет", "Отмена"}, {"Да", "Нет", "Отмена"}},
      {{"", "Нет", ""}, {"Нет", "", ""}},
  };
  for (const auto& c : cases) {
    const TButtonCaptions r = CompactButtonCaptions(c.In[0], c.In[1], c.In[2]);
    EXPECT_EQ(r.First, c.Out[0]) << c.In[0].toStdString() << '|' << c.In[1].toStdString();
    EXPECT_EQ(r.Second, c.Out[1]);
    EXPECT_EQ(r.Third, c.Out[2]);
  }
}

struct TSeen {
  QStringList Visible;  // captions of the visible buttons, left to right
  QString Title, Text;
  bool HasIcon = false;
  int TextLeft = -1;
  int ClientWidth = 0;
  bool ButtonsBelowText = true;
  bool Centred = false;
};

TSeen Inspect(QWidget* w) {
  TSeen s;
  s.Title = w->windowTitle();
  s.Text = w->findChild<QLabel*>(QStringLiteral("Label1"))->text();
  s.TextLeft = w->findChild<QLabel*>(QStringLiteral("Label1"))->x();
  s.HasIcon = w->findChild<QLabel*>(QStringLiteral("Image1")) != nullptr;
  s.ClientWidth = w->width();
  int leftmost = 100000, rightmost = 0;
  const QLabel* label = w->findChild<QLabel*>(QStringLiteral("Label1"));
  for (int i = 1; i <= 3; ++i) {
    QPushButton* b = Button(w, QStringLiteral("Button%1").arg(i));
    if (b == nullptr || b->isHidden()) continue;
    s.Visible << b->text();
    leftmost = std::min(leftmost, b->x());
    rightmost = std::max(rightmost, b->geometry().right() + 1);
    if (b->y() < label->geometry().bottom()) s.ButtonsBelowText = false;
  }
  s.Centred = std::abs((leftmost + rightmost) - s.ClientWidth) <= 2;
  return s;
}

TEST(ShowMessageDialog, ThreeEmptyCaptionsShowOneOkReturning1) {
  TSeen seen;
  WhenModal([&](QWidget* w) {
    seen = Inspect(w);
    Click(w, QStringLiteral("Button1"));
  });
  EXPECT_EQ(ShowMessageDialog(QString(), QStringLiteral("Текст"), mkPlain), 1);
  EXPECT_EQ(seen.Visible, QStringList{QStringLiteral("OK")});
  EXPECT_EQ(seen.Title, QStringLiteral("Nocturnia"));  // the application title
  EXPECT_FALSE(seen.HasIcon);
  EXPECT_EQ(seen.TextLeft, 8);
  EXPECT_GE(seen.ClientWidth, 256);
  EXPECT_TRUE(seen.Centred);
}

TEST(ShowMessageDialog, GapInCaptionsIsClosedAndSecondButtonReturns2) {
  TSeen seen;
  WhenModal([&](QWidget* w) {
    seen = Inspect(w);
    Click(w, QStringLiteral("Button2"));
  });
  EXPECT_EQ(ShowMessageDialog(QStringLiteral("Вопрос"), QStringLiteral("Сохранить?"), mkQuestion,
                              QStringLiteral("Да"), QString(), QStringLiteral("Отмена")),
            2);
  EXPECT_EQ(seen.Visible, (QStringList{QStringLiteral("Да"), QStringLiteral("Отмена")}));
  EXPECT_EQ(seen.Title, QStringLiteral("Вопрос"));
  EXPECT_TRUE(seen.HasIcon);
  EXPECT_EQ(seen.TextLeft, 48);
  EXPECT_TRUE(seen.Centred);
  EXPECT_TRUE(seen.ButtonsBelowText);
}

TEST(ShowMessageDialog, ClosedWithoutAButtonReturns0) {
  WhenModal([](QWidget* w) { w->close(); });
  EXPECT_EQ(ShowMessageDialog(QString(), QStringLiteral("x"), mkWarning, QStringLiteral("A"),
                              QStringLiteral("B"), QStringLiteral("C")),
            0);
}

TEST(ShowMessageDialog, EachKindHasItsIconAndTheTextKeepsItsLineBreaks) {
  for (TMessageKind kind : {mkError, mkWarning, mkInformation, mkQuestion, mkPlain}) {
    TSeen seen;
    WhenModal([&](QWidget* w) {
      seen = Inspect(w);
      Click(w, QStringLiteral("Button1"));
    });
    ShowMessageDialog(QString(), QStringLiteral("Первая строка\r\nВторая строка"), kind);
    EXPECT_EQ(seen.HasIcon, kind != mkPlain) << kind;
    EXPECT_EQ(seen.Text, QStringLiteral("Первая строка\nВторая строка"));
  }
}

TEST(ShowMessageDialog, LongTextWrapsWithinTheWidth) {
  TSeen seen;
  int labelWidth = 0, labelHeight = 0;
  WhenModal([&](QWidget* w) {
    seen = Inspect(w);
    labelWidth = w->findChild<QLabel*>(QStringLiteral("Label1"))->width();
    labelHeight = w->findChild<QLabel*>(QStringLiteral("Label1"))->height();
    Click(w, QStringLiteral("Button1"));
  });
  ShowError(QString(), QString(60, QChar(u'ш')).repeated(1) + QStringLiteral(" ") +
                           QStringLiteral("слово ").repeated(60));
  EXPECT_LE(labelWidth, 600);
  EXPECT_GT(labelHeight, 2 * QFontMetrics(QApplication::font()).height());
  EXPECT_TRUE(seen.ButtonsBelowText);
  EXPECT_LE(seen.ClientWidth, 48 + 600 + 8);
}

TEST(MessageShortcuts, CaptionsKindsAndResults) {
  TSeen seen;
  WhenModal([&](QWidget* w) {
    seen = Inspect(w);
    Click(w, QStringLiteral("Button1"));
  });
  EXPECT_TRUE(AskYesNo(QString(), QStringLiteral("Удалить?")));
  EXPECT_EQ(seen.Visible, (QStringList{QStringLiteral("Да"), QStringLiteral("Нет")}));

  WhenModal([&](QWidget* w) { Click(w, QStringLiteral("Button2")); });
  EXPECT_FALSE(AskYesNo(QString(), QStringLiteral("Удалить?")));

  for (auto show : {&ShowInfo, &ShowError, &ShowWarning, &ShowPlain}) {
    WhenModal([&](QWidget* w) {
      seen = Inspect(w);
      Click(w, QStringLiteral("Button1"));
    });
    EXPECT_EQ(show(QStringLiteral("Заголовок"), QStringLiteral("Сообщение")), 1);
    EXPECT_EQ(seen.Visible, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(seen.Title, QStringLiteral("Заголовок"));
    EXPECT_EQ(seen.HasIcon, show != &ShowPlain);
  }
}

TEST(ShowSystemMessage, PlainBoxWithOneOk) {
  QString text, title;
  WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    text = box->text();
    title = box->windowTitle();
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->buttons().size(), 1);
    box->button(QMessageBox::Ok)->click();
  });
  ShowSystemMessage(QString(), QStringLiteral("Привет\r\nмир"));
  EXPECT_EQ(text, QStringLiteral("Привет\nмир"));
  EXPECT_EQ(title, QStringLiteral("Nocturnia"));
}

}  // namespace
