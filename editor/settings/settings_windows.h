// The scenario's settings windows, which the main window opens and which open one another.
#pragma once

#include <memory>

#include "common/host.h"

namespace quorvane {

class frmFileImport;
class frmPlayerSettings;
class frmScenarioProperties;
class frmTechSettings;
class frmUnitSettings;
class frmUpgradeSettings;
class TriggerWindows;

// Each function runs a modal window. None is created before its first use.
class SettingsWindows {
 public:
  SettingsWindows(Host& host, TriggerWindows& triggers);
  ~SettingsWindows();

  void EditPlayers(MapHandle hMap);
  // `preSelect` is the unit type to show first, or -1.
  void EditUnits(MapHandle hMap, int preSelect = -1);
  void EditUpgrades(MapHandle hMap);
  void EditTechs(MapHandle hMap);
  void EditScenarioProperties(MapHandle hMap);
  void EditForces(MapHandle hMap);
  void EditFiles(MapHandle hMap);
  void EditStrings(MapHandle hMap);

 private:
  Host& host_;
  TriggerWindows& triggers_;
  std::unique_ptr<frmPlayerSettings> players_;
  std::unique_ptr<frmUnitSettings> units_;
  std::unique_ptr<frmUpgradeSettings> upgrades_;
  std::unique_ptr<frmTechSettings> techs_;
  std::unique_ptr<frmScenarioProperties> scenarioProperties_;
  std::unique_ptr<frmFileImport> files_;
};

}  // namespace quorvane
