// Choice of a folder or a file from a tree of the computer's folders.
#pragma once

#include <QString>

// Shows a 350 x 500 dialog with the tree "ShellTreeView" of the whole file
// system, opened at startFolder and with it selected; the tree and the button
// "Вверх" ("UpButton", to the folder that holds the selected one) lead above
// it.  On "OK" returns true with the chosen
// path and sets startFolder to the folder that holds it; otherwise false and
// both stay unchanged.  "OK" is enabled only while a folder (ChooseFolder) or a
// file (ChooseFile) is selected.  caption: empty for "Дерево папок или файлов";
// prompt: empty for "Выберите папку:" / "Выберите файл:".
// Controls: "Label1", "ShellTreeView", "UpButton", "OKButton", "CancelButton".
bool ChooseFolder(const QString& caption, const QString& prompt, QString& startFolder, QString& path);
bool ChooseFile(const QString& caption, const QString& prompt, QString& startFolder, QString& path);
