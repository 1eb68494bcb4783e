/*
 * Builds a modal form from parallel lists, one row per field, and returns what was typed. ItemOr
 * lets each list be shorter than the number of rows, so a missing entry falls back to a default.
 * The rows are laid out in two passes: the first places labels and fields and finds the widest
 * label, the second gives the fields one common width. OK closes the form only when some field
 * holds text, and the answers are read after the form has closed.
 */
#include "dialogs/input_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "dialogs/edit_mask.h"
#include "dialogs/form_n.h"
#include "dialogs/system_message.h"

namespace {

template <typename T>
T ItemOr(const QList<T>& list, qsizetype i, const T& fallback = T()) {
  return i < list.size() ? list[i] : fallback;
}

}  // namespace

QStringList InputFields(const QString& caption, const QStringList& prompts, const QStringList& masks,
                        const QList<QChar>& passwordChars, const QStringList& defaults,
                        const QStringList& buttonCaptions, const QList<TFieldButtonHandler>& handlers) {
  // Handlers, password characters and button captions don't add rows: with 1 prompt, 3 masks and 5
  // handlers there are 3 rows, and the last two handlers are dropped.
  const qsizetype count = std::max<qsizetype>({1, prompts.size(), masks.size(), defaults.size()});
  bool anyHandler = false;
  for (qsizetype i = 0; i < count; ++i)
    if (ItemOr(handlers, i)) anyHandler = true;

  TFormN form(caption);
  form.setObjectName(QStringLiteral("InputFields"));

  std::vector<QLabel*> labels;
  std::vector<QLineEdit*> edits;
  std::vector<QPushButton*> sideButtons;
  int top = 8;
  int fieldWidth = 200;
  QWidget* previous = nullptr;
  for (qsizetype i = 0; i < count; ++i) {
    const QString prompt = ItemOr(prompts, i);
    const QString number = QString::number(i + 1);
    QLabel* label = AddWrappedLabel(&form, QStringLiteral("Form1Label") + number,
                                    prompt.isEmpty() ? QStringLiteral("Введите текст:") : prompt, 8, top, 700);
    fieldWidth = std::max(fieldWidth, label->width());
    labels.push_back(label);

    auto* edit = new QLineEdit(&form);
    edit->setObjectName(QStringLiteral("Form1MaskEdit") + number);
    const QChar password = ItemOr(passwordChars, i);
    if (!password.isNull()) edit->setEchoMode(QLineEdit::Password);
    // The mask goes in before the text, so that the default is fitted to it.
    edit->setInputMask(QtInputMask(ItemOr(masks, i)));
    edit->setText(DisplayText(ItemOr(defaults, i)));
    // bottom() is top + height - 1, hence the + 1. A label at 8 that is 16 high gives 8 + 16 + 8 =
    // 32, and the next row starts at 65.
    const int editTop = label->geometry().bottom() + 1 + 8;
    edit->move(8, editTop);
    edits.push_back(edit);
    if (previous != nullptr) QWidget::setTabOrder(previous, edit);
    previous = edit;

    auto* button = new QPushButton(ItemOr(buttonCaptions, i), &form);
    button->setObjectName(QStringLiteral("Form1Button") + number);
    const TFieldButtonHandler handler = ItemOr(handlers, i);
    button->setVisible(static_cast<bool>(handler));
    // The handler is captured by value because the local one ends with this pass of the loop.
    if (handler) QObject::connect(button, &QPushButton::clicked, edit, [handler, edit] { handler(*edit); });
    button->setFocusPolicy(Qt::NoFocus);
    button->move(0, editTop - 4);
    sideButtons.push_back(button);

    top = editTop + 33;
  }

  const int editHeight = edits.front()->sizeHint().height();
  int buttonHeight = 25;
  for (QPushButton* b : sideButtons) buttonHeight = std::max(buttonHeight, b->sizeHint().height());
  for (qsizetype i = 0; i < count; ++i) {
    edits[i]->resize(fieldWidth, editHeight);
    sideButtons[i]->setGeometry(fieldWidth + 16, sideButtons[i]->y(), 75, buttonHeight);
  }
  // 83 is the 75 of the side button plus a margin of 8: fields 200 wide give 299 with side buttons
  // and 216 without.
  const int clientWidth = fieldWidth + 16 + (anyHandler ? 83 : 0);

  auto* ok = new QPushButton(QStringLiteral("OK"), &form);
  ok->setObjectName(QStringLiteral("OKButton"));
  auto* cancel = new QPushButton(QStringLiteral("Отмена"), &form);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  const int rowTop = edits.back()->geometry().bottom() + 1 + 12;
  const int okWidth = std::max(75, ok->sizeHint().width());
  const int cancelWidth = std::max(75, cancel->sizeHint().width());
  ok->setGeometry(clientWidth / 2 - okWidth - 4, rowTop, okWidth, buttonHeight);
  cancel->setGeometry(clientWidth / 2 + 4, rowTop, cancelWidth, buttonHeight);
  ok->setDefault(true);
  QWidget::setTabOrder(previous, ok);
  QWidget::setTabOrder(ok, cancel);
  form.SetClientSize(clientWidth, rowTop + buttonHeight + 8);

  QObject::connect(ok, &QPushButton::clicked, &form, [&form, &edits] {
    // One filled field is enough; the others may come back as empty strings.
    const bool anyText =
        std::any_of(edits.begin(), edits.end(), [](QLineEdit* e) { return !e->text().trimmed().isEmpty(); });
    if (!anyText) {
      ShowSystemMessage(QString(), QStringLiteral("Пожалуйста, введите требуемые данные!"));
      return;
    }
    form.ResultBool = true;
    form.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.reject(); });

  edits.front()->setFocus();
  form.ShowModalCentred();

  QStringList result;
  if (form.ResultBool)
    for (QLineEdit* e : edits) result << e->text().trimmed();
  return result;
}
