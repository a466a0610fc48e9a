/*
 * Writes parts of a scenario to settings files and lays such files over another scenario, through
 * one SettingsFormat for each kind. A file begins with a fixed part of joined blocks; the player
 * and unit kinds add the texts of their names. On the way out string numbers become references,
 * and on the way in the texts become strings of the receiving map. Misfit has to accept a file
 * before its Read is called, because the readers themselves report only names that found no free
 * string. Where a block exists for both StarCraft and Brood War, the file carries the latter and
 * the former is filled from it.
 */
#include "scenario/settings_files.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/message_box.h"
#include "scenario/raw_bytes.h"
#include "scenario/string_uses.h"

namespace quorvane {
namespace {

// String numbers mean nothing in another map. In a file the named entries are numbered from 1
// instead, and their texts follow the fixed part.
using Reference = std::uint16_t;
template <std::size_t Entries>
using Names = std::array<Reference, Entries>;

// The order of the arguments is the layout of the file, so a Split that reads it must name parts
// of the same sizes in the same order.
template <typename... Parts>
Bytes Join(const Parts&... parts) {
  Bytes file;
  (Append(file, BytesOf(parts)), ...);
  return file;
}

// Fills the parts and answers the rest of the file.
template <typename... Parts>
ByteSpan Split(ByteSpan file, Parts&... parts) {
  ((Overlay(file, parts), file = From(file, sizeof(parts))), ...);
  return file;
}

// Adds up the parts as Join lays them out, with no padding between them.
template <typename... Parts>
constexpr std::size_t SizeOf() {
  return (sizeof(Parts) + ...);
}

// Turns string numbers into references, and answers their texts.
Bytes ExportNames(std::span<std::uint16_t> names, const StringTable& strings) {
  // Works in place, so callers pass a copy of the scenario's names. Numbers 7, 0, 12 become 1, 0,
  // 2, followed by the texts of 7 and 12. Two entries that share a string get a reference and a
  // text each.
  Bytes texts;
  std::uint16_t counter = 0;
  for (std::uint16_t& name : names) {
    if (name == 0) continue;
    // Comes before the assignment below, which overwrites the string number. An empty text still
    // adds its zero byte, so references and names keep agreeing.
    AppendText(texts, strings.Text(name));
    name = ++counter;
  }
  return texts;
}

// Gives up the strings of the old names, which the scenario no longer holds, and answers the
// numbers of the new ones.
template <std::size_t Entries>
Names<Entries> ImportNames(const Names<Entries>& oldNames, Names<Entries> references,
                           ByteSpan texts, Scenario& scenario) {
  // Done before any text is added, so that the numbers given up can be taken again. The caller
  // must have cleared the old names from the scenario, or they would still count as used.
  EmptyUnusedStrings(scenario, std::vector<StringId>(oldNames.begin(), oldNames.end()));
  bool dropped = false;
  for (std::uint16_t& name : references) {
    // An entry without a name takes no text. The others take the next one in turn: past this test
    // the value of the reference does not matter, and Misfit has made sure that the order is
    // right.
    if (name == 0) continue;
    const std::string_view text = TextAt(texts, 0);
    // Steps over the zero byte too; after the last name nothing remains.
    texts = From(texts, text.size() + 1);
    // An empty text would leave its number free, for the next name to take as well.
    name = text.empty() ? 0 : scenario.Strings.StringAdd(text);
    // Only a text that found no free number counts as dropped, not one that was empty in the file.
    dropped |= name == 0 && !text.empty();
  }
  // One message, however many names were lost. Their entries are left with 0, no name.
  if (dropped)
    ShowError("Some names could not be stored, because the map has no free string left.");
  return references;
}

// Where the force names begin in a file of players: behind everything that WritePlayers joins
// before them. Misfit reads the references from here, so this sum must change along with that
// order.
constexpr std::size_t ForceNamesAt =
    SizeOf<decltype(Scenario::Controllers), decltype(Scenario::Races), decltype(Scenario::Colors),
           decltype(ForceBlock::PlayerForce), decltype(ForceBlock::ForceFlags)>();

// The forces are copied because ExportNames replaces their string numbers, which the scenario
// itself must keep.
Bytes WritePlayers(const Scenario& scenario) {
  ForceBlock forces = scenario.Forces;
  const Bytes texts = ExportNames(forces.ForceName, scenario.Strings);
  Bytes file = Join(scenario.Controllers, scenario.Races, scenario.Colors, forces.PlayerForce,
                    forces.ForceFlags, forces.ForceName);
  Append(file, texts);
  return file;
}

// The references go to a local array, so that ForceName still holds the map's own string numbers
// when they are taken out and cleared for ImportNames.
void ReadPlayers(ByteSpan file, Scenario& scenario) {
  ForceBlock& forces = scenario.Forces;
  Names<ForceCount> references{};
  const ByteSpan texts = Split(file, scenario.Controllers, scenario.Races, scenario.Colors,
                               forces.PlayerForce, forces.ForceFlags, references);
  const auto oldNames = std::exchange(forces.ForceName, {});
  forces.ForceName = ImportNames(oldNames, references, texts, scenario);
}

Bytes WriteRestrictions(const Scenario& scenario) {
  return Join(scenario.UnitAvailability, scenario.UpgradeLevelsX, scenario.TechAvailabilityX);
}

// The file has no separate StarCraft levels or technologies, so both blocks are brought into line
// here. Without that the scenario would hold two differing versions.
void ReadRestrictions(ByteSpan file, Scenario& scenario) {
  Split(file, scenario.UnitAvailability, scenario.UpgradeLevelsX, scenario.TechAvailabilityX);
  CopyShared(scenario.UpgradeLevelsX, scenario.UpgradeLevels);
  CopyShared(scenario.TechAvailabilityX, scenario.TechAvailability);
}

Bytes WriteUnits(const Scenario& scenario) {
  auto units = scenario.UnitSettingsX;
  const Bytes texts = ExportNames(units.NameString, scenario.Strings);
  Bytes file = Join(units);
  Append(file, texts);
  return file;
}

// Here the names lie inside the block that is read, so the old ones are saved before Split puts
// references in their place.
void ReadUnits(ByteSpan file, Scenario& scenario) {
  auto& units = scenario.UnitSettingsX;
  const auto oldNames = units.NameString;
  const ByteSpan texts = Split(file, units);
  // References are not string numbers of this map. Left in the block, they could make unrelated
  // strings with the same low numbers seem used while the old names are given up.
  const auto references = std::exchange(units.NameString, {});
  // This block also names strings, and would keep the old ones in use.
  scenario.UnitSettings.NameString = {};
  units.NameString = ImportNames(oldNames, references, texts, scenario);
  // Comes last, so that the StarCraft block is filled from names that are already string numbers
  // of this map.
  CopyShared(units, scenario.UnitSettings);
}

// A file that is one Brood War block.
template <auto BroodWarBlock, auto StarCraftBlock>
void ReadBlock(ByteSpan file, Scenario& scenario) {
  Split(file, scenario.*BroodWarBlock);
  CopyShared(scenario.*BroodWarBlock, scenario.*StarCraftBlock);
}

// The blocks are template arguments, so the lambda captures nothing and converts to the plain
// function pointer that SettingsFormat holds. Names is left out, which makes Misfit demand the
// exact size.
template <auto BroodWarBlock, auto StarCraftBlock>
constexpr SettingsFormat BlockFile(const char* kind, const char* extension, const char* about) {
  return {.Kind = kind,
          .Extension = extension,
          .About = about,
          .FixedSize = sizeof(std::declval<const Scenario&>().*BroodWarBlock),
          .Write = [](const Scenario& scenario) { return Join(scenario.*BroodWarBlock); },
          .Read = ReadBlock<BroodWarBlock, StarCraftBlock>};
}

// "no names", "1 name", "2 names".
std::string NamesCounted(std::size_t count) {
  return (count == 0 ? "no" : std::to_string(count)) + (count == 1 ? " name" : " names");
}

}  // namespace

// A file with names is told from the other kinds by its references and names agreeing, as they do
// in every file that is written.
std::string Misfit(const SettingsFormat& format, ByteSpan file) {
  const std::string size = std::to_string(format.FixedSize);
  if (!format.Names) {
    return file.size() == format.FixedSize ? "" : "Such a file is always " + size + " bytes long.";
  }
  // Must precede the loop: ValueAt reads missing bytes as zeros, so a file cut short would seem to
  // have unnamed entries.
  if (file.size() < format.FixedSize) return "Such a file is at least " + size + " bytes long.";

  const NameReferences& names = *format.Names;
  std::size_t numbered = 0;
  bool inOrder = true;
  for (std::size_t entry = 0; entry < names.Count; ++entry) {
    const auto reference = ValueAt<Reference>(file, names.Offset + entry * sizeof(Reference));
    // Unnamed entries are skipped: 1, 0, 2 is in order, while 1, 3 is not, as the second named
    // entry must be 2. Counting goes on after a mismatch.
    if (reference != 0) inOrder &= reference == ++numbered;
  }
  const std::string_view texts = AsText(From(file, format.FixedSize));
  const bool ended = texts.empty() || texts.back() == '\0';
  // A last name without its zero byte counts as well: two names with a zero byte only between them
  // give 1 + 1 = 2.
  const std::size_t found = std::ranges::count(texts, '\0') + (ended ? 0 : 1);
  // The first fault wins. Counts are compared only when the numbering is in order, and a missing
  // last zero is reported only when the counts agree.
  const std::string fault = !inOrder            ? "This file numbers them out of order."
                            : found != numbered ? "This file numbers " + NamesCounted(numbered) +
                                                      " but holds " + NamesCounted(found) + "."
                            : !ended ? "In this file the last name lacks its zero byte."
                                     : "";
  if (fault.empty()) return fault;
  return "The first " + size + " bytes of such a file number the named " + names.Entries +
         " 1, 2, 3 and so on, and are followed by as many names, each ended by a zero byte. " +
         fault;
}

// The fixed part of a file of players holds the fields of the forces, in an order of its own.
const SettingsFormat PlayerSettingFile = {
    .Kind = "a player settings file",
    .Extension = "qvp",
    .About =
        "A player settings file holds the players and forces of a map, and is made with "
        "File > Save Settings... on the Properties tab of Player Settings.",
    .FixedSize = SizeOf<decltype(Scenario::Controllers), decltype(Scenario::Races),
                        decltype(Scenario::Colors), ForceBlock>(),
    .Names = NameReferences{.Entries = "forces", .Offset = ForceNamesAt, .Count = ForceCount},
    .Write = WritePlayers,
    .Read = ReadPlayers};
// Has no Names, so a file must have exactly the size of the three blocks.
const SettingsFormat RestrictionSettingFile = {
    .Kind = "a restriction settings file",
    .Extension = "qvr",
    .About =
        "A restriction settings file holds the units, upgrades and technologies that the "
        "players may have, and is made with File > Save Settings... on the Units, Upgrades "
        "or Technologies tab of Player Settings.",
    .FixedSize = SizeOf<UnitAvailabilityBlock, decltype(Scenario::UpgradeLevelsX),
                        decltype(Scenario::TechAvailabilityX)>(),
    .Write = WriteRestrictions,
    .Read = ReadRestrictions};
// The block stands at the start of the file, so the offset of the names within it is also their
// offset in the file.
const SettingsFormat UnitSettingFile = {
    .Kind = "a unit settings file",
    .Extension = "qvu",
    .About =
        "A unit settings file holds the settings and names of the units and the damage of "
        "their weapons, and is made with File > Save Settings... in Unit Settings.",
    .FixedSize = sizeof(Scenario::UnitSettingsX),
    .Names = NameReferences{.Entries = "units",
                            .Offset = offsetof(decltype(Scenario::UnitSettingsX), NameString),
                            .Count = UnitTypeCount},
    .Write = WriteUnits,
    .Read = ReadUnits};
// The Brood War block is named first: it is the one written and measured, while the second only
// receives what both share.
const SettingsFormat UpgradeSettingFile =
    BlockFile<&Scenario::UpgradeSettingsX, &Scenario::UpgradeSettings>(
        "an upgrade settings file", "qvg",
        "An upgrade settings file holds the costs and research times of the upgrades, and is made "
        "with File > Save Settings... in Upgrade Settings.");
const SettingsFormat TechSettingFile = BlockFile<&Scenario::TechSettingsX, &Scenario::TechSettings>(
    "a tech settings file", "qva",
    "A tech settings file holds the costs, research times and energy of the technologies, and "
    "is made with File > Save Settings... in Tech Settings.");

}  // namespace quorvane
