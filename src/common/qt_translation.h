// The toolkit's own texts (file and print dialogs, the colour chooser, the
// edit menus of text fields, buttons of standard boxes) in Russian.
//
// The interface is Russian whatever the system's language, so the toolkit's
// Russian translation "qtbase_ru" is loaded from the installed translations
// (Debian package qt6-translations-l10n) at start, not chosen by the locale.
#pragma once

#include <QString>

// The folder searched first for "qtbase_ru.qm": the toolkit's translations
// folder.
QString QtTranslationsFolder();

// Loads "qtbase_ru" and installs it on the running QCoreApplication (once;
// later calls return the first answer).  False when the file is missing or
// unreadable: the program then goes on with the toolkit's English texts.
bool InstallQtRussianTranslation();

// Takes the translation off again (the toolkit's English texts return); the
// next InstallQtRussianTranslation loads it anew.
void RemoveQtRussianTranslation();
