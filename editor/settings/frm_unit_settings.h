// The window for the strength, costs, name and weapons of a map's unit types.
#pragma once

#include <string>

#include "common/map_text_box.h"
#include "common/number_box.h"
#include "settings/item_settings_dialog.h"
#include "settings/weapon_frames.h"

namespace quorvane {

class frmUnitSettings : public ItemSettingsDialog {
 public:
  explicit frmUnitSettings(Host& host);

  // `preSelect` is the unit type to show first, or -1.
  void Load(MapHandle hMap, int preSelect = -1) { Run(hMap, preSelect); }

 private:
  // What the controls hold. The name is a text, and becomes a string only at the commit.
  struct Fields {
    UnitSettingsRecord Settings{};
    bool DefaultName = true;
    std::string Name;

    bool operator==(const Fields&) const = default;
  };

  void ShowItem(int unitType) override;
  void CommitItem(int unitType) override;
  void EnableFields(bool enabled) override;
  bool Copy() override;
  void Paste() override;

  void ShowUnitFields(const Fields& fields);
  Fields ReadUnitFields() const;
  void CommitUnit(int unitType, const Fields& fields);

  Fields unedited_;
  Fields copiedSettings_;
  QCheckBox* chkDefaultName_ = CheckBox("chkDefaultName", "Use Default");
  MapTextBox* txtName_ = new MapTextBox("txtName", MapTextBox::SingleLine);
  NumberBox* numHPByte_;
  NumberBox* numHitPoints_;
  NumberBox* numShields_;
  NumberBox* numArmor_;
  NumberBox* numTime_;
  NumberBox* numMinerals_;
  NumberBox* numGas_;
  WeaponFrames weapons_;
};

}  // namespace quorvane
