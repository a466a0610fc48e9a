/*
 * Paints terrain on a map with the block brush and the isometric brush, then checks the tiles, the
 * undo history and the random numbers used. A tile number is a group times 16 plus an index, and a
 * cell is two tiles wide, its right half one group above its left. Expected tiles come from
 * tables, from replaying a seeded std::rand in the brush's own order, or from painting the same
 * ground another way. The tests work on the fixture's current map, so what a test paints, undoes
 * or resizes is the starting point of its next step.
 */
#include <algorithm>
#include <cstdlib>
#include <set>

#include "editing_test.h"
#include "platform/system.h"

namespace quorvane {
namespace {

using testing::Each;
using testing::ElementsAre;

// This is index 15 of group 624, far above the groups that the tests expect from the terrain
// brushes, so a tile left alone can't pass for a painted one.
constexpr int Marker = 9999;
// Terrains of the jungle, as the isometric brush numbers them.
constexpr int HighDirt = 3;
// The block brush takes the number of the solid group instead, which is 2 * n - 2: high dirt is 3
// here and group 4 there, rocky ground 6 here and group 10 there.
constexpr int RockyGround = 6;
constexpr int Water = 4;
constexpr int NullTerrain = 1;

class Brushes : public EditingTest {
 protected:
  // The extent is cut at the map's edge, so this covers a map of whatever size. A call is a step
  // of its own in the undo history, even over a map that is already full of Marker.
  void FillWithMarker() { TerrainBrushBlock(hMap, 0, 0, Highest, Highest, Marker, BlockTile, 0); }

  // The tile groups of the left halves of the cells, row by row.
  std::vector<std::vector<int>> Groups(int cells, int rows) {
    std::vector<std::vector<int>> groups(rows);
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < 2 * cells; col += 2) {
        // Both halves of a cell must show the same index in neighbouring groups, which is why
        // reporting the left group alone loses nothing.
        EXPECT_EQ(TileAt(hMap, col + 1, row), TileAt(hMap, col, row) + TilesPerGroup);
        groups[row].push_back(TileAt(hMap, col, row) / TilesPerGroup);
      }
    }
    return groups;
  }

  // Marker is left out because its index of 15 would pass for a variant. The set is ordered, so
  // callers read the least index from begin() and the greatest from rbegin(); something must have
  // been painted before they do.
  std::set<int> IndexesInUse() {
    std::set<int> indexes;
    for (const int tile : Tiles()) {
      if (tile != Marker) indexes.insert(tile % TilesPerGroup);
    }
    return indexes;
  }
};

TEST_F(Brushes, ABlockIsMovedOntoTheMapOnTheLeftAndCutOnTheRight) {
  TerrainBrushBlock(hMap, Side, 0, 1, 1, Marker, BlockTile, 0);
  TerrainBrushBlock(hMap, Highest, Highest, Highest, Highest, Marker, BlockTile, 0);
  TerrainBrushBlock(hMap, 0, 0, Lowest, 1, Marker, BlockTile, 0);
  // None of the three strokes touched a tile, so none of them may have left a step to undo.
  EXPECT_EQ(Undo(hMap), 0);

  std::vector<int> expected = Tiles();
  // The block keeps its width of 4 when it is moved from column -2 to column 0, so tiles 0 to 3
  // are painted. Cutting it would have left only tiles 0 and 1.
  TerrainBrushBlock(hMap, -2, Lowest, 4, 1, Marker, BlockTile, 0);
  TerrainBrushBlock(hMap, Side - 1, Side - 1, Highest, Highest, Marker, BlockTile, 0);
  expected[0] = expected[1] = expected[2] = expected[3] = expected.back() = Marker;
  EXPECT_EQ(Tiles(), expected);
}

TEST_F(Brushes, ABlockDrawsItsRandomNumbersColumnByColumn) {
  // High dirt has 9 plain tiles and 5 variants.
  const auto draw = [] { return std::rand() % 100 < 50 ? 10 + std::rand() % 5 : std::rand() % 9; };
  std::srand(1);
  std::rand();  // The top tile of the first column continues its neighbour.
  const int lone = draw();
  const int upper = draw();
  const int lower = draw();
  // Column 7 holds the right halves of column 6 and repeats their indexes, yet a number is still
  // used up for each of its two tiles.
  std::rand();
  std::rand();
  // Comparing the number that follows shows that the brush drew exactly as many as were replayed
  // here, not just that the tiles agree.
  const int next = std::rand();

  // Gives (4, 0) index 7 of high dirt's left group. The stroke starts at column 5, a right half,
  // so its top tile must become 5 * 16 + 7, while (5, 1) has no such neighbour and draws its own
  // index.
  TerrainBrushBlock(hMap, 4, 0, 1, 1, 4 * 16 + 7, BlockTile, 0);
  std::srand(1);
  TerrainBrushBlock(hMap, 5, 0, 3, 2, 4, BlockTerrain, 50);
  EXPECT_EQ(std::rand(), next);
  const auto row = [&](int y) {
    return std::vector{TileAt(hMap, 5, y), TileAt(hMap, 6, y), TileAt(hMap, 7, y)};
  };
  EXPECT_THAT(row(0), ElementsAre(5 * 16 + 7, 4 * 16 + upper, 5 * 16 + upper));
  EXPECT_THAT(row(1), ElementsAre(5 * 16 + lone, 4 * 16 + lower, 5 * 16 + lower));
}

TEST_F(Brushes, OddTerrainsAndModesAreSafe) {
  struct Case {
    int Value;
    int Mode;
    int LeastTile;
    int GreatestTile;
  };
  for (const Case& c : std::initializer_list<Case>{{0, BlockTerrain, 0, 0},
                                                   {1, BlockTerrain, 16, 28},
                                                   {28, BlockTerrain, 28 * 16, 29 * 16},
                                                   {30, BlockTerrain, Marker, Marker},
                                                   {-2, BlockTerrain, Marker, Marker},
                                                   {Dirt, 2, Marker, Marker}}) {
    FillWithMarker();
    std::srand(1);
    EXPECT_EQ(TerrainBrushBlock(hMap, 0, 0, Side, Side, c.Value, c.Mode, 100), 1);
    // For a range, std::ranges::minmax returns copies of the values, so the bindings outlive the
    // temporary vector.
    const auto [least, greatest] = std::ranges::minmax(Tiles());
    EXPECT_EQ(std::pair(least, greatest), std::pair(c.LeastTile, c.GreatestTile)) << c.Value;
    Undo(hMap);
    // Holds for the cases that paint nothing too, whichever step Undo takes back: the rounds
    // before them already left the map full of Marker.
    EXPECT_THAT(Tiles(), Each(Marker));
  }
}

TEST_F(Brushes, ASmallStrokeIsOutlinedAndTraced) {
  // The outline spans cells 1 and 2 of rows 1 and 2. The transition pieces reach one cell further
  // to either side, one row up and two rows down.
  TerrainBrushIsom(hMap, 2, 1, 1, 1, HighDirt, 0);
  EXPECT_EQ(
      Groups(4, 5),
      (std::vector<std::vector<int>>{
          {2, 38, 42, 2}, {56, 36, 40, 62}, {58, 44, 50, 64}, {60, 46, 52, 66}, {2, 48, 54, 2}}));
  EXPECT_EQ(Contents(StateFolder() / "QVDebug.txt"),
            "Bottom Left:\t{DT, DT, DT, DT, DT, DT}\n"
            "Bottom Right:\t{DT, DT, DT, DT, DT, DT}\n"
            "Top Left:\t{DT, DT, DT, BL, BL2, BL3}\n"
            "Top Right:\t{DT, DT, DT, BR, BR2, BR3}\n"
            "Left Corner:\t{DT, DT, DT, DT, DT, DT}\n"
            "Right Corner:\t{DT, DT, DT, DT, DT, DT}\n"
            "----------------------------\n");
}

TEST_F(Brushes, OverlappingStrokesJoin) {
  const auto paint = [&](int terrain) {
    // Starts again from plain dirt, as the second terrain would otherwise meet the strokes of the
    // first.
    TerrainBrushBlock(hMap, 0, 0, Side, Side, Dirt, BlockTerrain, 0);
    TerrainBrushIsom(hMap, 2, 1, 3, 2, terrain, 0);
    TerrainBrushIsom(hMap, 8, 1, 1, 2, terrain, 0);
    TerrainBrushIsom(hMap, 2, 5, 1, 1, terrain, 0);
    return Groups(8, 9);
  };
  EXPECT_EQ(paint(HighDirt), (std::vector<std::vector<int>>{{2, 2, 38, 42, 2, 38, 42, 2},
                                                            {2, 38, 36, 40, 38, 36, 40, 62},
                                                            {56, 36, 4, 4, 36, 4, 4, 64},
                                                            {58, 4, 4, 4, 4, 50, 62, 66},
                                                            {60, 38, 42, 4, 4, 52, 64, 2},
                                                            {56, 36, 40, 62, 50, 54, 66, 2},
                                                            {58, 44, 50, 64, 52, 54, 2, 2},
                                                            {60, 46, 52, 66, 54, 2, 2, 2},
                                                            {2, 48, 54, 2, 2, 2, 2, 2}}));
  // This terrain has neither cliffs nor inner corners.
  EXPECT_EQ(paint(RockyGround),
            (std::vector<std::vector<int>>{{2, 2, 276, 280, 2, 276, 280, 2},
                                           {2, 276, 278, 282, 276, 278, 282, 296},
                                           {292, 278, 10, 10, 278, 10, 10, 298},
                                           {294, 10, 10, 10, 10, 284, 296, 2},
                                           {2, 276, 280, 10, 10, 286, 298, 2},
                                           {292, 278, 282, 296, 284, 286, 2, 2},
                                           {294, 288, 284, 298, 286, 2, 2, 2},
                                           {2, 290, 286, 2, 2, 2, 2, 2},
                                           {2, 2, 2, 2, 2, 2, 2, 2}}));
}

// Whether the brush's outline, whose top corner stands at pixel (x, y) and whose sides run b cells
// down to the right and c down to the left, takes in part of the cell whose left tile is at (col,
// row). The outline cuts cells along their diagonals only, so such a cell has a quarter point
// inside it.
bool UnderOutline(int x, int y, int b, int c, int col, int row) {
  for (const auto& [across, down] :
       {std::pair(16, 8), std::pair(48, 8), std::pair(16, 24), std::pair(48, 24)}) {
    const int dx = TileSize * col + across - x;
    const int dy = TileSize * row + down - y;
    // One cell along a side adds 128 to one of these.
    const int downRight = dx + 2 * dy;
    const int downLeft = 2 * dy - dx;
    // The comparisons are strict because a quarter point can lie on a side. In the cell to the
    // lower right of the top corner, (48, 24) gives a downLeft of 0 and doesn't count, while (16,
    // 24) gives 64 and 32 and takes the cell in.
    if (downRight > 0 && downRight < 128 * b && downLeft > 0 && downLeft < 128 * c) return true;
  }
  return false;
}

// Water, space and Null have no transition pieces. Such a stroke paints its solid tiles into every
// cell that the brush's outline takes in, even in part, row by row as the block brush would, and
// touches nothing else, here the pieces of high dirt or platform; one that takes in no cell of the
// map is no step to undo.
TEST_F(Brushes, ATerrainWithoutPiecesFillsTheCellsUnderItsOutline) {
  constexpr TilesetId Platform = 1;
  constexpr TerrainCode PlatformGround = 4;
  constexpr int Space = 2;
  constexpr int Wide = 24;
  // Cells counts pairs of tiles. An outline that lies wholly on the map takes in 2 * B * C + B + C
  // of them, so 2 by 3 gives 12 + 5 = 17. The map's edge lowers that, as in the 13 and the 31, and
  // a side of 0 or a stroke beside the map gives none.
  const struct {
    TilesetId Tileset;
    TerrainCode Ground;
    int Terrain;
    int Col;
    int Row;
    int B;
    int C;
    int Cells;
  } cases[] = {{Jungle, Dirt, Water, 6, 5, 1, 1, 4},
               {Jungle, Dirt, Water, 6, 5, 2, 2, 12},
               {Jungle, Dirt, Water, 2, 5, 5, 5, 60},
               {Jungle, Dirt, Water, 4, 5, 2, 3, 17},
               {Jungle, Dirt, Water, 4, 5, 3, 2, 17},
               {Jungle, Dirt, Water, -4, -2, 3, 3, 13},
               {Jungle, Dirt, NullTerrain, 6, 5, 2, 2, 12},
               {Jungle, Dirt, Water, 6, 5, 0, 3, 0},
               {Jungle, Dirt, Water, -30, 5, 2, 2, 0},
               {Platform, PlatformGround, Space, 6, 5, 1, 1, 4},
               {Platform, PlatformGround, Space, 10, 18, 5, 5, 31},
               {Platform, PlatformGround, Space, 6, 5, 0, 0, 0}};
  for (const auto& c : cases) {
    const std::string stroke = std::to_string(c.Tileset) + ": " + std::to_string(c.B) + " x " +
                               std::to_string(c.C) + " at " + std::to_string(c.Col) + ", " +
                               std::to_string(c.Row);
    MapClose(hMap);
    hMap = NewMap(Wide, Wide, c.Tileset, c.Ground);
    // Puts transition pieces on the map that the stroke must leave alone outside its outline, and
    // one known step below it in the history.
    TerrainBrushIsom(hMap, 2, 1, 2, 2, HighDirt, 0);
    const std::vector<int> before = Tiles();

    std::srand(7);
    TerrainBrushIsom(hMap, c.Col, c.Row, c.B, c.C, c.Terrain, 50);
    const int next = std::rand();
    const std::vector<int> painted = Tiles();

    // The outline's top corner is two tiles right of the stroke's column for each cell of c.
    const int x = TileSize * (c.Col + 2 * c.C);
    const int y = TileSize * c.Row;
    const int solidGroup = 2 * c.Terrain - 2;
    int cells = 0;
    int rows = 0;
    // The same seed as before the stroke, so that the block brush below must draw the same
    // variants and end at the same next number.
    std::srand(7);
    for (int row = 0; row < Wide; ++row) {
      int left = Wide;
      int right = 0;
      for (int col = 0; col < Wide; ++col) {
        const int at = row * Wide + col;
        if (!UnderOutline(x, y, c.B, c.C, col - col % 2, row)) {
          EXPECT_EQ(painted[at], before[at]) << stroke << ", tile " << col << ", " << row;
          continue;
        }
        // Halving the group makes both halves of a cell equal: water's groups 6 and 7 both give 3.
        EXPECT_EQ(painted[at] / TilesPerGroup / 2, solidGroup / 2) << stroke << ", tile " << col;
        cells += col % 2 == 0;
        left = std::min(left, col);
        right = col + 1;
      }
      if (left == Wide) continue;
      // Repaints the row's covered span, which has no gaps and starts at a left half, since cells
      // are taken in whole. If the stroke painted as the block brush does, this changes nothing.
      TerrainBrushBlock(hMap, left, row, right - left, 1, solidGroup, BlockTerrain, 50);
      ++rows;
    }
    EXPECT_EQ(cells, c.Cells) << stroke;
    EXPECT_EQ(Tiles(), painted) << stroke;
    EXPECT_EQ(std::rand(), next) << stroke;

    // The repainting added one step per covered row, and these lie on top of the stroke's own
    // step.
    for (int i = 0; i < rows; ++i) Undo(hMap);
    if (c.Cells > 0) {
      EXPECT_EQ(Undo(hMap), 1) << stroke;
      EXPECT_EQ(Tiles(), before) << stroke;
    }
    // This must take back the high dirt. Had a stroke that takes in no cell left a step, that step
    // would be undone here instead and the tiles would still equal those before it.
    EXPECT_EQ(Undo(hMap), 1) << stroke;
    EXPECT_NE(Tiles(), before) << stroke << ": the high ground is still there";
  }
}

TEST_F(Brushes, ClutterChoosesBetweenPlainTilesAndVariants) {
  FillWithMarker();
  TerrainBrushIsom(hMap, -40, -20, 30, 30, HighDirt, 0);
  EXPECT_LT(*IndexesInUse().rbegin(), 9);
  TerrainBrushIsom(hMap, -40, -20, 30, 30, HighDirt, 100);
  // The least index is above 9, so the second stroke left no plain tile, 0 to 8, from the first.
  EXPECT_GT(*IndexesInUse().begin(), 9);
}

TEST_F(Brushes, AStrokeOverTheEdgeIsCutNotMoved) {
  // Even, so that cells still begin at even columns after the shift.
  constexpr int Shift = 8;
  TerrainResize(hMap, 2 * Side, 2 * Side, 0, 0);
  TerrainBrushBlock(hMap, 0, 0, Highest, Highest, Dirt, BlockTerrain, 0);
  TerrainBrushIsom(hMap, 2, 5, 4, 4, HighDirt, 0);
  // The stroke was painted whole on a map of twice the side. Cropping it by 8 tiles at the left
  // and top gives the picture that the same stroke, begun at (-6, -3), must produce on the small
  // map.
  TerrainResize(hMap, Side, Side, -Shift, -Shift);
  const auto whole = Groups(Side / 2, Side);

  TerrainBrushBlock(hMap, 0, 0, Side, Side, Dirt, BlockTerrain, 0);
  TerrainBrushIsom(hMap, 2 - Shift, 5 - Shift, 4, 4, HighDirt, 0);
  EXPECT_EQ(Groups(Side / 2, Side), whole);
}

TEST_F(Brushes, AbsurdStrokesPaintNothing) {
  FillWithMarker();
  for (const auto& [position, size, terrain] :
       {std::tuple(4, 2, 16), std::tuple(4, 2, -1), std::tuple(4, 2, 0),
        std::tuple(4, -1, HighDirt), std::tuple(4, Highest, HighDirt),
        std::tuple(Highest, 2, HighDirt), std::tuple(Lowest, 2, HighDirt)}) {
    // A stroke that paints nothing still returns 1, so only the tiles can show that it was
    // ignored.
    EXPECT_EQ(TerrainBrushIsom(hMap, position, position, size, 5, terrain, 0), 1);
  }
  EXPECT_THAT(Tiles(), Each(Marker));
}

TEST_F(Brushes, ResizingMovesTilesAndFogAndDropsOnlyTheTerrainHistory) {
  // Called for the file it saves; the values are dropped.
  Saved<std::uint8_t>("MASK");
  {
    Archive archive = Archive::OpenToChange("saved.scx").value();
    std::string file(AsText(archive.Read(ScenarioMember).value()));
    // A section's data follows its name and size of 4 bytes each, so this sets the first byte of
    // the fog.
    file[file.find("MASK") + 8] = 7;
    file[file.find("ISOM") + 8] = 7;
    ASSERT_TRUE(archive.Write(ScenarioMember, AsBytes(file)));
  }
  hMap = OpenMap("saved.scx");
  AddUnits({1});
  FillWithMarker();
  FillWithMarker();
  // Leaves a terrain step to undo and another to redo, above the step that added the unit.
  Undo(hMap);

  for (const int side : {Lowest, 0, MaxMapSide + 1}) {
    EXPECT_EQ(TerrainResize(hMap, side, 4, 0, 0), 0);
    EXPECT_EQ(TerrainResize(hMap, 4, side, 0, 0), 0);
  }
  EXPECT_EQ(TerrainResize(hMap, 3, 2, 1, 1), 1);
  // The old corner moves from (0, 0) to (1, 1), which is index 1 * 3 + 1 = 4 in the new map. Tiles
  // that come in from outside get a fog of 255.
  EXPECT_THAT(Saved<std::uint8_t>("MASK"), ElementsAre(255, 255, 255, 255, 7, 255));
  EXPECT_EQ(Saved<std::uint8_t>("ISOM"), Bytes(2 * 3 * 8));
  EXPECT_EQ(Redo(hMap), 0);
  // The one step left is that of the unit, and undoing it doesn't bring back the old tiles.
  EXPECT_EQ(Undo(hMap), 1);
  EXPECT_EQ(Undo(hMap), 0);
  EXPECT_THAT(Tiles(), ElementsAre(0, 0, 0, 0, Marker, Marker));

  // Shifts this large move the whole old map out of view, which leaves only new tiles of 0.
  EXPECT_EQ(TerrainResize(hMap, 2, 2, Highest, Lowest), 1);
  EXPECT_THAT(Tiles(), Each(0));
}

}  // namespace
}  // namespace quorvane
