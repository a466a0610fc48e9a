/*
 * Checks that the game archives beside the program hold what the engine needs. One test reads
 * stock values straight from the tables of both archives. The others let the engine draw each
 * sprite and unit and paint each terrain, and then look for blank pictures, missing owner colours
 * and tiles without a picture.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <set>

#include "archive/archive.h"
#include "support/engine_test.h"
#include "support/memory_context.h"

namespace quorvane {
namespace {

Bytes Member(const std::string& archive, const std::string& name) {
  // A missing archive or member has no value, so value throws and the test fails there.
  return Archive::OpenToRead(AppFolder() / "game" / archive).value().Read(name).value();
}

TEST(StandInTables, HoldTheStockValuesWhereEachEditionKeepsThem) {
  struct Case {
    std::string Table;
    int InStarDat;
    int InBrooDat;
    int Value;
  };
  // An offset is the start of a column plus width times index. The same item can sit later in
  // BrooDat, whose columns may hold more entries, as with 10 * 46 and 10 * 61 for the upgrades.
  // Hit points are in 256ths, so 40 is stored as 10240.
  const std::vector<Case> cases{
      {"units", 3156, 3156, 40 * 256},                  // A marine's hit points,
      {"units", 2700 + 2 * 68, 2700 + 2 * 68, 350},     // an archon's shields,
      {"units", 15772 + 2 * 12, 15772 + 2 * 12, 2000},  // a battlecruiser's build time.
      {"weapons", 2800 + 2 * 30, 3640 + 2 * 30, 260},   // The Yamato gun's damage,
      {"weapons", 3000 + 2 * 82, 3900 + 2 * 82, 25},    // a scarab's bonus.
      {"upgrades", 10 * 46, 10 * 61, 480},              // The first upgrade's time factor,
      {"upgrades", 874 + 15, 1159 + 15, 3 + 256 * 1},   // the levels of two others.
      {"techdata", 144 + 2 * 8, 264 + 2 * 8, 150},      // The Yamato gun's energy.
  };
  for (const Case& c : cases) {
    const auto word = [&](const char* archive, int offset) {
      const Bytes table = Member(archive, "arr\\" + c.Table + ".dat");
      return table.at(offset) | table.at(offset + 1) << 8;
    };
    EXPECT_EQ(word("StarDat.mpq", c.InStarDat), c.Value) << c.Table;
    EXPECT_EQ(word("BrooDat.mpq", c.InBrooDat), c.Value) << c.Table;
  }
}

using StandInGame = EngineTest;

// The first start sets the file dialogs to start in the game's maps folder.
TEST_F(StandInGame, HasTheMapsFolderInWhichTheFileDialogsStart) {
  EXPECT_TRUE(std::filesystem::is_directory(FindIgnoringCase(AppFolder() / "game", "maps")));
}

TEST_F(StandInGame, HasAPictureForEverySpriteAndUnit) {
  const MapHandle hMap = NewMap();
  for (int sprite = 0; sprite < 517; ++sprite) {
    // Each sprite gets a new view, or the picture of the one before would hide a blank one.
    MemoryContext view(64, 64);
    EXPECT_EQ(RenderSprite(hMap, &view, 32, 32, sprite, 0, -1), 1) << sprite;
    EXPECT_FALSE(view.IsBlank()) << sprite;
  }
  // All that can be trained or built, heroes included, shows its owner.
  const std::set ownerless{33, 85, 89, 90, 93, 94, 95, 96, 105, 126, 127, 128, 129};
  for (int unit = 0; unit <= 172; ++unit) {
    // The same unit is drawn at the same place for owner 0 and then 1, so a difference comes from
    // the owner.
    MemoryContext red(128, 128), blue(128, 128);
    EXPECT_EQ(RenderUnit(hMap, &red, 64, 64, unit, 0, 0), 1) << unit;
    RenderUnit(hMap, &blue, 64, 64, unit, 0, 1);
    EXPECT_TRUE(red.Contents != blue.Contents || ownerless.contains(unit)) << unit;
  }
}

TEST_F(StandInGame, HasEveryTileThatTheBrushesPaint) {
  struct Tileset {
    std::string Name;
    std::size_t Groups;
    TerrainCode LastTerrain;
  };
  const std::array<Tileset, 8> tilesets{{{"Badlands", 1665, 20},
                                         {"platform", 1514, 20},
                                         {"Install", 1266, 14},
                                         {"AshWorld", 1263, 16},
                                         {"Jungle", 1579, 26},
                                         {"Desert", 1521, 26},
                                         {"Ice", 1416, 26},
                                         {"Twilight", 1494, 26}}};
  for (TilesetId id = 0; id < std::ssize(tilesets); ++id) {
    const Tileset& tileset = tilesets[id];
    const Bytes groups =
        Member(id < 5 ? "StarDat.mpq" : "BrooDat.mpq", "tileset\\" + tileset.Name + ".cv5");
    ASSERT_EQ(groups.size(), 52 * tileset.Groups);
    const MapHandle hMap = NewMap(32, 32, id);
    for (TerrainCode code = 2; code <= tileset.LastTerrain; code += 2) {
      // Fills the map with the terrain and then its upper half with terrain 1, so that the two
      // meet at row 16.
      TerrainBrushBlock(hMap, 0, 0, 32, 32, code, 1, 50);
      TerrainBrushBlock(hMap, 0, 0, 32, 16, 1, 1, 0);
      // This brush numbers the terrains without gaps, so codes 2, 4 and 26 become 2, 3 and 14.
      TerrainBrushIsom(hMap, 4, 4, 2, 2, code / 2 + 1, 50);
      TerrainBrushIsom(hMap, 12, 4, 2, 2, code / 2 + 1, 50);
      for (int i = 0; i < 32 * 32; ++i) {
        const int tile = TileAt(hMap, i % 32, i / 32);
        // Tile 35 is slot 3 of group 2, so its word is at 52 * 2 + 20 + 2 * 3 = 130. A word of 0
        // means that a brush chose a tile without a picture.
        const int word = 52 * (tile / 16) + 20 + 2 * (tile % 16);
        ASSERT_TRUE(groups.at(word) != 0 || groups.at(word + 1) != 0)
            << tileset.Name << ", terrain " << code << ", tile " << tile;
      }
    }
    MapClose(hMap);
  }
}

}  // namespace
}  // namespace quorvane
