/*
 * Loads the scenario from an archive on the disk and makes it the map's current one. The bytes of
 * the scenario member are split into sections and read into a Scenario, and then the blocks whose
 * sections are absent are filled in from defaults or from their counterparts. MapOpen moves the
 * result into scenario_ only when all of this succeeded, so a scenario that cannot be loaded
 * leaves the old one in place.
 */
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "archive/archive.h"
#include "document/map_class.h"
#include "game/defaults.h"
#include "platform/message_box.h"
#include "scenario/reader.h"

namespace quorvane {
namespace {

std::optional<Bytes> ReadScenarioMember(const char* path) {
  // Listing and extracting the members, as the editor does next, read the same archive.
  const Archive* archive = Archive::OpenToReadShared(path);
  // Damage to the archive's tables can hide the scenario too. Either way, the user is told.
  if (archive && !archive->Has(ScenarioMember)) {
    // Closed before the message, which waits for the user, so that the file is not held open
    // meanwhile.
    Archive::CloseShared();
    ShowError(std::string(path) + "\r\nThis archive holds no scenario (" + ScenarioMember +
              "), so it is no map, or a damaged one.");
    return std::nullopt;
  }
  // Listing the members reads the scenario again.
  auto file = archive ? archive->ReadAndKeep(ScenarioMember) : std::nullopt;
  // Reached both when the archive did not open and when its scenario could not be read, so the two
  // share one message.
  if (!file) {
    Archive::CloseShared();
    ShowError(path, "MapOpen - Could not open file");
  }
  return file;
}

// Fills each plain block that the file lacks from its expansion counterpart. It runs before
// DeriveBroodWarBlocks, so what it copies is what was read and not something derived.
void DeriveStarCraftBlocks(const Sections& sections, Scenario& scenario) {
  if (!sections.Last("UPGR")) CopyShared(scenario.UpgradeLevelsX, scenario.UpgradeLevels);
  if (!sections.Last("PTEC")) CopyShared(scenario.TechAvailabilityX, scenario.TechAvailability);
  if (!sections.Last("UNIS")) CopyShared(scenario.UnitSettingsX, scenario.UnitSettings);
  if (!sections.Last("UPGS")) CopyShared(scenario.UpgradeSettingsX, scenario.UpgradeSettings);
  if (!sections.Last("TECS")) CopyShared(scenario.TechSettingsX, scenario.TechSettings);
}

std::optional<Scenario> LoadScenario(const char* path) {
  const auto file = ReadScenarioMember(path);
  if (!file) return std::nullopt;
  const Sections sections(*file);
  auto scenario = ReadScenario(sections);
  if (!scenario) return std::nullopt;
  if (!sections.Last("COLR")) DefaultColors(*scenario);
  DeriveStarCraftBlocks(sections, *scenario);
  DeriveBroodWarBlocks(*scenario, {.UpgradeLevels = !sections.Last("PUPx"),
                                   .TechAvailability = !sections.Last("PTEx"),
                                   .UnitSettings = !sections.Last("UNIx"),
                                   .UpgradeSettings = !sections.Last("UPGx"),
                                   .TechSettings = !sections.Last("TECx")});
  return scenario;
}

}  // namespace

bool MapClass::MapOpen(const char* path) {
  std::optional<Scenario> scenario;
  try {
    scenario = LoadScenario(path);
  } catch (const std::bad_alloc&) {
    // The scenario is still empty here, so the check below returns false as for any other failed
    // load.
    ShowError(std::string(path) + "\r\nThere is not enough memory to open this map.");
  }
  if (!scenario) return false;
  scenario_ = std::move(*scenario);
  return TerainLoad();
}

}  // namespace quorvane
