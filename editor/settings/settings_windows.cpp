#include "settings/settings_windows.h"

#include "settings/frm_scenario_properties.h"

namespace quorvane {

SettingsWindows::SettingsWindows(Host& host) : host_(host) {}

SettingsWindows::~SettingsWindows() = default;

void SettingsWindows::EditScenarioProperties(MapHandle hMap) {
  OnDemand(scenarioProperties_, host_).Load(hMap);
}

}  // namespace quorvane
