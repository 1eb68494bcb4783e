// Where the program's open and save dialogs start: the folder the user last
// chose a file in during this run, else the user's documents folder (the home
// folder when there is none).  Never the program folder, which may be a
// hidden per-user data folder.
#pragma once

#include <QString>

// The folder a file dialog opens in.
QString DialogStartFolder();
// The start folder joined with a proposed file name ("Карта.png").
QString DialogStartPath(const QString& fileName);
// Remembers the folder of a file the user chose in a dialog (an empty path
// is ignored).
void RememberDialogFolder(const QString& chosenFile);
// Forgets the remembered folder (the next dialog starts in the documents).
void ForgetDialogFolder();
