#include "dialogs/system_message.h"

#include <QMessageBox>

#include "dialogs/form_n.h"

void ShowSystemMessage(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, caption.isEmpty() ? ApplicationTitle() : caption, DisplayText(text),
                  QMessageBox::Ok);
  box.setObjectName(QStringLiteral("SystemMessage"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
