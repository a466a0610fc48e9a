// The numbers and records that cross the engine's boundary. Records have their file layout.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace quorvane {

static_assert(std::endian::native == std::endian::little, "records are copied from files whole");

using MapHandle = std::int32_t;
using StringId = std::int32_t;     // 0 for none.
using TileId = std::uint16_t;      // Tile group times 16 plus the index within the group.
using TerrainCode = std::int32_t;  // The tile group that names a terrain type.
using TilesetId = std::int32_t;
using PlayerSlot = std::int32_t;  // A player or group of players that a trigger runs for.

inline constexpr MapHandle NoMap = -1;

inline constexpr int TileSize = 32;  // In pixels.
inline constexpr int TilesPerGroup = 16;
inline constexpr int TilesetCount = 8;
inline constexpr TilesetId FirstBroodWarTileset = 5;
inline constexpr int MaxMapSide = 1024;  // In tiles.

inline constexpr int PlayerCount = 12;
inline constexpr int PlayableCount = 8;  // The players that have a colour and a force.
inline constexpr int PlayerSlotCount = 28;
inline constexpr int ForceCount = 4;
inline constexpr int SwitchCount = 256;
inline constexpr int MaxLocations = 255;
inline constexpr int AnywhereLocation = 63;

inline constexpr int UnitTypeCount = 228;
inline constexpr int WeaponCount = 130;
inline constexpr int UpgradeCount = 61;
inline constexpr int TechCount = 44;

inline constexpr int ConditionsPerTrigger = 16;
inline constexpr int ActionsPerTrigger = 64;

inline constexpr char ScenarioMember[] = "staredit\\scenario.chk";
inline constexpr char ListFileMember[] = "(listfile)";

// Results of DLLOpen.
enum OpenResult : std::int32_t { OpenSucceeded = 1, OpenOutOfMemory = -2, OpenNoGameData = -3 };

// Bits of a format code. GetMapVersion answers FormatStarCraft, FormatBroodWar or, for a map that
// needs the hybrid format, both.
enum MapFormat : std::int32_t {
  FormatStarCraft = 1,
  FormatBroodWar = 2,
  FormatHybrid = 4,
  FormatEditorSections = 8,
};

enum SelectMode : std::int32_t { SelectReplace = 0, SelectAdd = 1, SelectClear = 2 };

// What the value given to TerrainBrushBlock is: a TileId or a TerrainCode.
enum BlockMode : std::int32_t { BlockTile = 0, BlockTerrain = 1 };

// Colours of RenderSprite; 0 to 255 are player colours.
enum PaletteCode : std::int32_t { UnitsPalette = -2, TerrainPalette = -1 };

// Bits of the location hit test.
enum LocationHit : std::int32_t {
  HitNone = 0,
  HitLeft = 1,
  HitTop = 2,
  HitRight = 4,
  HitBottom = 8,
  HitInside = 16,
};

enum StringUsageKind : std::int32_t {
  UsageForceName,
  UsageMapDescription,
  UsageMapTitle,
  UsageBriefing,
  UsageBriefingObjectives,
  UsageUnitName,
  UsageDisplayText,
  UsageInGameObjectives,
  UsageLeaderboard,
  UsageWavName,
  UsageSwitchName,
  UsageLocationName,
  UsageNextScenario,
  UsageComment,
  StringUsageKindCount,
};

// One entry per player and item, player by player.
template <typename T, std::size_t Items>
using PerPlayer = std::array<std::array<T, Items>, PlayerCount>;

struct UnitRecord {
  std::uint32_t Serial;
  std::uint16_t X;
  std::uint16_t Y;
  std::uint16_t UnitType;
  std::uint16_t RelationFlags;
  std::uint16_t ValidProperties;
  std::uint16_t ValidData;
  std::uint8_t Owner;
  std::uint8_t HitPoints;  // This and the next two are percentages.
  std::uint8_t Shield;
  std::uint8_t Energy;
  std::uint32_t Resources;
  std::uint16_t Hangar;
  std::uint16_t StateFlags;
  std::uint32_t Unused;
  std::uint32_t LinkedSerial;

  bool operator==(const UnitRecord&) const = default;
};
static_assert(sizeof(UnitRecord) == 36);

// The bit of SpriteFlags that makes Number a sprite rather than a unit type.
inline constexpr std::uint16_t DrawAsSprite = 4096;

struct SpriteRecord {
  std::uint16_t Number;
  std::uint16_t X;
  std::uint16_t Y;
  std::uint8_t Owner;
  std::uint8_t Unused;
  std::uint16_t SpriteFlags;

  bool operator==(const SpriteRecord&) const = default;
};
static_assert(sizeof(SpriteRecord) == 10);

struct LocationRecord {
  std::int32_t Left;
  std::int32_t Top;
  std::int32_t Right;
  std::int32_t Bottom;
  std::uint16_t NameString;
  std::uint16_t ElevationFlags;  // A set bit leaves that elevation out.

  bool operator==(const LocationRecord&) const = default;
};
static_assert(sizeof(LocationRecord) == 20);

struct TriggerCondition {
  std::uint32_t Location;
  std::uint32_t Group;
  std::uint32_t Number;
  std::uint16_t UnitType;
  std::uint8_t Comparison;
  std::uint8_t Type;  // 0 for an unused entry.
  std::uint8_t Resource;
  std::uint8_t Flags;
  std::array<std::uint8_t, 2> Padding;

  bool operator==(const TriggerCondition&) const = default;
};
static_assert(sizeof(TriggerCondition) == 20);

struct TriggerAction {
  std::uint32_t Location;
  std::uint32_t String;
  std::uint32_t WavString;
  std::uint32_t Time;
  std::uint32_t Group;
  std::uint32_t Group2;
  std::uint16_t UnitType;
  std::uint8_t Type;  // 0 for an unused entry.
  std::uint8_t Modifier;
  std::uint8_t Flags;
  std::array<std::uint8_t, 3> Padding;

  bool operator==(const TriggerAction&) const = default;
};
static_assert(sizeof(TriggerAction) == 32);

// A trigger or a mission briefing.
struct TriggerRecord {
  std::array<TriggerCondition, ConditionsPerTrigger> Conditions;
  std::array<TriggerAction, ActionsPerTrigger> Actions;
  std::uint32_t ExecutionFlags;
  std::array<std::uint8_t, PlayerSlotCount> Players;

  bool operator==(const TriggerRecord&) const = default;
};
static_assert(sizeof(TriggerRecord) == 2400);

struct UnitSettingsRecord {
  std::uint8_t UseDefault;
  std::uint32_t HitPoints;  // In 256ths.
  std::uint16_t Shields;
  std::uint8_t Armor;
  std::uint16_t BuildTime;
  std::uint16_t MineralCost;
  std::uint16_t GasCost;
  std::uint16_t NameString;
  std::uint16_t Reserved1;
  std::uint16_t Reserved2;

  bool operator==(const UnitSettingsRecord&) const = default;
};
static_assert(sizeof(UnitSettingsRecord) == 24);

struct UpgradeSettingsRecord {
  std::uint8_t UseDefault;
  std::uint16_t TimeCostBase;
  std::uint16_t TimeCostFactor;
  std::uint16_t MineralCostBase;
  std::uint16_t MineralCostFactor;
  std::uint16_t GasCostBase;
  std::uint16_t GasCostFactor;

  bool operator==(const UpgradeSettingsRecord&) const = default;
};
static_assert(sizeof(UpgradeSettingsRecord) == 14);

struct TechSettingsRecord {
  std::uint8_t UseDefault;
  std::uint16_t MineralCost;
  std::uint16_t GasCost;
  std::uint16_t TimeCost;
  std::uint16_t EnergyCost;

  bool operator==(const TechSettingsRecord&) const = default;
};
static_assert(sizeof(TechSettingsRecord) == 10);

}  // namespace quorvane
