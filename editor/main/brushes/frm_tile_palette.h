// The window that shows every tile of a tileset, one tile group to a row.
#pragma once

#include <QScrollBar>

#include "common/dialog.h"
#include "common/picture_box.h"
#include "main/workspace.h"

namespace quorvane {

class frmTilePalette : public Dialog {
 public:
  explicit frmTilePalette(Workspace& workspace);

  void Load(MapHandle hMap);
  // Hides the window if it shows that map's tiles.
  void MapClosed(MapHandle hMap);

  // Frames a tile, without scrolling to it.
  void SelectTile(int tile);
  void ScrollToTile(int tile);
  void ClearTile();

 protected:
  void wheelEvent(QWheelEvent* event) override;

 private:
  void SetScrollRange();
  void Draw();
  void Pick(const PointerEvent& event);

  Workspace& workspace_;
  MapHandle hMap_ = NoMap;
  int lastGroup_ = 0;
  int selectedTile_ = NoObject;

  PictureBox* picCells_ = new PictureBox("picCells", palette().window().color());
  QScrollBar* vsbPalette_ = Named<QScrollBar>("vsbPalette", Qt::Vertical);
};

}  // namespace quorvane
