// The fixture for tests that edit a map and look at what it then holds.
#pragma once

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "platform/installation.h"
#include "platform/registry.h"
#include "support/engine_test.h"

namespace quorvane {

inline constexpr int Lowest = std::numeric_limits<int>::min();
inline constexpr int Highest = std::numeric_limits<int>::max();

class EditingTest : public EngineTest {
 protected:
  // Starts again with a map whose lists hold this many units, and as many sprites.
  void LimitObjects(int capacity) {
    RegistryKey key(EditorKey);
    key.Set(UnitLimit.Name, capacity);
    key.Set(SpriteLimit.Name, capacity);
    key.Save();
    MapClose(hMap);
    hMap = NewMap(Side, Side);
  }

  // The entries of a section as the map is saved now, which for objects is in slot order.
  template <typename Record>
  std::vector<Record> Saved(std::string_view section) {
    MessageRecorder questions;
    EXPECT_EQ(MapSave(hMap, "saved.scx", FormatBroodWar | FormatEditorSections), 1);
    const Bytes file = Archive::OpenToRead("saved.scx").value().Read(ScenarioMember).value();
    for (std::size_t at = 0; at < file.size();) {
      std::uint32_t size = 0;
      std::memcpy(&size, &file[at + 4], sizeof(size));
      if (AsText(file).substr(at, 4) == section) {
        std::vector<Record> records(size / sizeof(Record));
        std::copy_n(&file[at + 8], size, reinterpret_cast<std::uint8_t*>(records.data()));
        return records;
      }
      at += 8 + size;
    }
    ADD_FAILURE() << "no section " << section;
    return {};
  }

  // Units are told apart by where they stand on the top edge of the map.
  void AddUnits(std::initializer_list<int> xs) {
    for (const int x : xs) EXPECT_EQ(UnitAdd(hMap, 0, 0, x, 0), 1);
  }
  void SelectUnits(int left, int right) { UnitSelect(hMap, left, 0, right, 0, SelectReplace); }
  void DeleteUnits(int left, int right) {
    SelectUnits(left, right);
    UnitDelete(hMap);
  }
  std::vector<int> UnitXs() {
    std::vector<int> xs;
    for (const UnitRecord& unit : Saved<UnitRecord>("UNIT")) xs.push_back(unit.X);
    return xs;
  }

  // Answers the index.
  int AddLocation(StringId name, const Box& box = {100, 100, 200, 200}) {
    std::int32_t index = -1;
    LocationAdd(hMap, box.Left, box.Top, box.Right, box.Bottom, name, 0, &index);
    return index;
  }
  LocationRecord Location(int index) {
    LocationRecord location{};
    EXPECT_EQ(GetLocation(hMap, index, &location), 1);
    return location;
  }
  std::string NameOf(int index) { return StringOf(hMap, Location(index).NameString); }
  // Stores a text under the first free number, as the editor does.
  StringId AddString(const std::string& text) {
    StringId id = 1;
    while (!StringOf(hMap, id).empty()) ++id;
    StringSetString(hMap, id, text.c_str());
    return id;
  }
  // In the order of the editor's location dialog.
  void Rename(int index, const std::string& name) {
    LocationRecord location = Location(index);
    ++location.ElevationFlags;
    SetLocation(hMap, index, &location);
    StringSetString(hMap, location.NameString, name.c_str());
  }

  std::vector<int> Tiles() {
    std::vector<int> tiles;
    for (int row = 0; TileAt(hMap, 0, row) >= 0; ++row) {
      for (int col = 0; TileAt(hMap, col, row) >= 0; ++col) tiles.push_back(TileAt(hMap, col, row));
    }
    return tiles;
  }

  static constexpr int Side = 16;
  MapHandle hMap = NewMap(Side, Side);
};

}  // namespace quorvane
