#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/text_messages.h"
#include "dialogs/edit_mask.h"
#include "dialogs/input_fields.h"
#include "dialogs/input_number.h"
#include "dialogs/text_message_dialogs.h"
#include "modal_driver.h"

namespace {

QLineEdit* Field(QWidget* w, int i) { return w->findChild<QLineEdit*>(QStringLiteral("Form1MaskEdit%1").arg(i)); }

TEST(QtInputMask, TranslatesTheClassicNotation) {
  const struct {
    const char* Classic;
    const char* Qt;
  } cases[] = {
      {R"(!99\h99\'99\,99\";1;_)", R"(00\h00'00,00";_)"},
      {R"(!#99\°99\'99\,99\";1;_)", R"(#00°00'00,00";_)"},
      {R"(!#999\°99\'99\";1;_)", R"(#000°00'00";_)"},
      {R"(!99/99/0000;1;_)", R"(00/00/9999;_)"},
      {R"(>LLL;0; )", R"(>LLL)"},
      {R"(CcAa<>)", R"(XxAa!;_)"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(QtInputMask(QString::fromUtf8(c.Classic)), QString::fromUtf8(c.Qt)) << c.Classic;
}

TEST(InputFields, ThreePromptsGiveThreeUnmaskedFieldsReadBackTrimmed) {
  int fields = 0;
  bool anyMask = false, anySideButton = false;
  QStringList prompts;
  WhenModal([&](QWidget* w) {
    for (int i = 1; i <= 4; ++i) {
      if (QLineEdit* e = Field(w, i)) {
        ++fields;
        anyMask = anyMask || !e->inputMask().isEmpty();
        prompts << w->findChild<QLabel*>(QStringLiteral("Form1Label%1").arg(i))->text();
        anySideButton = anySideButton || !Button(w, QStringLiteral("Form1Button%1").arg(i))->isHidden();
      }
    }
    TypeText(Field(w, 1), QStringLiteral("  Вега "));
    TypeText(Field(w, 3), QStringLiteral("Лира"));
    Click(w, QStringLiteral("OKButton"));
  });
  const QStringList result = InputFields(QStringLiteral("Звезда"), {QStringLiteral("Имя:"), QString(),
                                                                    QStringLiteral("Созвездие:")});
  EXPECT_EQ(fields, 3);
  EXPECT_FALSE(anyMask);
  EXPECT_FALSE(anySideButton);
  EXPECT_EQ(prompts, (QStringList{QStringLiteral("Имя:"), QStringLiteral("Введите текст:"),
                                  QStringLiteral("Созвездие:")}));
  EXPECT_EQ(result, (QStringList{QStringLiteral("Вега"), QString(), QStringLiteral("Лира")}));
}

TEST(InputFields, OkWithEveryFieldEmptyAsksForDataAndStaysOpen) {
  QString message;
  bool stillOpen = false;
  WhenModal([&](QWidget* w) {
    AcceptNextMessage(&message, w);
    Click(w, QStringLiteral("OKButton"));  // returns once the message is confirmed
    stillOpen = w->isVisible();
    TypeText(Field(w, 2), QStringLiteral("x"));
    Click(w, QStringLiteral("OKButton"));
  });
  const QStringList result = InputFields(QString(), {QString(), QString()}, {}, {}, {QStringLiteral("   ")});
  EXPECT_EQ(message, QStringLiteral("Пожалуйста, введите требуемые данные!"));
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, (QStringList{QString(), QStringLiteral("x")}));
}

TEST(InputFields, CancelGivesAnEmptyList) {
  WhenModal([](QWidget* w) { Click(w, QStringLiteral("CancelButton")); });
  EXPECT_TRUE(InputFields(QString(), {QStringLiteral("a")}, {}, {}, {QStringLiteral("default")}).isEmpty());
}

TEST(InputFields, MasksPasswordsDefaultsAndSideButtons) {
  QString mask1, text2;
  bool hidden1 = false, passwordShown = true, button2Visible = false;
  int widthWithButtons = 0;
  WhenModal([&](QWidget* w) {
    mask1 = Field(w, 1)->inputMask();
    text2 = Field(w, 2)->text();
    passwordShown = Field(w, 2)->echoMode() == QLineEdit::Normal;
    hidden1 = Button(w, QStringLiteral("Form1Button1"))->isHidden();
    button2Visible = !Button(w, QStringLiteral("Form1Button2"))->isHidden();
    widthWithButtons = w->width();
    EXPECT_GE(widthWithButtons, Field(w, 2)->geometry().right() + 83);
    EXPECT_EQ(Button(w, QStringLiteral("Form1Button2"))->text(), QStringLiteral("..."));
    Click(w, QStringLiteral("Form1Button2"));
    Click(w, QStringLiteral("OKButton"));
  });
  const QStringList result = InputFields(
      QString(), {QStringLiteral("Дата:"), QStringLiteral("Пароль:")}, {QStringLiteral(R"(!99/99/0000;1;_)")},
      {QChar(), QChar(u'*')}, {QStringLiteral("01/02/2000"), QStringLiteral("секрет")},
      {QString(), QStringLiteral("...")},
      {TFieldButtonHandler(), [](QLineEdit& field) { field.setText(field.text() + QStringLiteral("!")); }});
  EXPECT_EQ(mask1, QStringLiteral("00/00/9999;_"));
  EXPECT_EQ(text2, QStringLiteral("секрет"));
  EXPECT_FALSE(passwordShown);
  EXPECT_TRUE(hidden1);
  EXPECT_TRUE(button2Visible);
  EXPECT_EQ(result, (QStringList{QStringLiteral("01/02/2000"), QStringLiteral("секрет!")}));
}

// Types `typed` over the default and confirms.
std::int64_t TypeNumber(const QString& typed, std::int64_t defaultNumber, QString* shownDefault = nullptr,
                        QString* title = nullptr, QString* prompt = nullptr) {
  WhenModal([=](QWidget* w) {
    if (shownDefault != nullptr) *shownDefault = Field(w, 1)->text();
    if (title != nullptr) *title = w->windowTitle();
    if (prompt != nullptr) *prompt = w->findChild<QLabel*>(QStringLiteral("Form1Label1"))->text();
    Field(w, 1)->selectAll();
    TypeText(Field(w, 1), typed);
    Click(w, QStringLiteral("OKButton"));
  });
  return InputNumber(QString(), QString(), defaultNumber);
}

TEST(InputNumber, ReadsTheTypedNumberWithDefaultsShown) {
  QString shown, title, prompt;
  EXPECT_EQ(TypeNumber(QStringLiteral("42"), 7, &shown, &title, &prompt), 42);
  EXPECT_EQ(shown, QStringLiteral("7"));
  EXPECT_EQ(title, QStringLiteral("Nocturnia: Ввод числа"));
  EXPECT_EQ(prompt, QStringLiteral("Пожалуйста, введите число!"));
}

TEST(InputNumber, JunkIsDroppedAndAnUnreadableNumberGivesTheMessageAnd0) {
  InstallTextMessageDialogs();
  const struct {
    const char* Typed;
    std::int64_t Expected;
  } cases[] = {{"12abc", 12}, {"-12-3", -123}, {"7.9", 79}, {"abc", 0}, {"-", 0}, {" 250 ", 250}};
  for (const auto& c : cases) EXPECT_EQ(TypeNumber(QString::fromUtf8(c.Typed), 1), c.Expected) << c.Typed;

  // Too long for a 64-bit number: the conversion message, then 0.
  QString message;
  WhenModal([&](QWidget* w) {
    AcceptNextMessage(&message, w);
    Field(w, 1)->selectAll();
    TypeText(Field(w, 1), QStringLiteral("123456789012345678901234567890"));
    Click(w, QStringLiteral("OKButton"));
  });
  EXPECT_EQ(InputNumber(QStringLiteral("Масштаб"), QStringLiteral("Введите масштаб:"), 5), 0);
  EXPECT_TRUE(message.contains(QStringLiteral("123456789012345678901234567890"))) << message.toStdString();
  EXPECT_TRUE(message.contains(QStringLiteral("целое"))) << message.toStdString();
  SetTextMessageHandler({});
}

TEST(InputNumber, CancelGives0) {
  WhenModal([](QWidget* w) { Click(w, QStringLiteral("CancelButton")); });
  EXPECT_EQ(InputNumber(QString(), QString(), 99), 0);
}

}  // namespace
