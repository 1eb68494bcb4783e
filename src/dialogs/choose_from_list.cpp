#include "dialogs/choose_from_list.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "dialogs/form_n.h"
#include "dialogs/system_message.h"

int ChooseFromList(const QString& caption, const QString& prompt, const QStringList& items, QString& chosenText) {
  TFormN form(caption.isEmpty() ? ApplicationTitle() + QStringLiteral(": Выбор элемента из списка") : caption);
  form.setObjectName(QStringLiteral("ChooseFromList"));
  QLabel* label = AddWrappedLabel(&form, QStringLiteral("Label1"),
                                  prompt.isEmpty() ? QStringLiteral("Выберите элемент из списка:") : prompt, 8, 8,
                                  600);
  const int width = std::max(256, label->width());
  const int clientWidth = width + 16;

  auto* combo = new QComboBox(&form);
  combo->setObjectName(QStringLiteral("ComboBox"));
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setMaxVisibleItems(20);
  combo->addItems(items);
  combo->setCurrentIndex(-1);
  combo->clearEditText();
  const int comboTop = label->geometry().bottom() + 1 + 8;
  combo->setGeometry(8, comboTop, width, combo->sizeHint().height());

  auto* ok = new QPushButton(QStringLiteral("OK"), &form);
  ok->setObjectName(QStringLiteral("OKButton"));
  auto* cancel = new QPushButton(QStringLiteral("Отмена"), &form);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  const int buttonHeight = std::max({25, ok->sizeHint().height(), cancel->sizeHint().height()});
  const int okWidth = std::max(75, ok->sizeHint().width());
  const int rowTop = combo->geometry().bottom() + 1 + 8;
  ok->setGeometry(clientWidth / 2 - okWidth - 4, rowTop, okWidth, buttonHeight);
  cancel->setGeometry(clientWidth / 2 + 4, rowTop, std::max(75, cancel->sizeHint().width()), buttonHeight);
  ok->setDefault(true);
  form.SetClientSize(clientWidth, rowTop + buttonHeight + 8);

  QObject::connect(ok, &QPushButton::clicked, &form, [&form, combo] {
    if (combo->currentText().isEmpty()) {
      ShowSystemMessage(QString(), QStringLiteral("Пожалуйста, выберите значение!"));
      return;
    }
    form.ResultBool = true;
    form.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.reject(); });

  combo->setFocus();
  form.ShowModalCentred();

  if (!form.ResultBool) {
    chosenText.clear();
    return -1;
  }
  chosenText = combo->currentText();
  // The selection of an editable list follows the last item picked even after
  // the text was edited; the index must name the text that is returned.
  int index = combo->currentIndex();
  if (index < 0 || combo->itemText(index) != chosenText) index = combo->findText(chosenText, Qt::MatchExactly);
  return index;
}

QString ChooseFromListText(const QString& caption, const QString& prompt, const QStringList& items) {
  QString text;
  const int index = ChooseFromList(caption, prompt, items, text);
  return index >= 0 && index < items.size() ? items[index] : QString();
}
