// The dialog in which the user describes a map to be created.
#pragma once

#include <QListWidget>
#include <QStackedWidget>

#include "common/dialog.h"
#include "common/map_text_box.h"
#include "common/number_box.h"
#include "main/workspace.h"

namespace quorvane {

// Holds the controls for a new map's properties from one use to the next, so that Load_New must
// reset them before it opens the dialog, and OK reads them through Request into one NewMapRequest.
class frmNewMap : public Dialog {
 public:
  explicit frmNewMap(Workspace& workspace);

  void Load_New();

 private:
  void FillLists();
  // The list that belongs to the current tileset; lstTilesets_ must have a current row.
  QListWidget& TerrainList() const;
  void ShowTerrainList();
  NewMapRequest Request() const;

  MapTextBox* txtName_ = new MapTextBox("txtName", MapTextBox::MultiLine);
  MapTextBox* txtDesc_ = new MapTextBox("txtDesc", MapTextBox::MultiLine);
  NumberBox* numWidth_ = new NumberBox("numWidth", 0, LargestWord);
  NumberBox* numHeight_ = new NumberBox("numHeight", 0, LargestWord);
  NumberBox* numClutter_ = new NumberBox("numClutter", 0, 100);
  QListWidget* lstTilesets_ = Named<QListWidget>("lstTilesets");
  QStackedWidget* terrainLists_ = new QStackedWidget;  // By tileset.
};

}  // namespace quorvane
