// The layouts of the sections that hold settings and restrictions. Most come twice: for the items
// of StarCraft, and for the longer lists of Brood War, which begin with those of StarCraft.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "quorvane/records.h"

namespace quorvane {

// These serve as template arguments below, as do the longer counts UpgradeCount, TechCount and
// WeaponCount, so one template describes both forms of a section.
inline constexpr int StarCraftWeaponCount = 100;
inline constexpr int StarCraftUpgradeCount = 46;
inline constexpr int StarCraftTechCount = 24;

// The order and width of the fields are the layout itself, so a field must not be moved or
// widened. The size checks after the blocks catch padding and changed counts, but not two fields
// of equal size that trade places.
struct ForceBlock {
  std::array<std::uint8_t, PlayableCount> PlayerForce;
  std::array<std::uint16_t, ForceCount> ForceName;
  std::array<std::uint8_t, ForceCount> ForceFlags;
};
static_assert(sizeof(ForceBlock) == 20);

// With 12 players and 228 unit types this is 12 + 1 + 12 rows of 228 bytes, which makes 5700.
// Single bytes need no alignment, so there is no padding.
struct UnitAvailabilityBlock {
  PerPlayer<std::uint8_t, UnitTypeCount> PlayerAvailable;
  std::array<std::uint8_t, UnitTypeCount> DefaultAvailable;
  PerPlayer<std::uint8_t, UnitTypeCount> UsesDefault;
};
static_assert(sizeof(UnitAvailabilityBlock) == 5700);

// Three tables with a row per player and two single rows make 38 rows of one byte per upgrade: 38
// * 46 = 1748 and 38 * 61 = 2318.
template <std::size_t Upgrades>
struct UpgradeLevelBlock {
  PerPlayer<std::uint8_t, Upgrades> PlayerMax;
  PerPlayer<std::uint8_t, Upgrades> PlayerStart;
  std::array<std::uint8_t, Upgrades> DefaultMax;
  std::array<std::uint8_t, Upgrades> DefaultStart;
  PerPlayer<std::uint8_t, Upgrades> UsesDefault;
};
static_assert(sizeof(UpgradeLevelBlock<StarCraftUpgradeCount>) == 1748);
static_assert(sizeof(UpgradeLevelBlock<UpgradeCount>) == 2318);

// The same 38 rows as for upgrades, though with both default rows after both player tables as
// well: 38 * 24 = 912 and 38 * 44 = 1672.
template <std::size_t Techs>
struct TechAvailabilityBlock {
  PerPlayer<std::uint8_t, Techs> PlayerAvailable;
  PerPlayer<std::uint8_t, Techs> PlayerResearched;
  std::array<std::uint8_t, Techs> DefaultAvailable;
  std::array<std::uint8_t, Techs> DefaultResearched;
  PerPlayer<std::uint8_t, Techs> UsesDefault;
};
static_assert(sizeof(TechAvailabilityBlock<StarCraftTechCount>) == 912);
static_assert(sizeof(TechAvailabilityBlock<TechCount>) == 1672);

// Only the last two arrays depend on the game. The unit arrays take 16 bytes per type, 3648 for
// 228 types, and each weapon adds 4: 100 weapons give 4048 and 130 give 4168. As 228 is a multiple
// of 4, HitPoints is aligned without padding.
template <std::size_t Weapons>
struct UnitSettingsBlock {
  std::array<std::uint8_t, UnitTypeCount> UseDefault;
  std::array<std::uint32_t, UnitTypeCount> HitPoints;
  std::array<std::uint16_t, UnitTypeCount> Shields;
  std::array<std::uint8_t, UnitTypeCount> Armor;
  std::array<std::uint16_t, UnitTypeCount> BuildTime;
  std::array<std::uint16_t, UnitTypeCount> MineralCost;
  std::array<std::uint16_t, UnitTypeCount> GasCost;
  std::array<std::uint16_t, UnitTypeCount> NameString;
  std::array<std::uint16_t, Weapons> Damage;
  std::array<std::uint16_t, Weapons> Bonus;
};
static_assert(sizeof(UnitSettingsBlock<StarCraftWeaponCount>) == 4048);
static_assert(sizeof(UnitSettingsBlock<WeaponCount>) == 4168);

// Six 16-bit arrays follow the flags, so 46 upgrades take 46 + 12 * 46 = 598 bytes, and 61 take 62
// + 12 * 61 = 794 with the padding byte.
template <std::size_t Upgrades>
struct UpgradeSettingsBlock {
  // An odd count is followed by a byte of padding, which is kept as it was read.
  std::array<std::uint8_t, Upgrades + Upgrades % 2> UseDefault;
  std::array<std::uint16_t, Upgrades> MineralCostBase;
  std::array<std::uint16_t, Upgrades> MineralCostFactor;
  std::array<std::uint16_t, Upgrades> GasCostBase;
  std::array<std::uint16_t, Upgrades> GasCostFactor;
  std::array<std::uint16_t, Upgrades> TimeCostBase;
  std::array<std::uint16_t, Upgrades> TimeCostFactor;
};
static_assert(sizeof(UpgradeSettingsBlock<StarCraftUpgradeCount>) == 598);
static_assert(sizeof(UpgradeSettingsBlock<UpgradeCount>) == 794);

// Both tech counts, 24 and 44, are even, so the 16-bit arrays follow the flags directly and need
// no padding member: 9 bytes per tech give 216 and 396.
template <std::size_t Techs>
struct TechSettingsBlock {
  std::array<std::uint8_t, Techs> UseDefault;
  std::array<std::uint16_t, Techs> MineralCost;
  std::array<std::uint16_t, Techs> GasCost;
  std::array<std::uint16_t, Techs> TimeCost;
  std::array<std::uint16_t, Techs> EnergyCost;
};
static_assert(sizeof(TechSettingsBlock<StarCraftTechCount>) == 216);
static_assert(sizeof(TechSettingsBlock<TechCount>) == 396);

// CopyShared copies the entries of the items that both games have, in either direction.

template <typename Entry, std::size_t From, std::size_t To>
void CopyShared(const std::array<Entry, From>& from, std::array<Entry, To>& to) {
  // The shorter array sets the limit. From 46 entries to 61, the last 15 of `to` keep what they
  // held, so the caller must have filled them; from 61 to 46, the last 15 of `from` are dropped.
  std::copy_n(from.begin(), std::min(From, To), to.begin());
}

// Rows are copied one by one because their lengths differ: in a single block copy from rows of 46
// to rows of 61, every player after the first would land in the wrong place.
template <std::size_t From, std::size_t To>
void CopySharedRows(const PerPlayer<std::uint8_t, From>& from, PerPlayer<std::uint8_t, To>& to) {
  for (int player = 0; player < PlayerCount; ++player) CopyShared(from[player], to[player]);
}

template <std::size_t From, std::size_t To>
void CopyShared(const UpgradeLevelBlock<From>& from, UpgradeLevelBlock<To>& to) {
  CopySharedRows(from.PlayerMax, to.PlayerMax);
  CopySharedRows(from.PlayerStart, to.PlayerStart);
  CopyShared(from.DefaultMax, to.DefaultMax);
  CopyShared(from.DefaultStart, to.DefaultStart);
  CopySharedRows(from.UsesDefault, to.UsesDefault);
}

template <std::size_t From, std::size_t To>
void CopyShared(const TechAvailabilityBlock<From>& from, TechAvailabilityBlock<To>& to) {
  CopySharedRows(from.PlayerAvailable, to.PlayerAvailable);
  CopySharedRows(from.PlayerResearched, to.PlayerResearched);
  CopyShared(from.DefaultAvailable, to.DefaultAvailable);
  CopyShared(from.DefaultResearched, to.DefaultResearched);
  CopySharedRows(from.UsesDefault, to.UsesDefault);
}

// Both forms list the same unit types, so those arrays are assigned whole, and only the weapon
// arrays need the shorter length.
template <std::size_t From, std::size_t To>
void CopyShared(const UnitSettingsBlock<From>& from, UnitSettingsBlock<To>& to) {
  to.UseDefault = from.UseDefault;
  to.HitPoints = from.HitPoints;
  to.Shields = from.Shields;
  to.Armor = from.Armor;
  to.BuildTime = from.BuildTime;
  to.MineralCost = from.MineralCost;
  to.GasCost = from.GasCost;
  to.NameString = from.NameString;
  CopyShared(from.Damage, to.Damage);
  CopyShared(from.Bonus, to.Bonus);
}

template <std::size_t From, std::size_t To>
void CopyShared(const UpgradeSettingsBlock<From>& from, UpgradeSettingsBlock<To>& to) {
  // Between 46 and 62 flags only the first 46 are copied, so the padding byte of the longer form
  // is neither read nor overwritten.
  CopyShared(from.UseDefault, to.UseDefault);
  CopyShared(from.MineralCostBase, to.MineralCostBase);
  CopyShared(from.MineralCostFactor, to.MineralCostFactor);
  CopyShared(from.GasCostBase, to.GasCostBase);
  CopyShared(from.GasCostFactor, to.GasCostFactor);
  CopyShared(from.TimeCostBase, to.TimeCostBase);
  CopyShared(from.TimeCostFactor, to.TimeCostFactor);
}

template <std::size_t From, std::size_t To>
void CopyShared(const TechSettingsBlock<From>& from, TechSettingsBlock<To>& to) {
  CopyShared(from.UseDefault, to.UseDefault);
  CopyShared(from.MineralCost, to.MineralCost);
  CopyShared(from.GasCost, to.GasCost);
  CopyShared(from.TimeCost, to.TimeCost);
  CopyShared(from.EnergyCost, to.EnergyCost);
}

}  // namespace quorvane
