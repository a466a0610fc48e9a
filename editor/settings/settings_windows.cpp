#include "settings/settings_windows.h"

#include "settings/frm_scenario_properties.h"

namespace quorvane {

SettingsWindows::SettingsWindows(Host& host, TriggerWindows& triggers)
    : host_(host), triggers_(triggers) {}

SettingsWindows::~SettingsWindows() = default;

void SettingsWindows::EditPlayers(MapHandle /*hMap*/) {}

void SettingsWindows::EditUnits(MapHandle /*hMap*/, int /*preSelect*/) {}

void SettingsWindows::EditUpgrades(MapHandle /*hMap*/) {}

void SettingsWindows::EditTechs(MapHandle /*hMap*/) {}

void SettingsWindows::EditScenarioProperties(MapHandle hMap) {
  OnDemand(scenarioProperties_, host_).Load(hMap);
}

void SettingsWindows::EditForces(MapHandle /*hMap*/) {}

void SettingsWindows::EditFiles(MapHandle /*hMap*/) {}

void SettingsWindows::EditStrings(MapHandle /*hMap*/) {}

}  // namespace quorvane
