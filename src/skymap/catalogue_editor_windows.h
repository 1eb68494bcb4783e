// The catalogue editors on the map's own lists: every change they write is
// read back into the map's state (the star table in memory mode 1) and the
// map redrawn at once through `redraw`.
#pragma once

#include <functional>

class QWidget;
class TStarListEditor;
class TConstellationEditor;

// Ready to show, on StarLines / StarFileName / ConstellationLines.
TStarListEditor* CreateMapStarListEditor(std::function<void()> redraw, QWidget* parent = nullptr);
// Ready to show, on ConstellationLines / ConstellationFileName.
TConstellationEditor* CreateMapConstellationEditor(std::function<void()> redraw, QWidget* parent = nullptr);

// Menu "Звезды..." and "Созвездия...": the editor, modal; freed when closed.
void ShowStarListEditor(std::function<void()> redraw, QWidget* parent);
void ShowConstellationEditor(std::function<void()> redraw, QWidget* parent);
