#include <optional>
#include <utility>

#include "archive/archive.h"
#include "document/map_class.h"
#include "game/defaults.h"
#include "platform/message_box.h"
#include "scenario/reader.h"

namespace quorvane {
namespace {

std::optional<Bytes> ReadScenarioMember(const char* path) {
  const auto archive = Archive::OpenToRead(path);
  if (archive && !archive->Has(ScenarioMember)) return std::nullopt;
  auto file = archive ? archive->Read(ScenarioMember) : std::nullopt;
  if (!file) ShowError(path, "MapOpen - Could not open file");
  return file;
}

void DeriveStarCraftBlocks(const Sections& sections, Scenario& scenario) {
  if (!sections.Last("UPGR")) CopyShared(scenario.UpgradeLevelsX, scenario.UpgradeLevels);
  if (!sections.Last("PTEC")) CopyShared(scenario.TechAvailabilityX, scenario.TechAvailability);
  if (!sections.Last("UNIS")) CopyShared(scenario.UnitSettingsX, scenario.UnitSettings);
  if (!sections.Last("UPGS")) CopyShared(scenario.UpgradeSettingsX, scenario.UpgradeSettings);
  if (!sections.Last("TECS")) CopyShared(scenario.TechSettingsX, scenario.TechSettings);
}

// The items that only Brood War has get the game's own values.
void DeriveBroodWarBlocks(const Sections& sections, Scenario& scenario) {
  if (!sections.Last("PUPx")) {
    DefaultUPGR(scenario, DefaultsKind::BroodWar);
    CopyShared(scenario.UpgradeLevels, scenario.UpgradeLevelsX);
  }
  if (!sections.Last("PTEx")) {
    DefaultPTEC(scenario, DefaultsKind::BroodWar);
    CopyShared(scenario.TechAvailability, scenario.TechAvailabilityX);
  }
  if (!sections.Last("UNIx")) {
    DefaultUNIS(scenario, DefaultsKind::BroodWar);
    DefaultWeapons(scenario, DefaultsKind::BroodWar);
    CopyShared(scenario.UnitSettings, scenario.UnitSettingsX);
  }
  if (!sections.Last("UPGx")) {
    DefaultUPGS(scenario, DefaultsKind::BroodWar);
    CopyShared(scenario.UpgradeSettings, scenario.UpgradeSettingsX);
  }
  if (!sections.Last("TECx")) {
    DefaultTECS(scenario, DefaultsKind::BroodWar);
    CopyShared(scenario.TechSettings, scenario.TechSettingsX);
  }
}

std::optional<Scenario> LoadScenario(const char* path) {
  const auto file = ReadScenarioMember(path);
  if (!file) return std::nullopt;
  const Sections sections(*file);
  auto scenario = ReadScenario(sections);
  if (!scenario) return std::nullopt;
  if (!sections.Last("COLR")) DefaultColors(*scenario);
  DeriveStarCraftBlocks(sections, *scenario);
  DeriveBroodWarBlocks(sections, *scenario);
  return scenario;
}

}  // namespace

bool MapClass::MapOpen(const char* path) {
  auto scenario = LoadScenario(path);
  if (!scenario) return false;
  scenario_ = std::move(*scenario);
  return TerainLoad();
}

}  // namespace quorvane
