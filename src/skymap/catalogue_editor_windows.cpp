#include "skymap/catalogue_editor_windows.h"

#include <QPointer>

#include <memory>

#include "catalog_editors/constellation_editor.h"
#include "catalog_editors/star_list_editor.h"
#include "catalogs/star_table.h"
#include "skymap/skymap_state.h"

TStarListEditor* CreateMapStarListEditor(std::function<void()> redraw, QWidget* parent) {
  return CreateStarListEditor(StarLines, StarFileName, ConstellationLines,
                              [redraw = std::move(redraw)] {
                                if (MethodZw == 1) ParseStarTable(StarLines, StarTable, MethodZw);
                                if (redraw) redraw();
                              },
                              parent);
}

TConstellationEditor* CreateMapConstellationEditor(std::function<void()> redraw, QWidget* parent) {
  // The map parses the constellation lines at every redraw.
  return CreateConstellationEditor(ConstellationLines, ConstellationFileName, std::move(redraw), parent);
}

namespace {

QPointer<TStarListEditor> g_starEditor;
QPointer<TConstellationEditor> g_constellationEditor;
std::function<void()> g_starRedraw;
std::function<void()> g_constellationRedraw;

}  // namespace

void ShowStarListEditor(std::function<void()> redraw, QWidget* parent) {
  g_starRedraw = std::move(redraw);
  if (g_starEditor && g_starEditor->parentWidget() != parent) delete g_starEditor.data();
  if (!g_starEditor) {
    g_starEditor = CreateMapStarListEditor([] { if (g_starRedraw) g_starRedraw(); }, parent);
  } else {
    g_starEditor->Reopen();
  }
  g_starEditor->exec();
}

void ShowConstellationEditor(std::function<void()> redraw, QWidget* parent) {
  g_constellationRedraw = std::move(redraw);
  if (g_constellationEditor && g_constellationEditor->parentWidget() != parent) delete g_constellationEditor.data();
  if (!g_constellationEditor) {
    g_constellationEditor =
        CreateMapConstellationEditor([] { if (g_constellationRedraw) g_constellationRedraw(); }, parent);
  } else {
    g_constellationEditor->Reopen();
  }
  g_constellationEditor->exec();
}

TStarListEditor* KeptStarListEditor() { return g_starEditor.data(); }
TConstellationEditor* KeptConstellationEditor() { return g_constellationEditor.data(); }
