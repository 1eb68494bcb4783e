#include "dialogs/text_message_dialogs.h"

#include <QMessageBox>

#include "common/text_messages.h"
#include "dialogs/form_n.h"
#include "dialogs/message_dialog.h"

void InstallTextMessageDialogs() {
  SetTextMessageHandler([](TTextMessageKind kind, const QString& caption, const QString& text) {
    if (kind == TTextMessageKind::Error) {
      ShowError(caption, text);
      return;
    }
    QMessageBox box(QMessageBox::Critical, caption.isEmpty() ? ApplicationTitle() : caption, DisplayText(text),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ConversionMessage"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
  });
}
