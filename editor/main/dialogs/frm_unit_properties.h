// The dialog for the fields of the selected units.
#pragma once

#include "main/dialogs/property_dialog.h"

namespace quorvane {

class frmUnitProperties : public PropertyDialog<UnitRecord> {
 public:
  explicit frmUnitProperties(Workspace& workspace);

  // Returns at once when no unit is selected.
  void Load(MapHandle hMap);

 private:
  QLayout* NumberRow();
  QLayout* FlagRow();
  void Apply(const UnitRecord& values, const UnitRecord& mask) override;

  Workspace& workspace_;
  MapHandle hMap_ = NoMap;
  NumberBox* numUnitType_ = Number("numUnitType", &UnitRecord::UnitType);
  QPushButton* cmdUnitSettings_ = Button("cmdUnitSettings", "Settings...");
};

}  // namespace quorvane
