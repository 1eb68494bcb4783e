// The platform's own message box: no icon, one "OK" button.
#pragma once

#include <QString>

// caption: empty for the application title.  Modal; returns when closed.
// The box is a QMessageBox named "SystemMessage".
void ShowSystemMessage(const QString& caption, const QString& text);
