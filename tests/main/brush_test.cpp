/*
 * Tests custom brushes against the engine and as bytes of a brush file. Tiles are captured from
 * one map and stamped on a second, and reading the second map back shows what the brush held. The
 * file tests compare brushes through their written form, then damage that form to see that reading
 * refuses it or yields brushes that still work.
 */
#include "main/brushes/brush.h"

#include <QLocale>

#include "common/code_page.h"
#include "support/damage.h"
#include "support/engine_test.h"

namespace quorvane {
namespace {

using namespace std::string_literals;

class Brush : public EngineTest {
 protected:
  // Every tile tells where it lies.
  static int Mark(int col, int row) { return 1000 + col + 100 * row; }

  // Only the upper left 12 by 12 cells are marked, so captures have to stay within them to be
  // recognised. Column 5 of row 7 holds 1000 + 5 + 700 = 1705.
  Brush() {
    for (int row = 0; row < 12; ++row) {
      for (int col = 0; col < 12; ++col) {
        TerrainBrushBlock(source, col, row, 1, 1, Mark(col, row), BlockTile, 0);
      }
    }
  }

  BRSH Captured(int left, int top, int right, int bottom) const {
    BRSH brush;
    brush.Create("Captured", 1, 1);
    brush.Capture(source, left, top, right, bottom);
    return brush;
  }

  // The tiles that a brush leaves, row by row.
  std::vector<int> Stamped(const BRSH& brush) const {
    // The stamps of earlier calls stay on the map, so an empty cell would show what lay there
    // before.
    brush.Draw(hMap, 20, 20);
    std::vector<int> tiles;
    for (int y = 0; y < brush.GetDimensions().height(); ++y) {
      for (int x = 0; x < brush.GetDimensions().width(); ++x) {
        tiles.push_back(TileAt(hMap, 20 + x, 20 + y));
      }
    }
    return tiles;
  }

  static std::string FileOf(const std::vector<BRSH>& brushes) {
    return std::string(AsText(WriteBrushFile(brushes)));
  }

  MapHandle source = NewMap();
  MapHandle hMap = NewMap();
};

TEST_F(Brush, CapturesEitherWayRoundAndResizesFromTheTopLeft) {
  // The right and bottom ends are left out: columns 5 to 7 and rows 7 to 8 make a brush of 3 by 2.
  BRSH brush = Captured(8, 9, 5, 7);
  EXPECT_EQ(FileOf({brush}), FileOf({Captured(5, 7, 8, 9)}));
  EXPECT_EQ(Stamped(brush), (std::vector{1705, 1706, 1707, 1805, 1806, 1807}));

  // The row gained by resizing holds tile 0, which is stamped like any other and is not an empty
  // cell.
  brush.Resize(2, 3);
  EXPECT_EQ(Stamped(brush), (std::vector{1705, 1706, 1805, 1806, 0, 0}));

  // A cell from beyond the map's border is captured as tile 0. When both ends are equal, that one
  // cell is still taken.
  EXPECT_EQ(Stamped(Captured(-1, 0, 1, 1)), (std::vector{0, Mark(0, 0)}));
  EXPECT_EQ(Stamped(Captured(3, 4, 3, 4)), std::vector{Mark(3, 4)});
}

TEST_F(Brush, StampsOnlyCellsThatAreFilledAndOnTheMap) {
  BRSH brush = Captured(0, 0, 4, 2);
  brush.SetTile(2, 1, 0, EmptyCell);
  brush.SetTile(3, 1, 4, BlockTerrain);
  const int before = TileAt(hMap, 1, 0);

  // Brush cell (1, 1) lands on map cell (0, 0), and the brush's first row and column fall off the
  // map.
  brush.Draw(hMap, -1, -1);
  EXPECT_EQ(TileAt(hMap, 0, 0), Mark(1, 1));
  EXPECT_EQ(TileAt(hMap, 1, 0), before);
  EXPECT_EQ(TileAt(hMap, 2, 0) / TilesPerGroup, 4);

  // One stamp takes two undo steps: the first takes back the cell set by terrain, the second the
  // cells set by tile.
  Undo(hMap);
  EXPECT_EQ(TileAt(hMap, 2, 0) / TilesPerGroup, Dirt);
  EXPECT_EQ(TileAt(hMap, 0, 0), Mark(1, 1));
  Undo(hMap);
  EXPECT_EQ(TileAt(hMap, 0, 0) / TilesPerGroup, Dirt);
}

TEST_F(Brush, FileHoldsTheBrushesInUseBackToBack) {
  BRSH bridge;
  bridge.Create("Bridge", 2, 1);
  bridge.SetTile(0, 0, 0x0123, BlockTile);
  bridge.SetTile(1, 0, 0, EmptyCell);
  // The unused brush adds nothing. The name is padded with blanks to 32 bytes, and the two sides
  // follow, low byte first. The s suffix keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(FileOf({BRSH(), bridge}),
            "Bridge" + std::string(26, ' ') +
                "\2\0\0\0\1\0\0\0\x23\1\0\0\0\0\0\0\0\0\0\0\xFF\xFF\xFF\xFF"s);

  BRSH wordy = Captured(1, 1, 4, 3);
  // The 32 bytes of the name field hold both blanks and 30 letters, and reading trims the blanks.
  wordy.Name = "  " + std::string(38, 'x');
  const auto read = ReadBrushFile(WriteBrushFile({wordy, bridge})).value();
  ASSERT_EQ(read.size(), 2);
  wordy.Name = std::string(30, 'x');
  EXPECT_EQ(read[0].Name, wordy.Name);
  EXPECT_EQ(FileOf(read), FileOf({wordy, bridge}));
}

TEST_F(Brush, LongKoreanNameIsCutBetweenCharacters) {
  const QLocale before;
  QLocale::setDefault(QLocale::Korean);
  BRSH brush;
  brush.Create(EncodeMapText(QString("a" + QString("길").repeated(20))), 1, 1);
  // One byte for "a" and two for each Korean character make 31 bytes after 15 of them. A 32nd
  // would be half a character.
  EXPECT_EQ(ReadBrushFile(WriteBrushFile({brush})).value()[0].Name, brush.Name.substr(0, 31));
  QLocale::setDefault(before);
}

TEST_F(Brush, DamagedRecordSpoilsTheWholeFile) {
  const std::string good = FileOf({Captured(0, 0, 2, 2)});
  // The whole record appended would be a valid second brush, so the loop stops one byte short of
  // it.
  for (std::size_t length = 1; length < good.size(); ++length) {
    EXPECT_FALSE(ReadBrushFile(AsBytes(good + good.substr(0, length)))) << length;
  }
  // Besides a zero side, these are sides whose product misleads: -2 by -2 gives the right 4 cells,
  // and 65536 by 65536 wraps to 0 in 32 bits.
  for (const std::string& sides :
       {"\0\0\0\0\2\0\0\0"s, "\2\0\0\0\0\0\0\0"s, "\xFE\xFF\xFF\xFF\xFE\xFF\xFF\xFF"s,
        "\0\0\1\0\0\0\1\0"s, "\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F"s}) {
    EXPECT_FALSE(ReadBrushFile(AsBytes(std::string(good).replace(32, sides.size(), sides))));
  }
}

TEST_F(Brush, RandomlyDamagedFileIsRefusedOrUsable) {
  const Bytes good =
      WriteBrushFile({Captured(0, 0, 3, 2), Captured(0, 0, 1, 1), Captured(2, 2, 6, 7)});
  ImageContext image;
  image.Resize({100, 100});
  ForEachSeed(200, [&](Dice& dice) {
    const std::string file = DamagedBytes(std::string(AsText(good)), dice);
    const auto brushes = ReadBrushFile(AsBytes(file));
    if (!brushes) return false;
    // A file that is accepted must have been read to its end, or writing it back would give
    // another size.
    EXPECT_EQ(WriteBrushFile(*brushes).size(), file.size());
    for (BRSH brush : *brushes) {
      // Drawn before the call, because C++ leaves the order of evaluating arguments open and a
      // seed has to give the same position everywhere.
      const int col = dice.Below(70) - 3;
      brush.Render(hMap, image, -10, -10);
      brush.Draw(hMap, col, dice.Below(70) - 3);
      brush.Resize(2, 2);
    }
    return true;
  });
}

}  // namespace
}  // namespace quorvane
