/*
 * Lays out and runs a modal message box, and offers short wrappers with fixed kinds and buttons.
 * The captions are first packed to the left, so that the button numbers, the layout and the result
 * all follow the order shown. Each button stores its number in the form's ResultWord and accepts
 * the form; ShowMessageDialog returns that value once the modal call ends.
 */
#include "dialogs/message_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <array>

#include "dialogs/form_n.h"

TButtonCaptions CompactButtonCaptions(const QString& first, const QString& second, const QString& third) {
  TButtonCaptions c{first, second, third};
  // Twice is enough to pull the third caption through two empty places.
  for (int pass = 0; pass < 2 && c.First.isEmpty(); ++pass) {
    c.First = c.Second;
    c.Second = c.Third;
    c.Third.clear();
  }
  // Reached with a filled first caption, or with all three empty. "A", "", "C" becomes "A", "C",
  // "", so an empty caption is never followed by a filled one.
  if (c.Second.isEmpty()) {
    c.Second = c.Third;
    c.Third.clear();
  }
  if (c.First.isEmpty()) c.First = QStringLiteral("OK");
  return c;
}

void PlayMessageSound(TMessageKind kind) {
  // The desktop's own alert sound stands for the per-kind sound files; where
  // the platform has none this is silent.
  if (kind >= mkError && kind <= mkQuestion) QApplication::beep();
}

namespace {

QStyle::StandardPixmap IconOfKind(TMessageKind kind) {
  switch (kind) {
    case mkError: return QStyle::SP_MessageBoxCritical;
    case mkWarning: return QStyle::SP_MessageBoxWarning;
    case mkInformation: return QStyle::SP_MessageBoxInformation;
    default: return QStyle::SP_MessageBoxQuestion;
  }
}

}  // namespace

int ShowMessageDialog(const QString& caption, const QString& text, TMessageKind kind, const QString& first,
                      const QString& second, const QString& third) {
  const TButtonCaptions captions = CompactButtonCaptions(first, second, third);
  const bool hasIcon = kind >= mkError && kind <= mkQuestion;

  TFormN form(caption);
  form.setObjectName(QStringLiteral("MessageDialog"));
  if (hasIcon) {
    auto* image = new QLabel(&form);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(form.style()->standardIcon(IconOfKind(kind), nullptr, &form).pixmap(32, 32));
    image->setGeometry(8, 8, 32, 32);
  }
  QLabel* label = AddWrappedLabel(&form, QStringLiteral("Label1"), text, hasIcon ? 48 : 8, 8, 600);

  // The right margin is 8, and the box is at least 256 wide even for a short text.
  const int clientWidth = std::max(256, label->geometry().right() + 1 + 8);
  int rowTop = label->geometry().bottom() + 1 + 8;
  // With an icon the buttons start no higher than 48, which is its bottom edge at 40 plus a gap of
  // 8.
  if (hasIcon) rowTop = std::max(rowTop, 48);

  const std::array<QString, 3> texts{captions.First, captions.Second, captions.Third};
  std::array<QPushButton*, 3> buttons{};
  int buttonWidth = 75;
  int buttonHeight = 25;
  // All three buttons are created and the ones without a caption are hidden later, so the object
  // names exist in every case. The widest button sets the common width.
  for (int i = 0; i < 3; ++i) {
    auto* button = new QPushButton(texts[i], &form);
    button->setObjectName(QStringLiteral("Button%1").arg(i + 1));
    buttonWidth = std::max(buttonWidth, button->sizeHint().width());
    buttonHeight = std::max(buttonHeight, button->sizeHint().height());
    QObject::connect(button, &QPushButton::clicked, &form, [&form, i] {
      form.ResultWord = i + 1;
      form.accept();
    });
    buttons[i] = button;
  }
  // Starts from one centred button and moves left by half a button and half a gap for each further
  // one. With widths 256 and 75 that is 90 for one button, 49 for two and 8 for three.
  int left = (clientWidth - buttonWidth) / 2;
  for (int i = 1; i < 3; ++i)
    if (!texts[i].isEmpty()) left -= buttonWidth / 2 + 4;
  for (int i = 0; i < 3; ++i) {
    buttons[i]->setGeometry(left, rowTop, buttonWidth, buttonHeight);
    buttons[i]->setVisible(!texts[i].isEmpty());
    if (!texts[i].isEmpty()) left += buttonWidth + 8;
  }
  buttons[0]->setDefault(true);
  buttons[0]->setFocus();
  form.SetClientSize(clientWidth, rowTop + buttonHeight + 8);

  PlayMessageSound(kind);
  form.ShowModalCentred();
  return form.ResultWord;
}

int ShowError(const QString& caption, const QString& text) {
  return ShowMessageDialog(caption, text, mkError, QStringLiteral("OK"));
}

int ShowWarning(const QString& caption, const QString& text) {
  return ShowMessageDialog(caption, text, mkWarning, QStringLiteral("OK"));
}

int ShowInfo(const QString& caption, const QString& text) {
  return ShowMessageDialog(caption, text, mkInformation, QStringLiteral("OK"));
}

int ShowPlain(const QString& caption, const QString& text) {
  return ShowMessageDialog(caption, text, mkPlain, QStringLiteral("OK"));
}

// Only button 1 counts as yes, so closing the window gives the same answer as "Нет".
bool AskYesNo(const QString& caption, const QString& text) {
  return ShowMessageDialog(caption, text, mkQuestion, QStringLiteral("Да"), QStringLiteral("Нет")) == 1;
}
