// The dialog that gives a map a new size and places the old terrain in it.
#pragma once

#include "common/dialog.h"
#include "common/number_box.h"
#include "main/workspace.h"

namespace quorvane {

class frmResize : public Dialog {
 public:
  explicit frmResize(Workspace& workspace);

  // With NoMap it shows sizes of zero and changes nothing.
  void Load(MapHandle hMap);

 private:
  static constexpr int Limit = 65535;

  void Apply();

  Workspace& workspace_;
  MapHandle hMap_ = NoMap;
  NumberBox* numWidth_ = new NumberBox("numWidth", 1, Limit);
  NumberBox* numHeight_ = new NumberBox("numHeight", 1, Limit);
  NumberBox* numNewWidth_ = new NumberBox("numNewWidth", 1, Limit);
  NumberBox* numNewHeight_ = new NumberBox("numNewHeight", 1, Limit);
  NumberBox* numDestX_ = new NumberBox("numDestX", -Limit, Limit);
  NumberBox* numDestY_ = new NumberBox("numDestY", -Limit, Limit);
};

}  // namespace quorvane
