// The window for a map's title and description.
#pragma once

#include "common/dialog.h"
#include "common/host.h"
#include "common/map_text_box.h"

namespace quorvane {

class frmScenarioProperties : public Dialog {
 public:
  explicit frmScenarioProperties(Host& host);

  void Load(MapHandle hMap);

 private:
  void Store();

  MapHandle hMap_ = NoMap;
  MapTextBox* txtName_ = new MapTextBox("txtName", MapTextBox::MultiLine);
  MapTextBox* txtDesc_ = new MapTextBox("txtDesc", MapTextBox::MultiLine);
};

}  // namespace quorvane
