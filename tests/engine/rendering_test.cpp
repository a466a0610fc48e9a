/*
 * Checks what the editor sees of a map: tiles, units, sprites, selection ellipses, location frames
 * and the minimap. The fixture starts the engine and opens a map before each test; the test then
 * edits the map through hMap, renders into a MemoryContext and reads back pixels or recorded
 * shapes. Colours tell which object or which pixel of a tile was drawn, so expected values can be
 * worked out from positions.
 */
#include "drawing_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr Pixel Blank = MemoryContext::Blank;
constexpr Pixel Ground = TilesetColor(100);

class Rendering : public DrawingTest {
 protected:
  Rendering() { Restart(); }

  MemoryContext View(int scrollX, int scrollY, int size = 8) {
    MemoryContext hdc(size, size);
    EXPECT_EQ(TerrainRender(hMap, &hdc, scrollX, scrollY, size, size), 1);
    return hdc;
  }
};

TEST_F(Rendering, TilesAreComposedMirroredAndClipped) {
  for (const auto& [tile, color] : {std::pair(0, 100), {1, 17}, {2, 22}, {3, 100}, {65535, 100}}) {
    // The tile starts at -9, -18, so it covers columns up to 22 and rows up to 13, and pixel 0, 0
    // shows its pixel 9, 18. In a piece of 8 by 8 that is column 1 of row 2: 2 * 8 + 1 = 17, or
    // mirrored 2 * 8 + 6 = 22. Tiles 3 and 65535 draw as tile 0 does.
    MemoryContext hdc(30, 30);
    EXPECT_EQ(TerrainDrawTile(hMap, &hdc, -9, -18, tile), 1);
    EXPECT_EQ(hdc.At(0, 0), TilesetColor(color)) << tile;
    EXPECT_EQ(hdc.At(23, 0), Blank);
    EXPECT_EQ(hdc.At(0, 14), Blank);
  }
}

TEST_F(Rendering, AMissingOrDamagedTilesetFailsTheMapUntilItIsRepaired) {
  const auto failure = [](const std::string& text) {
    return ElementsAre(IsMessage("TilesetClass::TilesetLoad Error", text),
                       IsMessage("MapClass Debug", "MapClass::TerainLoad failed!"));
  };
  const Members sound = starDat;
  for (const auto& [extension, size] :
       {std::pair(".cv5", 51), {".vx4", 31}, {".vr4", 64}, {".wpe", 1023}}) {
    const std::string member = std::string("tileset\\jungle") + extension;
    starDat[member].resize(size);
    Restart();
    EXPECT_THAT(messages.Take(), failure("damaged"));
    starDat.erase(member);
    Restart();
    EXPECT_EQ(hMap, NoMap);
    EXPECT_THAT(messages.Take(),
                failure(std::string("Failed to open file tileset\\Jungle") + extension));
    starDat = sound;
  }
  std::filesystem::remove(StarDatName);
  EXPECT_EQ(OpenMap("blank.scm"), NoMap);
  EXPECT_THAT(messages.Take(), failure("Failed to open open archive " + sandbox.Work().string()));
  // Writing the archive back is enough: the next map opens without a new start of the engine.
  WriteGame();
  EXPECT_NE(OpenMap("blank.scm"), NoMap);
}

TEST_F(Rendering, TheViewFollowsPaintingUndoAndResizingAcrossPages) {
  const auto corners = [&] {
    // The four pixels meet at 1024, 1024, where tiles 31 and 32 touch. Each therefore shows a
    // different corner of its own tile, for example 7 * 8 + 7 = 63 for the lower right one.
    const MemoryContext hdc = View(1023, 1023);
    return std::vector{hdc.At(0, 0), hdc.At(1, 0), hdc.At(0, 1), hdc.At(1, 1)};
  };
  const std::vector painted{TilesetColor(63), TilesetColor(56), TilesetColor(7), TilesetColor(0)};
  TerrainBrushBlock(hMap, 31, 31, 2, 2, 1, BlockTile, 0);
  EXPECT_EQ(corners(), painted);
  Undo(hMap);
  EXPECT_EQ(corners(), std::vector(4, Ground));
  Redo(hMap);
  EXPECT_EQ(corners(), painted);
  TerrainBrushIsom(hMap, 28, 29, 2, 2, 3, 0);
  EXPECT_EQ(corners(), std::vector(4, Ground));
  // This brings back the painted tiles, which the check after the resizing relies on.
  Undo(hMap);

  // The rest of the last page has colour 0, and nothing lies beyond the pages.
  TerrainResize(hMap, 33, 32, 0, 0);
  EXPECT_THAT(corners(), ElementsAre(painted[0], painted[1], Blank, Blank));
  EXPECT_EQ(View(33 * TileSize, 0).At(0, 0), TilesetColor(0));
  EXPECT_TRUE(View(Lowest, Highest).IsBlank());
}

TEST_F(Rendering, LaterUnitsCoverEarlierOnesAndSpritesCoverUnits) {
  SpriteAdd(hMap, 0, 0, 106, 101, DrawAsSprite);
  SpriteAdd(hMap, 0, 0, 102, 105, 0);
  UnitAdd(hMap, 0, 2, 102, 101);
  UnitAdd(hMap, 0, 9, 104, 101);
  // With the view at 100, 100 the units are centred on columns 2 and 4 and overlap at column 2,
  // where the later one shows. Both sprites were added before the units, but the one at column 6
  // still covers the second unit at column 4.
  const MemoryContext hdc = View(100, 100);
  EXPECT_EQ(hdc.At(0, 0), UnitsColor(102));
  EXPECT_EQ(hdc.At(2, 0), UnitsColor(109));
  EXPECT_EQ(hdc.At(4, 0), TerrainColor(20));
  EXPECT_EQ(hdc.At(0, 4), TerrainColor(9));
  EXPECT_EQ(hdc.At(0, 2), Ground);
}

TEST_F(Rendering, SelectedObjectsNearTheViewGetTheirEllipses) {
  for (const int x : {36, 37, 171, 172}) UnitAdd(hMap, 0, 0, x, 0);
  UnitAdd(hMap, 226, 0, 101, 0);
  SpriteAdd(hMap, 129, 0, 105, 0, DrawAsSprite);
  UnitSelect(hMap, 0, 0, 999, 0, SelectReplace);
  SpriteSelect(hMap, 0, 0, 999, 0, SelectReplace);
  UnitAdd(hMap, 0, 0, 104, 4);
  MemoryContext hdc(8, 8);
  EXPECT_EQ(TerrainRenderSelection(hMap, &hdc, 100, 0, 8, 8), 1);
  // Relative to the view the units stand at -64, -63, 71 and 72. Only those less than 64 pixels
  // from the view, which is 8 wide, get an ellipse: -63 and 71. Unit type 226 and the sprite are
  // drawn without one, and the unit added after the selection is not drawn.
  EXPECT_THAT(hdc.Ellipses, ElementsAre(Box{-87, -15, -39, 9}, Box{47, -15, 95, 9}));
  EXPECT_EQ(hdc.At(1, 0), UnitsColor(100));
  EXPECT_EQ(hdc.At(5, 0), TerrainColor(20));
  EXPECT_EQ(hdc.At(4, 4), Blank);
}

TEST_F(Rendering, LocationsAreFramedAndNamedExceptAnywhere) {
  AddLocation(AddString("Base"), {100, 200, 300, 400});
  AddLocation(0, {Lowest, 20, Highest, 21});
  MemoryContext hdc(8, 8);
  EXPECT_EQ(TerrainRenderLocations(hMap, &hdc, 10, 20, 8, 8), 1);
  ASSERT_THAT(hdc.Rectangles, ElementsAre(Box{90, 180, 290, 380}, testing::_));
  // Taking the scroll position from the lowest coordinate must not wrap round to a positive one.
  EXPECT_LT(hdc.Rectangles[1].Left, 0);
  EXPECT_THAT(hdc.Texts, ElementsAre(Pair("Base", Box{94, 184, 290, 204})));
}

TEST_F(Rendering, TheMinimapShowsTheLastSampleThatFallsOnEachPixel) {
  for (int i = 0; i < 40; ++i) TerrainBrushBlock(hMap, i, i / 2, 9, 20, i % 3, BlockTile, 0);
  constexpr int MapSize = 40 * TileSize;
  const MemoryContext map = View(0, 0, MapSize);
  for (const auto& [width, height] : {std::pair(40, 40), {127, 93}, {6, 1}}) {
    const int stride = width / 4 * 4;
    MemoryContext expected(128, 128);
    for (int x = 0; x < MapSize; x += MapSize / width) {
      for (int y = 0; y < MapSize; y += MapSize / height) {
        // Later samples overwrite earlier ones on the same pixel. At width 6 the stride is 4 and
        // the step 1280 / 6 = 213, so the samples at 0 and 213 both fall on pixel 0, and the
        // second stays.
        expected.Contents[y * height / MapSize * 128 + x * stride / MapSize] = map.At(x, y);
      }
    }
    MemoryContext hdc(128, 128);
    EXPECT_EQ(TerrainRenderMinimap(hMap, &hdc, width, height, 0, 0, 39, 39), 1);
    EXPECT_TRUE(hdc.Contents == expected.Contents) << width;
  }
}

TEST_F(Rendering, TheMinimapDotsUnitsAndIsSafeAtAnySize) {
  UnitAdd(hMap, 0, 1, 64, 32);
  UnitAdd(hMap, 0, 200, 39 * 32, 39 * 32);
  SpriteAdd(hMap, 0, 0, 320, 320, 0);
  MemoryContext hdc(40, 40);
  for (const Box& changed : {Box{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 64, 0}, {0, 0, 0, -1}}) {
    EXPECT_EQ(TerrainRenderMinimap(hMap, &hdc, 40, 40, changed.Left, changed.Top, changed.Right,
                                   changed.Bottom),
              0);
  }
  EXPECT_TRUE(hdc.IsBlank());

  // Size 40 comes last because the pixels below are read from it. There one pixel stands for one
  // tile, so the sprite at 320 would fall on pixel 10, which stays ground.
  for (const int size : {Lowest, 0, 1, 3, 5000, Highest, 40}) {
    EXPECT_EQ(TerrainRenderMinimap(hMap, &hdc, size, size, 0, 0, 63, 63), 1);
  }
  EXPECT_EQ(hdc.At(4, 3), MakePixel(12, 72, 204));
  EXPECT_EQ(hdc.At(5, 3), Ground);
  EXPECT_EQ(hdc.At(39, 39), OpaqueBlack);
  EXPECT_EQ(hdc.At(10, 10), Ground);
}

}  // namespace
}  // namespace quorvane
