// Choice of one item from a list (an editable drop-down list).
#pragma once

#include <QString>
#include <QStringList>

// Returns the index of the chosen item and puts its text into chosenText; on
// "Отмена" or close returns -1 with an empty text.  A typed text that is not an
// item returns -1 with that text.  caption: empty for "<title>: Выбор элемента
// из списка"; prompt: empty for "Выберите элемент из списка:".  "OK" with an
// empty text shows "Пожалуйста, выберите значение!" and keeps the dialog open.
// Controls: "Label1", "ComboBox", "OKButton", "CancelButton".
int ChooseFromList(const QString& caption, const QString& prompt, const QStringList& items, QString& chosenText);

// The item at the chosen index, or an empty text when nothing in the list was
// chosen.
QString ChooseFromListText(const QString& caption, const QString& prompt, const QStringList& items);
