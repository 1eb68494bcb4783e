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

// Menu "Звезды..." and "Созвездия...": the editor, modal.  Each editor is
// created once for its parent window and shown again at the next opening,
// refilled from the lists but keeping the line (or constellation) selected
// last time; `redraw` is the one of the latest opening.
void ShowStarListEditor(std::function<void()> redraw, QWidget* parent);
void ShowConstellationEditor(std::function<void()> redraw, QWidget* parent);
// The editors kept for the next opening (null before the first one, or after
// their parent window was closed for good).
TStarListEditor* KeptStarListEditor();
TConstellationEditor* KeptConstellationEditor();
