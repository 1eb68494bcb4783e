// The multi-field input dialog: one prompt, one (optionally masked) text field
// and one optional side button per field.
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;

// A side button's action; it receives the field beside it (its window() is the
// dialog) and may change its text.
using TFieldButtonHandler = std::function<void(QLineEdit& field)>;

// Shows the dialog and returns every field's trimmed text in field order, or an
// empty list when cancelled.  The number of fields is the length of the longest
// of prompts, masks and defaults (at least one).  passwordChars: a non-null
// character hides field i's text.  masks use the classic edit-mask notation
// (edit_mask.h).  A side button is shown only where handler i is set.
// Controls: "Form1Label<i>", "Form1MaskEdit<i>", "Form1Button<i>" (i from 1),
// "OKButton", "CancelButton".  "OK" with every field empty shows
// "Пожалуйста, введите требуемые данные!" and keeps the dialog open.
QStringList InputFields(const QString& caption, const QStringList& prompts, const QStringList& masks = {},
                        const QList<QChar>& passwordChars = {}, const QStringList& defaults = {},
                        const QStringList& buttonCaptions = {}, const QList<TFieldButtonHandler>& handlers = {});
