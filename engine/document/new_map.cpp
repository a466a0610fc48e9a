/*
 * Builds a fresh scenario in memory and makes it the map's current one. MapNew checks the size,
 * and NewScenario starts from an empty scenario, sizes its grids and tables, and passes it through
 * the set-up helpers for players, locations and game defaults. Those helpers store numbers of
 * strings, so the string table has to be in place before they run. The ground is painted last,
 * once TerainLoad has succeeded for the new scenario.
 */
#include <string_view>
#include <vector>

#include "document/map_class.h"
#include "game/defaults.h"
#include "platform/installation.h"
#include "terrain/block_brush.h"

namespace quorvane {
namespace {

constexpr std::uint16_t TitleString = 1;
constexpr std::uint16_t DescriptionString = 2;
constexpr std::uint16_t AnywhereString = 3;
// Each force takes the next number from here on: force 0 has string 4, force 2 string 6. A further
// fixed string must therefore stay clear of the numbers that follow this one.
constexpr std::uint16_t FirstForceString = 4;

constexpr std::uint8_t HumanController = 6;
constexpr std::uint8_t NeutralRace = 4;
constexpr std::uint8_t InactiveRace = 7;
constexpr std::uint8_t AllForceFlags = 15;

// Answers the number to refer to the text by: none for an empty one.
std::uint16_t PutString(Scenario& scenario, std::uint16_t id, std::string_view text) {
  // The string is set even when the text is empty; only the reference to it becomes 0.
  scenario.Strings.Set(id, text);
  return text.empty() ? 0 : id;
}

void SetUpPlayers(Scenario& scenario) {
  std::fill_n(scenario.Controllers.begin(), PlayableCount, HumanController);
  std::fill(scenario.Races.begin() + PlayableCount, scenario.Races.end(), InactiveRace);
  // Comes after the fill, which covers the last entry too and would otherwise leave it inactive.
  scenario.Races.back() = NeutralRace;
  DefaultColors(scenario);
  for (int force = 0; force < ForceCount; ++force) {
    scenario.Forces.ForceName[force] = PutString(scenario, FirstForceString + force, "Force");
  }
  scenario.Forces.ForceFlags.fill(AllForceFlags);
}

void SetUpLocations(Scenario& scenario) {
  std::vector<LocationRecord> locations(StarCraftLocationCount);
  LocationRecord& anywhere = locations[AnywhereLocation];
  // The size in tiles is scaled by TileSize, because locations are measured in finer units than
  // tiles.
  anywhere.Right = scenario.Width() * TileSize;
  anywhere.Bottom = scenario.Height() * TileSize;
  anywhere.NameString = PutString(scenario, AnywhereString, "Anywhere");
  scenario.Locations = LocationList(std::move(locations));
}

void SetUpGameDefaults(Scenario& scenario) {
  DefaultPTEC(scenario, DefaultsKind::Both);
  DefaultPUNI(scenario);
  DefaultUPGR(scenario, DefaultsKind::Both);
  DefaultTECS(scenario, DefaultsKind::Both);
  DefaultUNIS(scenario, DefaultsKind::Both);
  DefaultWeapons(scenario, DefaultsKind::Both);
  DefaultUPGS(scenario, DefaultsKind::Both);
  DefaultVCOD(scenario);
  // Cleared, the expansion's blocks would make every unit one of no hit points that costs nothing.
  // So they are derived as for a map that lacks them. Its technology availability needs no file.
  if (!ReadBroodWarFlag()) {
    DeriveBroodWarBlocks(scenario, {.UpgradeLevels = true,
                                    .UnitSettings = true,
                                    .UpgradeSettings = true,
                                    .TechSettings = true});
  }
}

Scenario NewScenario(std::string_view name, std::string_view description, int width, int height,
                     TilesetId tileset) {
  Scenario scenario = EmptyScenario();
  scenario.Tileset = tileset;
  // The grids get their size before SetUpLocations asks the scenario for its width and height.
  scenario.Tiles = TileGrid(width, height);
  scenario.FogMask = Grid<std::uint8_t>(width, height, FullyFogged);
  scenario.IsoGrid.resize(IsoGridBytes(width, height));
  scenario.UnitProperties.resize(NewUnitPropertiesCount);
  scenario.UnitPropertiesUsed.resize(NewUnitPropertiesCount);
  scenario.Strings = StringTable(NewStringCount);
  scenario.TitleString = PutString(scenario, TitleString, name);
  scenario.DescriptionString = PutString(scenario, DescriptionString, description);
  SetUpPlayers(scenario);
  SetUpLocations(scenario);
  SetUpGameDefaults(scenario);
  return scenario;
}

}  // namespace

bool MapClass::MapNew(const char* name, const char* description, int width, int height,
                      TilesetId tileset, TerrainCode terrain, int clutter) {
  // A refused size returns before scenario_ is touched, so the current map stays as it was.
  if (!IsValidMapSize(width, height)) return false;
  // Assigned before TerainLoad, which is given no arguments, and before the fill, which works on
  // the tiles and tileset of scenario_.
  scenario_ = NewScenario(name, description, width, height, tileset);
  if (!TerainLoad()) return false;
  FillWithTerrain(scenario_.Tiles, {0, 0, width, height}, scenario_.Tileset,
                  static_cast<std::uint16_t>(terrain), clutter);
  return true;
}

}  // namespace quorvane
