#include "skymap/catalogue_editor_windows.h"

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

void ShowStarListEditor(std::function<void()> redraw, QWidget* parent) {
  std::unique_ptr<TStarListEditor> editor(CreateMapStarListEditor(std::move(redraw), parent));
  editor->exec();
}

void ShowConstellationEditor(std::function<void()> redraw, QWidget* parent) {
  std::unique_ptr<TConstellationEditor> editor(CreateMapConstellationEditor(std::move(redraw), parent));
  editor->exec();
}
