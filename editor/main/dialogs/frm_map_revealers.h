// The dialog that covers a map with map revealers.
#pragma once

#include <array>

#include "common/dialog.h"
#include "main/workspace.h"

namespace quorvane {

class frmMapRevealers : public Dialog {
 public:
  explicit frmMapRevealers(Workspace& workspace);

  void Load(MapHandle hMap);

 protected:
  void CloseBoxPressed() override;

 private:
  void CheckPlayers(bool checked);
  void SumUpPlayers();
  void PlaceRevealers();

  MapHandle hMap_ = NoMap;
  QCheckBox* chkAll_ = CheckBox("chkAll", "All Players");
  std::array<QCheckBox*, PlayableCount> chkPlayer_{};
};

}  // namespace quorvane
