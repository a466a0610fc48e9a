/*
 * Draws texts in many kinds of string and checks font, colours, wrapping and alignment. UseFonts
 * writes two artificial font files into the data folder and opens the library; Dots then draws a
 * text and reads back where each "x" landed and in which ramp. UseFonts has to come first, because
 * it installs the fonts that Dots draws with.
 */
#include "drawing_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

// Only "x" shows: it has one dot, of shade 1, at its top left. It and the blank are `width` wide,
// and every other character has no width. Entry i of the palette is {i, 0, 0}; the mask keeps the
// background except under shade 1.
Bytes DotFont(int width) {
  Bytes font = Words({2 * width, 2, width});
  // A character reaches from its own entry to the next one. With width 10 the blank covers columns
  // 0 to 10 and "x" 10 to 20, while "w" starts and ends at 10.
  for (int c = 0; c < 256; ++c) font = font + Words({c <= ' ' ? 0 : c <= 'x' ? width : 2 * width});
  Bytes palette = TellingPalette(0);
  for (int entry = 8; entry < 248; entry += 8) palette[4 * entry + 2] = 0;
  std::fill_n(&palette[4 * 248], 4, 255);
  std::fill_n(&palette[4 * 249], 4, 0);
  Bytes strip(4 * width);
  // Rows are stored bottom first, so with width 10 index 30 is row 1, column 10: the top left of
  // "x".
  strip[3 * width] = 1;
  return font + palette + strip;
}

struct Dot {
  int X;
  int Y;
  int Ramp;

  bool operator==(const Dot&) const = default;
  friend void PrintTo(const Dot& dot, std::ostream* out) {
    *out << dot.X << ',' << dot.Y << " in " << dot.Ramp;
  }
};

class GameText : public EngineTest {
 protected:
  void UseFonts(const Bytes& small, const Bytes& large) {
    Put(sandbox.Data() / "small.qvl", AsText(small));
    Put(sandbox.Data() / "large.qvl", AsText(large));
    EXPECT_EQ(DLLOpen(), OpenSucceeded);
  }

  static std::vector<Dot> Dots(const std::string& text, int kind) {
    constexpr int Width = 700;
    MemoryContext hdc(Width, 16);
    EXPECT_EQ(StringPreview(text.c_str(), kind, &hdc), 1);
    std::vector<Dot> dots;
    for (int i = 0; i < std::ssize(hdc.Contents); ++i) {
      // A dot has shade 1, so entry 65 means the ramp that starts at 64. Dots come out row by row,
      // and expected lists need that order.
      const int entry = static_cast<std::uint8_t>(hdc.Contents[i] >> 16);
      if (hdc.Contents[i] != MemoryContext::Blank)
        dots.push_back({i % Width, i / Width, entry - 1});
    }
    return dots;
  }
};

TEST_F(GameText, EachKindHasItsFontColoursAndWidth) {
  UseFonts(DotFont(10), DotFont(20));
  struct Case {
    int Kind;
    std::string Text;
    std::vector<Dot> Expected;
  };
  const auto blanks = [](int count) { return std::string(count, ' '); };
  // In the first case "x" and 16 blanks fill 170 pixels, the next "x" still fits, and the last
  // wraps to y 2, one font height down. The colour code takes no room.
  for (const Case& c : std::initializer_list<Case>{
           {UsageForceName, "x\1" + blanks(16) + "xx", {{0, 0, 64}, {170, 0, 56}, {0, 2, 56}}},
           {UsageMapDescription, "x\7x", {{0, 0, 56}, {10, 0, 96}}},
           {UsageMapTitle, blanks(69) + "xx", {{690, 0, 56}}},
           {UsageBriefing, "x\4x", {{0, 0, 56}, {20, 0, 72}}},
           {UsageBriefingObjectives, blanks(11) + "xx", {{110, 0, 56}, {0, 2, 56}}},
           // Centring halves 111 and 101 pixels, and a half goes to the even neighbour.
           {UsageBriefingObjectives, "\23x", {{56, 0, 56}}},
           {UsageBriefingObjectives, "\23xx", {{50, 0, 56}, {60, 0, 56}}},
           {UsageUnitName, blanks(15) + "xx", {{135, 0, 8}, {0, 2, 8}}},
           {UsageDisplayText, "\4" + blanks(61) + "xx", {{610, 0, 24}, {0, 2, 24}}},
           {UsageDisplayText, "\3x\r\n\r\n\2x", {{0, 0, 16}, {0, 10, 8}}},
           {UsageInGameObjectives, " x\rx", {{20, 0, 8}, {0, 2, 8}}},
           {UsageLeaderboard, "\23x  \r\23x", {{64, 0, 8}, {74, 2, 8}}},
           {UsageLeaderboard, "\22x \r   \22x", {{138, 0, 8}, {10, 3, 8}}},
           {Lowest, "\6 x\377", {{10, 0, 40}}},
           {UsageComment, "", {}}}) {
    EXPECT_EQ(Dots(c.Text, c.Kind), c.Expected) << "kind " << c.Kind;
  }
}

TEST_F(GameText, ADamagedFontDrawsNothing) {
  Bytes cut = DotFont(10);
  cut.pop_back();
  Bytes wild = DotFont(10);
  // This is the high byte of the entry that ends "x", which becomes 200 * 256 + 20 = 51220 in a
  // strip 20 columns wide.
  wild[6 + 2 * 'y' + 1] = 200;
  for (const Bytes& damaged : {Bytes(), cut, wild}) {
    UseFonts(damaged, DotFont(20));
    EXPECT_THAT(Dots("x", UsageDisplayText), ElementsAre());
    EXPECT_THAT(Dots("x", UsageBriefing), ElementsAre(Dot{0, 0, 56}));
  }
}

}  // namespace
}  // namespace quorvane
