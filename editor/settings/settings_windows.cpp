/*
 * Opens each settings window for the map it is given. Six windows are kept in members: OnDemand
 * makes one at its first use, and later calls load that same window again. The force and string
 * windows are built anew for each call.
 */
#include "settings/settings_windows.h"

#include "settings/frm_file_import.h"
#include "settings/frm_force_settings.h"
#include "settings/frm_player_settings.h"
#include "settings/frm_scenario_properties.h"
#include "settings/frm_string_table.h"
#include "settings/frm_tech_settings.h"
#include "settings/frm_unit_settings.h"
#include "settings/frm_upgrade_settings.h"

namespace quorvane {

SettingsWindows::SettingsWindows(Host& host, TriggerWindows& triggers)
    : host_(host), triggers_(triggers) {}

// Defined here and not in the header, because deleting the kept windows needs their complete
// types, which the header just forward-declares.
SettingsWindows::~SettingsWindows() = default;

void SettingsWindows::EditPlayers(MapHandle hMap) { OnDemand(players_, host_, *this).Load(hMap); }

void SettingsWindows::EditUnits(MapHandle hMap, int preSelect) {
  OnDemand(units_, host_).Load(hMap, preSelect);
}

void SettingsWindows::EditUpgrades(MapHandle hMap) { OnDemand(upgrades_, host_).Load(hMap); }

void SettingsWindows::EditTechs(MapHandle hMap) { OnDemand(techs_, host_).Load(hMap); }

void SettingsWindows::EditScenarioProperties(MapHandle hMap) {
  OnDemand(scenarioProperties_, host_).Load(hMap);
}

// The window is a temporary that dies at the end of this statement, so Load must not return before
// the user has finished.
void SettingsWindows::EditForces(MapHandle hMap) { frmForceSettings(host_).Load(hMap); }

void SettingsWindows::EditFiles(MapHandle hMap) { OnDemand(files_, host_).Load(hMap); }

void SettingsWindows::EditStrings(MapHandle hMap) {
  frmStringTable(host_, *this, triggers_).Load(hMap);
}

}  // namespace quorvane
