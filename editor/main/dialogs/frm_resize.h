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
  void Apply();

  Workspace& workspace_;
  MapHandle hMap_ = NoMap;
  NumberBox* numWidth_ = new NumberBox("numWidth", 1, LargestWord);
  NumberBox* numHeight_ = new NumberBox("numHeight", 1, LargestWord);
  NumberBox* numNewWidth_ = new NumberBox("numNewWidth", 1, LargestWord);
  NumberBox* numNewHeight_ = new NumberBox("numNewHeight", 1, LargestWord);
  NumberBox* numDestX_ = new NumberBox("numDestX", -LargestWord, LargestWord);
  NumberBox* numDestY_ = new NumberBox("numDestY", -LargestWord, LargestWord);
};

}  // namespace quorvane
