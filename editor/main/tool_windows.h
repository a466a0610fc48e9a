// The windows that keep their contents from one use to the next. Each is created on its first use.
#pragma once

#include <memory>

#include "main/brushes/frm_terrain_brush.h"
#include "main/brushes/frm_tile_palette.h"
#include "main/dialogs/frm_array.h"
#include "main/dialogs/frm_map_revealers.h"
#include "main/dialogs/frm_options.h"
#include "main/workspace.h"

namespace quorvane {

class ToolWindows {
 public:
  explicit ToolWindows(Workspace& workspace) : workspace_(workspace) {}

  frmTerrainBrush& Brushes() { return OnDemand(brushes_, workspace_); }
  frmTilePalette& TilePalette() { return OnDemand(tilePalette_, workspace_); }
  frmArray& Array() { return OnDemand(array_, workspace_); }
  frmMapRevealers& MapRevealers() { return OnDemand(mapRevealers_, workspace_); }
  frmOptions& Options() { return OnDemand(options_, workspace_); }

  // The next map may be given the same handle, so no window must go on using it.
  void MapClosed(MapHandle hMap) {
    if (brushes_) brushes_->MapClosed(hMap);
    if (tilePalette_) tilePalette_->MapClosed(hMap);
    if (array_) array_->MapClosed(hMap);
  }

 private:
  Workspace& workspace_;
  std::unique_ptr<frmTerrainBrush> brushes_;
  std::unique_ptr<frmTilePalette> tilePalette_;
  std::unique_ptr<frmArray> array_;
  std::unique_ptr<frmMapRevealers> mapRevealers_;
  std::unique_ptr<frmOptions> options_;
};

}  // namespace quorvane
