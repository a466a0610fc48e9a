// Everything that a scenario file holds, as plain data in the layouts of its sections.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/files.h"
#include "quorvane/records.h"
#include "scenario/blocks.h"
#include "scenario/grid.h"
#include "scenario/object_list.h"
#include "scenario/string_table.h"

namespace quorvane {

inline constexpr std::uint8_t FullyFogged = 255;
inline constexpr std::uint8_t UnusedController = 0;
inline constexpr int StarCraftLocationCount = 64;
inline constexpr int SoundCount = 512;

// Entries that are kept but never interpreted.
using DoodadEntry = std::array<std::uint8_t, 8>;
using UnitPropertiesEntry = std::array<std::uint8_t, 20>;
using VerificationBlock = std::array<std::uint32_t, 260>;

// Triggers that create units with properties name these entries by number.
inline constexpr int NewUnitPropertiesCount = 64;

constexpr bool IsValidMapSize(int width, int height) {
  return width >= 1 && width <= MaxMapSide && height >= 1 && height <= MaxMapSide;
}

constexpr bool IsIndex(int index, int count) { return index >= 0 && index < count; }

// The size of ISOM, which is kept but never interpreted.
constexpr std::size_t IsoGridBytes(int width, int height) {
  return static_cast<std::size_t>(width / 2 + 1) * (height + 1) * 8;
}

// The sections that tell the format are not here: the writer derives them.
struct Scenario {
  int Width() const { return Tiles.Width(); }
  int Height() const { return Tiles.Height(); }

  std::uint16_t Tileset = 0;   // ERA
  TileGrid Tiles;              // MTXM, and DIM by its size
  Grid<std::uint8_t> FogMask;  // MASK
  Bytes IsoGrid;               // ISOM

  ObjectList<UnitRecord> Units;          // UNIT
  ObjectList<SpriteRecord> Sprites;      // THG2
  ObjectList<LocationRecord> Locations;  // MRGN
  ObjectList<TriggerRecord> Triggers;    // TRIG
  ObjectList<TriggerRecord> Briefings;   // MBRF
  StringTable Strings;                   // STR

  std::vector<DoodadEntry> Doodads;                 // DD2
  std::vector<UnitPropertiesEntry> UnitProperties;  // UPRP
  Bytes UnitPropertiesUsed;                         // UPUS: a byte for each entry of UPRP
  VerificationBlock VerifyCode{};                   // VCOD

  std::array<std::uint8_t, PlayerCount> Controllers{};   // OWNR
  std::array<std::uint8_t, PlayerCount> Races{};         // SIDE
  std::array<std::uint8_t, PlayableCount> Colors{};      // COLR
  ForceBlock Forces{};                                   // FORC
  std::uint16_t TitleString = 0;                         // SPRP
  std::uint16_t DescriptionString = 0;                   // SPRP
  std::array<std::uint32_t, SwitchCount> SwitchNames{};  // SWNM
  std::array<std::uint32_t, SoundCount> SoundStrings{};  // WAV

  UnitAvailabilityBlock UnitAvailability{};                       // PUNI
  UpgradeLevelBlock<StarCraftUpgradeCount> UpgradeLevels{};       // UPGR
  UpgradeLevelBlock<UpgradeCount> UpgradeLevelsX{};               // PUPx
  TechAvailabilityBlock<StarCraftTechCount> TechAvailability{};   // PTEC
  TechAvailabilityBlock<TechCount> TechAvailabilityX{};           // PTEx
  UnitSettingsBlock<StarCraftWeaponCount> UnitSettings{};         // UNIS
  UnitSettingsBlock<WeaponCount> UnitSettingsX{};                 // UNIx
  UpgradeSettingsBlock<StarCraftUpgradeCount> UpgradeSettings{};  // UPGS
  UpgradeSettingsBlock<UpgradeCount> UpgradeSettingsX{};          // UPGx
  TechSettingsBlock<StarCraftTechCount> TechSettings{};           // TECS
  TechSettingsBlock<TechCount> TechSettingsX{};                   // TECx
};

// A scenario with nothing in it, whose lists have the capacities that the registry gives now.
Scenario EmptyScenario();

// A list of at most MaxLocations of these records, in which those without a name are free.
ObjectList<LocationRecord> LocationList(std::vector<LocationRecord> records);

}  // namespace quorvane
