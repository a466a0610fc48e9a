// The dialog for a location's name, edges and elevations.
#pragma once

#include "common/dialog.h"
#include "common/map_text_box.h"
#include "common/number_box.h"
#include "main/dialogs/flag_boxes.h"
#include "main/workspace.h"

namespace quorvane {

class frmLocationProperties : public Dialog {
 public:
  explicit frmLocationProperties(Workspace& workspace);

  // For a free slot it shows a message instead.
  void Load(MapHandle hMap, int locationID);

 private:
  void Store();

  MapHandle hMap_ = NoMap;
  int locationID_ = 0;
  LocationRecord location_{};

  MapTextBox* txtName_ = new MapTextBox("txtName", MapTextBox::SingleLine);
  NumberBox* numLeft_ = new NumberBox("numLeft", 0, LargestWord);
  NumberBox* numTop_ = new NumberBox("numTop", 0, LargestWord);
  NumberBox* numRight_ = new NumberBox("numRight", 0, LargestWord);
  NumberBox* numBottom_ = new NumberBox("numBottom", 0, LargestWord);
  FlagBoxes chkFlags_;
};

}  // namespace quorvane
