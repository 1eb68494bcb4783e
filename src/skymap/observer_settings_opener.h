// "Настройки..." of the main window: the observer's settings window on the
// program-wide state, and what follows its "OK".
#pragma once

#include <functional>

class QWidget;

// Opens the settings window modally on the program-wide state.  On "OK" the
// state takes the new values, the star table is parsed or cleared by the
// memory mode, and `redraw` runs.  "Основные настройки..." reloads the
// theories through the status bar when its window closes with OK.
void ShowMapSettings(std::function<void()> redraw, QWidget* parent);

// The city list window on the program's city file, for pictures of it.
void ShowMapCityList(QWidget* parent);
// The ΔT window on the program's table, for pictures of it.
void ShowMapDeltaT(QWidget* parent);
