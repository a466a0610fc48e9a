// A game of a few pixels, for tests that must know exactly what is drawn.
#pragma once

#include <map>

#include "editing_test.h"
#include "support/memory_context.h"

namespace quorvane {

// Little-endian.
inline Bytes Words(std::initializer_list<int> words) {
  Bytes bytes;
  for (const int word : words) {
    bytes.push_back(word);
    bytes.push_back(word >> 8);
  }
  return bytes;
}

inline Bytes operator+(Bytes bytes, const Bytes& more) {
  std::ranges::copy(more, std::back_inserter(bytes));
  return bytes;
}

// Entry i is {i, green, 0}, so a pixel tells its palette and its index.
inline Bytes TellingPalette(std::uint8_t green, bool redFirst = false) {
  Bytes bytes;
  for (int i = 0; i < 256; ++i) {
    const auto index = static_cast<std::uint8_t>(i);
    bytes = bytes + (redFirst ? Bytes{index, green, 0, 0} : Bytes{0, green, index, 0});
  }
  return bytes;
}

constexpr Pixel UnitsColor(int index) { return MakePixel(index, 1, 0); }
constexpr Pixel TerrainColor(int index) { return MakePixel(index, 2, 0); }
constexpr Pixel TilesetColor(int index) { return MakePixel(index, 3, 0); }

// A picture of 4 by 2 whose one frame is all of one colour.
inline Bytes PlainPicture(std::uint8_t color) {
  return Words({1, 4, 2}) + Bytes{0, 0, 4, 2} + Words({14, 0, 4, 6}) + Bytes{68, color, 68, color};
}

class DrawingTest : public EditingTest {
 protected:
  using Members = std::map<std::string, Bytes>;

  // Unit types show sprite 130, which has the third ellipse, except that the last two show
  // sprite 131, whose ellipse is unknown, and nothing. Those sprites have the picture unit.grp,
  // and all others sprite.grp.
  DrawingTest() {
    Bytes flingies(UnitTypeCount);
    flingies[226] = 1;
    flingies[227] = 255;
    Bytes sprites(3229);
    sprites[2 * 130] = sprites[2 * 131] = 1;
    sprites[2455] = 2;
    sprites[2456] = 10;
    sprites[2455 + 387] = static_cast<std::uint8_t>(-3);
    const std::string names("sprite.grp\0unit.grp\0", 20);
    brooDat = {{"arr\\units.dat", flingies},
               {"arr\\flingy.dat", Words({130, 131}) + Bytes(2 * 207)},
               {"arr\\sprites.dat", sprites},
               {"arr\\images.dat", Words({1, 0, 2, 0}) + Bytes(4 * 997)},
               {"arr\\images.tbl", Words({2, 6, 17}) + Bytes(names.begin(), names.end())},
               {"unit\\sprite.grp", PlainPicture(30)}};

    // Tile 0 is of colour 100. Tile 1 counts from 0 to 63 in each block; tile 2 is its mirror
    // image. Tile 3 names an image that is not there.
    Bytes counting(64);
    for (int i = 0; i < 64; ++i) counting[i] = i;
    Bytes images;
    for (int i = 0; i < 48; ++i) images = images + Words({i < 16 ? 0 : i / 16 + 1});
    starDat = {{"tileset\\jungle.cv5", Bytes(20) + Words({0, 1, 2, 3}) + Bytes(24)},
               {"tileset\\jungle.vx4", images},
               {"tileset\\jungle.vr4", Bytes(64, 100) + counting},
               {"tileset\\jungle.wpe", TellingPalette(3, true)},
               {"unit\\sprite.grp", PlainPicture(20)},
               {"unit\\unit.grp", PlainPicture(9)}};

    // Every shade of player colour c is entry 100 + c.
    Bytes shades;
    for (int color = 0; color < 256; ++color) shades = shades + Bytes(8, 100 + color);
    Put(sandbox.Data() / "owner.dat", AsText(shades));
    Put(sandbox.Data() / "units.pal", AsText(TellingPalette(1)));
    Put(sandbox.Data() / "terrain.pal", AsText(TellingPalette(2)));

    // The game lacks the tables for a new map, so one is made beforehand.
    EXPECT_EQ(MapSave(NewMap(40, 40, Jungle, 0), "blank.scm", FormatHybrid), 1);
    messages.Take();
  }

  void WriteGame() {
    for (const auto& [name, members] : {std::pair(StarDatName, starDat), {BrooDatName, brooDat}}) {
      std::filesystem::remove(name);
      Archive archive = Archive::Create(name).value();
      for (const auto& [member, contents] : members) EXPECT_TRUE(archive.Write(member, contents));
    }
    WriteInstallPath(sandbox.Work());
  }

  // Starts the engine afresh on the game as it is now, and opens a map of 40 by 40 tiles of 0.
  int Restart() {
    DLLClose();
    WriteGame();
    const int result = DLLOpen();
    hMap = OpenMap("blank.scm");
    return result;
  }

  Members starDat;
  Members brooDat;
};

}  // namespace quorvane
