/*
 * Builds a Scenario from the sections of a map file, or shows one message and answers nothing.
 * ReadScenario starts from an empty scenario, whose lists already carry their capacities, and
 * collects every reason to refuse before it stores any map data. The functions that fill the
 * scenario therefore rely on a valid size and on lists that fit, and report no failure of their
 * own. Sections that occur more than once are either laid over each other in file order or
 * represented by the last one, depending on the call used.
 */
#include "scenario/reader.h"

#include <array>
#include <string>
#include <vector>

#include "platform/installation.h"
#include "platform/message_box.h"
#include "scenario/string_section.h"

namespace quorvane {
namespace {

using NumberPair = std::array<std::uint16_t, 2>;

// Why the first list that is longer than its capacity cannot be read; empty when all fit.
std::string CapacityRefusal(const Sections& sections, const Scenario& scenario) {
  // Stays empty until the first list that is too long, and a later one does not replace it.
  std::string refusal;
  sections.ForEach([&](std::string_view name, ByteSpan data) {
    // The record type is deduced from the list, so the size of a section is divided by the size of
    // its own records.
    const auto check = [&]<typename Record>(std::string_view listName,
                                            const ObjectList<Record>& list,
                                            const std::string& things, const Limit& limit) {
      // Rounds down as RecordsIn does, so an incomplete record at the end does not count. A list
      // that exactly fills its capacity passes.
      const auto count = std::ssize(data) / static_cast<int>(sizeof(Record));
      if (name != listName || count <= list.Capacity() || !refusal.empty()) return;
      refusal =
          "This map contains more " + things + " than are allowed by Quorvane's " + limit.Name +
          " setting.\r\nPlease increase this setting in the options window and restart Quorvane.";
    };
    check("UNIT", scenario.Units, "units", UnitLimit);
    check("THG2", scenario.Sprites, "sprites", SpriteLimit);
    check("TRIG", scenario.Triggers, "triggers", TriggerLimit);
    check("MBRF", scenario.Briefings, "mission briefings", BriefingLimit);
  });
  return refusal;
}

// The order matters: without DIM the size is 0 x 0, which the last check would report as an
// invalid size instead of a missing one. A map that has both STRx and STR is accepted, and its
// texts come from STR.
std::string FormatRefusal(const Sections& sections, int width, int height) {
  if (sections.Last("STRx") && !sections.Last("STR ")) {
    return "This map's format is newer than Quorvane's.\r\nIt cannot be opened without losing its "
           "texts.";
  }
  if (!sections.Last("DIM ")) return "This map is damaged: it does not state its size.";
  if (!IsValidMapSize(width, height)) {
    return "This map's size of " + std::to_string(width) + " x " + std::to_string(height) +
           " tiles is not valid.\r\nEach side must be from 1 to " + std::to_string(MaxMapSide) +
           " tiles.";
  }
  return {};
}

// An absent section looks like an empty one here, so an overlay changes nothing and a list gets no
// records. Where the two must differ, as for UPRP, call Last itself.
ByteSpan DataOf(const Sections& sections, std::string_view name) {
  return sections.Last(name).value_or(ByteSpan());
}

// Needs a size that FormatRefusal has accepted, since it decides how much is allocated. Each grid
// gets its size before its section is laid over it, so surplus bytes are dropped.
void ReadTerrain(const Sections& sections, int width, int height, Scenario& scenario) {
  sections.Read("ERA ", scenario.Tileset);
  scenario.Tiles = TileGrid(width, height);
  sections.ReadAll("MTXM", scenario.Tiles.Cells());
  // Tiles that a short or absent MASK does not cover stay fully fogged.
  scenario.FogMask = Grid<std::uint8_t>(width, height, FullyFogged);
  OverlayAll(DataOf(sections, "MASK"), scenario.FogMask.Cells());
  // For a map of 128 x 128 tiles this is 65 * 129 * 8 = 67080 bytes.
  scenario.IsoGrid.resize(IsoGridBytes(width, height));
  OverlayAll(DataOf(sections, "ISOM"), std::span(scenario.IsoGrid));
  scenario.Doodads = RecordsIn<DoodadEntry>(DataOf(sections, "DD2 "));
}

// Replaces the list but keeps its capacity, which CapacityRefusal has already compared with the
// number of records.
template <typename Record>
void ReadList(ByteSpan data, ObjectList<Record>& list) {
  list = ObjectList<Record>(list.Capacity(), RecordsIn<Record>(data));
}

// Locations need no check of their capacity beforehand, because LocationList cuts off the surplus.
void ReadLists(const Sections& sections, Scenario& scenario) {
  ReadList(DataOf(sections, "UNIT"), scenario.Units);
  ReadList(DataOf(sections, "THG2"), scenario.Sprites);
  ReadList(DataOf(sections, "TRIG"), scenario.Triggers);
  ReadList(DataOf(sections, "MBRF"), scenario.Briefings);
  scenario.Locations = LocationList(RecordsIn<LocationRecord>(DataOf(sections, "MRGN")));
  scenario.Strings = ReadStringSection(DataOf(sections, "STR "));

  // A map without the section gets a new map's entries, since readers that check the sizes of
  // sections refuse an empty one.
  const auto properties = sections.Last("UPRP");
  scenario.UnitProperties = properties ? RecordsIn<UnitPropertiesEntry>(*properties)
                                       : std::vector<UnitPropertiesEntry>(NewUnitPropertiesCount);
  // Must follow the reading of UPRP, whose entry count sets the size. Entries that UPUS does not
  // cover stay 0.
  scenario.UnitPropertiesUsed.resize(scenario.UnitProperties.size());
  sections.ReadAll("UPUS", std::span(scenario.UnitPropertiesUsed));
}

void ReadBlocks(const Sections& sections, Scenario& scenario) {
  sections.Read("VCOD", scenario.VerifyCode);
  sections.Read("OWNR", scenario.Controllers);
  sections.Read("SIDE", scenario.Races);
  sections.Read("COLR", scenario.Colors);
  sections.Read("FORC", scenario.Forces);
  sections.Read("SWNM", scenario.SwitchNames);
  sections.Read("PUNI", scenario.UnitAvailability);
  sections.Read("UPGR", scenario.UpgradeLevels);
  sections.Read("PUPx", scenario.UpgradeLevelsX);
  sections.Read("PTEC", scenario.TechAvailability);
  sections.Read("PTEx", scenario.TechAvailabilityX);
  sections.Read("UNIS", scenario.UnitSettings);
  sections.Read("UNIx", scenario.UnitSettingsX);
  sections.Read("UPGS", scenario.UpgradeSettings);
  sections.Read("UPGx", scenario.UpgradeSettingsX);
  sections.Read("TECS", scenario.TechSettings);
  sections.Read("TECx", scenario.TechSettingsX);

  // The title comes first in SPRP. If the section is only two bytes long, the description stays 0.
  NumberPair properties{};
  sections.Read("SPRP", properties);
  scenario.TitleString = properties[0];
  scenario.DescriptionString = properties[1];

  // Unlike the blocks above, WAV counts only at its full size of 512 * 4 = 2048 bytes; at any
  // other size it is ignored, not laid over in part.
  sections.ForEach([&](std::string_view name, ByteSpan data) {
    if (name == "WAV " && data.size() == sizeof(scenario.SoundStrings)) {
      Overlay(data, scenario.SoundStrings);
    }
  });
}

}  // namespace

std::optional<Scenario> ReadScenario(const Sections& sections) {
  Scenario scenario = EmptyScenario();
  NumberPair size{};
  sections.Read("DIM ", size);

  // Checked before the format, so a map that fails both gets the message about the setting.
  std::string refusal = CapacityRefusal(sections, scenario);
  if (refusal.empty()) refusal = FormatRefusal(sections, size[0], size[1]);
  if (!refusal.empty()) {
    ShowError(refusal);
    return std::nullopt;
  }

  ReadTerrain(sections, size[0], size[1], scenario);
  ReadLists(sections, scenario);
  ReadBlocks(sections, scenario);
  return scenario;
}

}  // namespace quorvane
