// The values that a scenario's settings and restrictions start with, most of them from the game's
// data tables. A table that cannot be read is reported, and its arrays stay as they were.
#pragma once

#include "scenario/scenario.h"

namespace quorvane {

// Whose blocks to fill. Those that come from the tables of Brood War need it to be installed.
enum class DefaultsKind { BroodWar, Both };

void DefaultPTEC(Scenario& scenario, DefaultsKind kind);
void DefaultPUNI(Scenario& scenario);
void DefaultUPGR(Scenario& scenario, DefaultsKind kind);
void DefaultTECS(Scenario& scenario, DefaultsKind kind);
void DefaultUNIS(Scenario& scenario, DefaultsKind kind);
void DefaultWeapons(Scenario& scenario, DefaultsKind kind);
void DefaultUPGS(Scenario& scenario, DefaultsKind kind);
void DefaultVCOD(Scenario& scenario);

// Gives each player the colour of its own number.
void DefaultColors(Scenario& scenario);

// The blocks of Brood War that a scenario lacks.
struct BroodWarBlocks {
  bool UpgradeLevels = false;
  bool TechAvailability = false;
  bool UnitSettings = false;
  bool UpgradeSettings = false;
  bool TechSettings = false;
};

// Fills the blocks that are lacking from their StarCraft blocks, and the items that only Brood War
// has with the game's values. Without the expansion installed, its own upgrades and technologies
// are marked to use the game's values, and their other fields stay as they were.
void DeriveBroodWarBlocks(Scenario& scenario, const BroodWarBlocks& lacking);

}  // namespace quorvane
