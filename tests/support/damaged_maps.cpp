#include "support/damaged_maps.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "support/archives.h"
#include "support/engine_test.h"

namespace quorvane {
namespace {

constexpr std::size_t HeaderSize = 8;

struct Section {
  std::string Name;
  std::string Data;
  std::optional<std::uint32_t> ClaimedSize;
};

// The sections whose fields are used as sizes, positions and indexes get most of the blows.
constexpr std::array Telling = {"UNIT", "THG2", "MRGN", "STR ", "TRIG", "MBRF", "MTXM",
                                "FORC", "OWNR", "SIDE", "COLR", "SPRP", "SWNM", "UNIx"};

std::vector<Section> Split(std::string_view file) {
  std::vector<Section> sections;
  while (file.size() >= HeaderSize) {
    const std::string_view data = file.substr(HeaderSize, WordAt(AsBytes(file), 1));
    sections.push_back({std::string(file.substr(0, 4)), std::string(data)});
    file.remove_prefix(HeaderSize + data.size());
  }
  return sections;
}

std::string Join(const std::vector<Section>& sections) {
  std::string file;
  for (const auto& [name, data, claimedSize] : sections) {
    file.append(name).append(Raw(claimedSize.value_or(data.size()))).append(data);
  }
  return file;
}

// Another size, mostly a valid one, that the other sections know nothing of.
std::string OtherDimensions(Dice& dice) {
  const int narrow = dice.Pick({0, 1, 2, 3, 31, 33});
  const int other = dice.Pick({1, 2, 7, 32, 65, 257, MaxMapSide, MaxMapSide + 1});
  return Raw(dice.OneIn(2) ? narrow << 16 | other : other << 16 | narrow);
}

void Strike(std::vector<Section>& sections, Dice& dice) {
  auto hit = std::ranges::find(sections, dice.Pick(Telling), &Section::Name);
  if (hit == sections.end() || dice.OneIn(3)) hit = sections.begin() + dice.Below(sections.size());
  Section& other = dice.Pick(sections);
  switch (dice.Below(24)) {
    case 0:
      hit->ClaimedSize = dice.OneIn(2) ? dice.Extreme() : hit->Data.size() + 8 - dice.Below(17);
      break;
    case 1:
      hit->Name = dice.Pick<std::string>({other.Name, Scratched(hit->Name, dice), "STRx"});
      break;
    case 2:
      std::swap(*hit, other);
      break;
    case 3:
      sections.push_back({hit->Name, DamagedBytes(hit->Data, dice)});
      break;
    case 4:
      if (sections.size() > 1) sections.erase(hit);
      break;
    case 5:
      hit->Data = other.Data;
      break;
    case 6:
      sections.push_back({"DIM ", OtherDimensions(dice)});
      break;
    case 7:
      sections.push_back({"ERA ", Raw<std::uint16_t>(dice.Below(TilesetCount + 1))});
      break;
    case 8:
    case 9:
      for (char& byte : hit->Data) byte = static_cast<char>(dice.OneIn(3) ? dice.Extreme() : byte);
      break;
    default:
      hit->Data = DamagedBytes(hit->Data, dice);
  }
}

// Between them, the trigger and the briefing use every type of condition and action.
void AddSampleRecords(MapHandle hMap, std::uint32_t text, std::uint32_t sound) {
  TriggerRecord record{.Players = {1, 1}};
  for (std::uint8_t i = 0; i < ConditionsPerTrigger; ++i) {
    record.Conditions[i] = {.Location = 1, .Number = 5, .Type = static_cast<std::uint8_t>(i + 1)};
  }
  const auto add = [&](auto addRecord, auto setRecord, std::uint8_t actionTypes) {
    record.Actions = {};
    for (std::uint8_t type = 1; type <= actionTypes; ++type) {
      record.Actions[type - 1] = {.Location = 1, .String = text, .WavString = sound, .Type = type};
    }
    std::int32_t index = 0;
    EXPECT_TRUE(addRecord(hMap, &index) && setRecord(hMap, index, &record));
  };
  add(TriggerAdd, SetTrigger, 57);
  record.Conditions = {};
  add(BriefingAdd, SetBriefing, 9);
}

std::optional<Bytes> ScenarioOf(const Path& file) {
  const auto archive = Archive::OpenToRead(file);
  return archive ? archive->Read(ScenarioMember) : std::nullopt;
}

}  // namespace

MapHandle NewSampleMap() {
  enum : StringId { Sound = 10, Text, Place, UnitName };
  constexpr int side = 12;
  const MapHandle hMap = NewMap(side, side);
  for (int row = 0; row < side; ++row)
    TerrainBrushBlock(hMap, 0, row, side, 1, 32 + row, BlockTile, 0);
  StringSetString(hMap, Sound, "a.wav");
  StringSetString(hMap, Text, "\x03Tinted\r\n\x13\xC7\xD1 \"text\"");
  StringSetString(hMap, Place, "Base");
  StringSetString(hMap, UnitName, "Hero");

  int at = 0;
  for (const int type : {0, 106, 176, 214}) {
    at += 2 * TileSize;
    std::int32_t index = 0;
    UnitAdd(hMap, type, at % PlayerCount, at, at);
    SpriteAdd(hMap, type, 0, at, TileSize, type == 0 ? 0 : DrawAsSprite);
    LocationAdd(hMap, at, 0, at + TileSize, at, Place, 0, &index);
  }
  const UnitSettingsRecord hero{.HitPoints = 256, .NameString = UnitName};
  SetUnitSettings(hMap, 0, &hero);
  AddSampleRecords(hMap, Text, Sound);
  return hMap;
}

std::vector<Path> MapsFromEnvironment() {
  std::vector<Path> files;
  if (const char* folder = std::getenv("QUORVANE_FUZZ_MAPS")) {
    for (const std::string& name : Listing(folder)) files.push_back(Path(folder) / name);
  }
  return files;
}

ScenarioDamage::ScenarioDamage() {
  const auto take = [this](const Path& file) {
    if (const auto scenario = ScenarioOf(file)) scenarios_.emplace_back(AsText(*scenario));
  };
  std::ranges::for_each(MapsFromEnvironment(), take);
  if (!scenarios_.empty()) return;

  const MessageRecorder questions;
  const MapHandle hMap = NewSampleMap();
  for (const int format :
       {+FormatStarCraft, +FormatBroodWar, FormatHybrid | FormatEditorSections}) {
    EXPECT_EQ(MapSave(hMap, "sample.scm", format), 1);
    take("sample.scm");
  }
  MapClose(hMap);
  // Cut within its first header, so that it holds no section at all.
  scenarios_.push_back(scenarios_.front().substr(0, HeaderSize - 2));
}

void ScenarioDamage::Write(const Path& file, Dice& dice) const {
  const std::string& sound = dice.Pick(scenarios_);
  std::vector<Section> sections = Split(sound);
  // Without a section to strike, only the bytes can be damaged.
  if (sections.empty()) {
    MakeArchive(file, {{ScenarioMember, DamagedBytes(sound, dice)}});
    return;
  }
  for (int blows = 1 + dice.Below(dice.Pick({3, 12, 30})); blows > 0; --blows) {
    Strike(sections, dice);
  }
  const std::string scenario = Join(sections);
  MakeArchive(file, {{ScenarioMember, dice.OneIn(10) ? DamagedBytes(scenario, dice) : scenario}});
}

}  // namespace quorvane
