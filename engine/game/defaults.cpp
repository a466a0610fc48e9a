/*
 * Fills a scenario's blocks with starting values, partly fixed ones and partly arrays copied out
 * of the game's data tables. FillFromTable picks the StarCraft and Brood War blocks, reads the
 * matching table for each and hands both to the caller's lambda, which sets the flags and copies
 * the arrays. An unreadable table reaches the lambda as empty bytes, so the fixed values are still
 * set. DeriveBroodWarBlocks builds on these functions: it fills a lacking block with defaults
 * first and lays the scenario's StarCraft values over them.
 */
#include "game/defaults.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "archive/archive.h"
#include "platform/installation.h"
#include "platform/message_box.h"
#include "scenario/raw_bytes.h"

namespace quorvane {
namespace {

constexpr char UnitsTable[] = "arr\\units.dat";
constexpr char WeaponsTable[] = "arr\\weapons.dat";
constexpr char UpgradesTable[] = "arr\\upgrades.dat";
constexpr char TechsTable[] = "arr\\techdata.dat";

// Where the arrays begin in the table of units.
constexpr std::size_t ShieldsOffset = 2700;
constexpr std::size_t HitPointsOffset = 3156;
constexpr std::size_t ArmorOffset = 8856;
constexpr std::size_t UnitCostsOffset = 14860;

// In the other tables that depends on the number of items: these are the bytes before, per item.
constexpr std::size_t BytesBeforeDamage = 28;
constexpr std::size_t BytesBeforeMaxLevel = 19;

// The highest value a byte can hold, so no level kept in a byte exceeds it.
constexpr std::uint8_t NoLevelLimit = 255;

// Opens the archive anew on each call. Each way to fail shows its own message and answers nothing,
// so callers need not report the failure again to explain it.
std::optional<Bytes> DataFileRead(const char* archiveName, const char* member) {
  const Path path = FindIgnoringCase(ReadInstallPath(), archiveName);
  const auto archive = Archive::OpenToRead(path);
  if (!archive) {
    ShowMessage({.Text = "Open archive failed!", .Title = path});
    return std::nullopt;
  }
  if (!archive->Has(member)) {
    ShowMessage({.Text = "Open file failed!", .Title = member});
    return std::nullopt;
  }
  auto table = archive->Read(member);
  if (!table) ShowMessage({.Text = "Reading file failed!", .Title = "DataFileRead"});
  return table;
}

// Copies arrays that follow one another in a table.
template <typename... Arrays>
void CopyArrays(ByteSpan table, std::size_t offset, Arrays&... arrays) {
  ((Overlay(From(table, offset), arrays), offset += sizeof(arrays)), ...);
}

template <std::size_t Items>
void FillRows(PerPlayer<std::uint8_t, Items>& rows, std::uint8_t value) {
  for (auto& row : rows) row.fill(value);
}

template <std::size_t Techs>
void FillTechAvailability(TechAvailabilityBlock<Techs>& block) {
  // The reset has to come first, as it would wipe the flags set below. What a player has for
  // itself stays zero, and the flags point to the default instead.
  block = {};
  block.DefaultAvailable.fill(1);
  FillRows(block.UsesDefault, 1);
}

// Calls `fill` with each block that is asked for, and with its game's copy of the table: no bytes
// when that cannot be read.
template <typename StarCraftBlock, typename BroodWarBlock, typename Fill>
void FillFromTable(const char* member, DefaultsKind kind, StarCraftBlock& starCraft,
                   BroodWarBlock& broodWar, Fill fill) {
  // With DefaultsKind::BroodWar the StarCraft block is not touched. DeriveBroodWarBlocks relies on
  // that, since it copies from that block afterwards.
  if (kind == DefaultsKind::Both) {
    fill(starCraft, DataFileRead(StarDatName, member).value_or(Bytes()));
  }
  // Without the expansion `fill` is not called here at all, so even the fixed values of the Brood
  // War block stay as they were.
  if (ReadBroodWarFlag()) fill(broodWar, DataFileRead(BrooDatName, member).value_or(Bytes()));
}

}  // namespace

void DefaultPTEC(Scenario& scenario, DefaultsKind kind) {
  if (kind == DefaultsKind::Both) FillTechAvailability(scenario.TechAvailability);
  // Needs no data table, so this block is filled whether or not the expansion is installed.
  FillTechAvailability(scenario.TechAvailabilityX);
}

void DefaultPUNI(Scenario& scenario) {
  UnitAvailabilityBlock& block = scenario.UnitAvailability;
  block = {};
  block.DefaultAvailable.fill(1);
  FillRows(block.UsesDefault, 1);
}

void DefaultUPGR(Scenario& scenario, DefaultsKind kind) {
  const auto fill = []<std::size_t Upgrades>(UpgradeLevelBlock<Upgrades>& block, ByteSpan table) {
    // This comes on top of the message from DataFileRead, and for the StarCraft table alone. The
    // fill goes on, so limits, starting levels and flags are set even without the table.
    if (table.empty() && Upgrades == StarCraftUpgradeCount) {
      ShowMessage({.Text = "Reading data file failed!", .Title = "DefaultUPGR"});
    }
    FillRows(block.PlayerMax, NoLevelLimit);
    FillRows(block.PlayerStart, 0);
    // The array's place grows with the table: with 10 upgrades it would begin at byte 19 * 10 =
    // 190. Upgrades must therefore match the table that was read, not just the block.
    CopyArrays(table, BytesBeforeMaxLevel * Upgrades, block.DefaultMax);
    block.DefaultStart.fill(0);
    FillRows(block.UsesDefault, 1);
  };
  FillFromTable(UpgradesTable, kind, scenario.UpgradeLevels, scenario.UpgradeLevelsX, fill);
}

void DefaultTECS(Scenario& scenario, DefaultsKind kind) {
  const auto fill = [](auto& block, ByteSpan table) {
    block.UseDefault.fill(1);
    CopyArrays(table, 0, block.MineralCost, block.GasCost, block.TimeCost, block.EnergyCost);
  };
  FillFromTable(TechsTable, kind, scenario.TechSettings, scenario.TechSettingsX, fill);
}

void DefaultUNIS(Scenario& scenario, DefaultsKind kind) {
  const auto fill = [](auto& block, ByteSpan table) {
    block.UseDefault.fill(1);
    // String number 0 stands for no name of the scenario's own.
    block.NameString.fill(0);
    CopyArrays(table, HitPointsOffset, block.HitPoints);
    CopyArrays(table, ShieldsOffset, block.Shields);
    CopyArrays(table, ArmorOffset, block.Armor);
    // The arguments must stand in the table's order, as each array starts where the one before it
    // ended. Were MineralCost 456 bytes long, GasCost would be read from 14860 + 456 = 15316.
    CopyArrays(table, UnitCostsOffset, block.MineralCost, block.GasCost, block.BuildTime);
  };
  FillFromTable(UnitsTable, kind, scenario.UnitSettings, scenario.UnitSettingsX, fill);
}

// Fills only the damage and bonus arrays of the unit settings. DefaultUNIS fills the rest of what
// these two functions set, so a complete block needs both calls.
void DefaultWeapons(Scenario& scenario, DefaultsKind kind) {
  const auto fill = [](auto& block, ByteSpan table) {
    // The block's own array gives the number of weapons, so one lambda suits both games. With 100
    // weapons, Damage would start at byte 2800 and Bonus right after it.
    CopyArrays(table, BytesBeforeDamage * block.Damage.size(), block.Damage, block.Bonus);
  };
  FillFromTable(WeaponsTable, kind, scenario.UnitSettings, scenario.UnitSettingsX, fill);
}

void DefaultUPGS(Scenario& scenario, DefaultsKind kind) {
  const auto fill = []<std::size_t Upgrades>(UpgradeSettingsBlock<Upgrades>& block,
                                             ByteSpan table) {
    // Counts the upgrades instead of filling the whole array, so an entry beyond them would keep
    // its value.
    std::fill_n(block.UseDefault.begin(), Upgrades, 1);
    CopyArrays(table, 0, block.MineralCostBase, block.MineralCostFactor, block.GasCostBase,
               block.GasCostFactor, block.TimeCostBase, block.TimeCostFactor);
  };
  FillFromTable(UpgradesTable, kind, scenario.UpgradeSettings, scenario.UpgradeSettingsX, fill);
}

void DefaultColors(Scenario& scenario) {
  // Player 0 gets colour 0, player 1 colour 1, and so on.
  std::iota(scenario.Colors.begin(), scenario.Colors.end(), 0);
}

// In each part the defaults go in before CopyShared. The other way round, they would overwrite the
// values just taken from the scenario's StarCraft block.
void DeriveBroodWarBlocks(Scenario& scenario, const BroodWarBlocks& lacking) {
  if (lacking.UpgradeLevels) {
    DefaultUPGR(scenario, DefaultsKind::BroodWar);
    CopyShared(scenario.UpgradeLevels, scenario.UpgradeLevelsX);
  }
  if (lacking.TechAvailability) {
    DefaultPTEC(scenario, DefaultsKind::BroodWar);
    CopyShared(scenario.TechAvailability, scenario.TechAvailabilityX);
  }
  if (lacking.UnitSettings) {
    DefaultUNIS(scenario, DefaultsKind::BroodWar);
    DefaultWeapons(scenario, DefaultsKind::BroodWar);
    CopyShared(scenario.UnitSettings, scenario.UnitSettingsX);
  }
  // Without the expansion's tables its own upgrades and technologies have no costs to give, and
  // costs of 0 would make them free: they are left to the game's values instead.
  const bool expansion = ReadBroodWarFlag();
  if (lacking.UpgradeSettings) {
    DefaultUPGS(scenario, DefaultsKind::BroodWar);
    CopyShared(scenario.UpgradeSettings, scenario.UpgradeSettingsX);
    auto& useDefault = scenario.UpgradeSettingsX.UseDefault;
    // Starts after the upgrades that both games share, so the flags that CopyShared brought over
    // are kept.
    if (!expansion)
      std::fill_n(useDefault.begin() + StarCraftUpgradeCount, UpgradeCount - StarCraftUpgradeCount,
                  1);
  }
  if (lacking.TechSettings) {
    DefaultTECS(scenario, DefaultsKind::BroodWar);
    CopyShared(scenario.TechSettings, scenario.TechSettingsX);
    auto& useDefault = scenario.TechSettingsX.UseDefault;
    if (!expansion) std::fill(useDefault.begin() + StarCraftTechCount, useDefault.end(), 1);
  }
}

}  // namespace quorvane
