// The dialog for the fields of the selected sprites.
#pragma once

#include "main/dialogs/property_dialog.h"

namespace quorvane {

class frmSpriteProperties : public PropertyDialog<SpriteRecord> {
 public:
  explicit frmSpriteProperties(Workspace& workspace);

  // Returns at once when no sprite is selected.
  void Load(MapHandle hMap);

 private:
  void Apply(const SpriteRecord& values, const SpriteRecord& mask) override;

  Workspace& workspace_;
  MapHandle hMap_ = NoMap;
};

}  // namespace quorvane
