// The window for the costs of a map's technologies.
#pragma once

#include "quorvane/engine.h"
#include "settings/cost_settings_dialog.h"

namespace quorvane {

class frmTechSettings
    : public CostSettingsDialog<TechSettingsRecord, GetTechSettings, SetTechSettings> {
 public:
  explicit frmTechSettings(Host& host);
};

}  // namespace quorvane
