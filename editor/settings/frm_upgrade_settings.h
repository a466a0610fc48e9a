// The window for the costs of a map's upgrades.
#pragma once

#include "quorvane/engine.h"
#include "settings/cost_settings_dialog.h"

namespace quorvane {

class frmUpgradeSettings
    : public CostSettingsDialog<UpgradeSettingsRecord, GetUpgradeSettings, SetUpgradeSettings> {
 public:
  explicit frmUpgradeSettings(Host& host);
};

}  // namespace quorvane
