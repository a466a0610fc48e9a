/*
 * Checks how unit and sprite pictures are decoded, coloured and drawn, and what happens when a
 * picture or table is out of range, damaged or missing. The tests change the game data held in
 * starDat or brooDat, have the engine read it through Restart or WriteGame, and then compare
 * pixels of a MemoryContext and the messages that were shown. Messages gather until they are
 * taken, so a test takes them after the step that it checks.
 */
#include "drawing_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Pixel Blank = MemoryContext::Blank;
constexpr char SpritePicture[] = "unit\\sprite.grp";

class Pictures : public DrawingTest {
 protected:
  // The pixel at the centre of a drawing, which must succeed exactly when there is one.
  Pixel Drawn(decltype(RenderUnit) render, int id, int color, int frame = 0) {
    MemoryContext hdc(1, 1);
    const int result = render(hMap, &hdc, 0, 0, id, frame, color);
    EXPECT_EQ(result, !hdc.IsBlank());
    return hdc.At(0, 0);
  }
};

TEST_F(Pictures, PalettesFollowTheCodeThePlayerAndTheUnitType) {
  Restart();
  const std::array<std::uint8_t, PlayerCount> zeros{};
  // Player 3 gets colour 9, so a unit drawn for that player shows 100 + 9 = 109. Code 11 lies past
  // this array and shows its own 111, and sprite 130 takes code 3 directly, as 103.
  const std::array<std::uint8_t, PlayableCount> colors{0, 0, 0, 9};
  SetPlayerSettings(hMap, zeros.data(), zeros.data(), colors.data());
  EXPECT_EQ(Drawn(RenderUnit, 0, 3), UnitsColor(109));
  EXPECT_EQ(Drawn(RenderUnit, 0, 11), UnitsColor(111));
  EXPECT_EQ(Drawn(RenderUnit, 206, 3), TerrainColor(9));
  EXPECT_EQ(Drawn(RenderSprite, 130, 3), UnitsColor(103));
  EXPECT_EQ(Drawn(RenderSprite, 130, UnitsPalette), UnitsColor(9));
  EXPECT_EQ(Drawn(RenderSprite, 487, TerrainPalette), TerrainColor(30));
  EXPECT_EQ(Drawn(RenderSprite, 488, TerrainPalette), TerrainColor(20));
}

TEST_F(Pictures, WhatLiesBeyondTheTablesIsNotDrawn) {
  Restart();
  for (const int type : {Lowest, -1, 227, 228, Highest})
    EXPECT_EQ(Drawn(RenderUnit, type, 0), Blank);
  for (const int sprite : {-1, 517}) EXPECT_EQ(Drawn(RenderSprite, sprite, 0), Blank);
  for (const int color : {-3, 256}) EXPECT_EQ(Drawn(RenderSprite, 0, color), Blank);
  for (const int frame : {-1, 1}) EXPECT_EQ(Drawn(RenderSprite, 0, 0, frame), Blank);
  MemoryContext hdc(4, 4);
  // Lying far outside the view is no failure: the call returns 1 and leaves the context blank,
  // unlike an id, colour or frame out of range.
  for (const int far : {Lowest, Highest}) EXPECT_EQ(RenderUnit(hMap, &hdc, far, far, 0, 0, 0), 1);
  EXPECT_TRUE(hdc.IsBlank());
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(Pictures, FramesSkipRepeatCopyAndShareData) {
  // The frame before the last ends at the end of the file, as the last repeats the first.
  const Bytes first = Bytes{1, 1, 67, 2} + Words({30, 0});
  // The header takes 6 bytes and three frame entries 8 each, so the first frame's data begins at
  // 30; its 78 bytes end at 108, where the middle frame begins. In the first row, 130 skips 2
  // pixels, 65 repeats colour 0 once and 2 copies the colours 6 and 7. The frame itself starts at
  // column 1, so these land from column 3 on.
  starDat[SpritePicture] = Words({3, 68, 4}) + first + Bytes{0, 0, 1, 1} + Words({108, 0}) + first +
                           Words({4, 11}) + Bytes{130, 65, 0, 2, 6, 7, 129} + Bytes{129, 64} +
                           Bytes(64, 8) + Bytes{130} + Words({2}) + Bytes{1, 5};
  Restart();
  for (const int frame : {0, 2}) {
    MemoryContext hdc(68, 4);
    ASSERT_EQ(RenderSprite(hMap, &hdc, 34, 2, 0, frame, UnitsPalette), 1);
    MemoryContext expected(68, 4);
    std::ranges::copy(std::array{UnitsColor(0), UnitsColor(6), UnitsColor(7)},
                      &expected.Contents[68 + 3]);
    std::fill_n(&expected.Contents[2 * 68 + 2], 64, UnitsColor(8));
    EXPECT_EQ(hdc.Contents, expected.Contents);
  }
  MemoryContext hdc(1, 1);
  RenderSprite(hMap, &hdc, 34, 2, 0, 1, UnitsPalette);
  EXPECT_EQ(hdc.At(0, 0), UnitsColor(5));
}

TEST_F(Pictures, ADamagedPictureIsReportedAndNotDrawn) {
  const Bytes sound = PlainPicture(20);
  const auto with = [&](int offset, std::uint8_t value) {
    Bytes damaged = sound;
    damaged[offset] = value;
    return damaged;
  };
  // Cut short twice; too many frames; data, rows and a row beyond the end; an overlong run.
  for (const Bytes& damaged : {Bytes(3), Bytes(sound.begin(), sound.end() - 1), with(1, 255),
                               with(13, 255), with(15, 255), with(17, 255), with(18, 127)}) {
    starDat[SpritePicture] = damaged;
    Restart();
    EXPECT_EQ(Drawn(RenderSprite, 0, 0), Blank);
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, SpritePicture)));
  }
}

TEST_F(Pictures, AMissingPictureIsReportedOnceAndTriedAgain) {
  starDat.erase(SpritePicture);
  Restart();
  // Three drawings of two sprites need the same picture, yet only one message may come of them.
  for (const int sprite : {0, 0, 1}) EXPECT_EQ(Drawn(RenderSprite, sprite, 0), Blank);
  EXPECT_THAT(messages.Take(),
              ElementsAre(IsMessage("GRPLoadMPQ - Failed to open file", SpritePicture)));

  starDat[SpritePicture] = PlainPicture(20);
  // The archive is written again without a Restart, so the running engine must look for the
  // picture anew.
  WriteGame();
  EXPECT_EQ(Drawn(RenderSprite, 0, 0), UnitsColor(20));
}

TEST_F(Pictures, TheEditorMayDoAnythingWhileAMissingPictureIsReported) {
  starDat.erase(SpritePicture);
  Restart();
  SpriteAdd(hMap, 0, 0, 0, 0, DrawAsSprite);
  SpriteAdd(hMap, 130, 0, 0, 0, DrawAsSprite);
  MemoryContext hdc(8, 8);
  int boxes = 0;
  const MessagePresenter editor([&](const Message&) {
    ++boxes;
    // Drawing again from within the message must not raise a second one, and DLLClose then closes
    // the engine while the outer TerrainRender is still at work.
    TerrainRender(hMap, &hdc, 0, 0, 8, 8);
    DLLClose();
    return Answer::Ok;
  });
  EXPECT_EQ(TerrainRender(hMap, &hdc, 0, 0, 8, 8), 1);
  EXPECT_EQ(boxes, 1);
  // This colour is that of sprite 130, so the outer drawing went on past the sprite whose picture
  // is missing.
  EXPECT_EQ(hdc.At(0, 0), TerrainColor(9));
}

TEST_F(Pictures, ShortOrMissingTablesFailTheStartUntilTheyAreRepaired) {
  const Members sound = brooDat;
  for (const auto& [member, contents] : sound) {
    if (!member.starts_with("arr")) continue;
    brooDat = sound;
    // The loop runs over the copy, so contents stays valid while brooDat is replaced in each
    // round.
    brooDat[member].resize(contents.size() / 2);
    EXPECT_EQ(Restart(), OpenNoGameData) << member;
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage("DLL Debug", "SpritesLoad failed!")));
    EXPECT_EQ(Drawn(RenderUnit, 0, 0), Blank);
  }

  std::filesystem::remove(StarDatName);
  EXPECT_EQ(DLLOpen(), OpenNoGameData);
  EXPECT_THAT(messages.Take(),
              ElementsAre(IsMessage("SpritesLoad Debug", "Failed to open stardat.mpq!"),
                          IsMessage("DLL Debug", "SpritesLoad failed!")));
  brooDat = sound;
  WriteGame();
  EXPECT_EQ(DLLOpen(), OpenSucceeded);
  EXPECT_EQ(Drawn(RenderUnit, 0, 0), UnitsColor(100));
}

TEST_F(Pictures, WithoutTheExpansionTheSmallerTablesAreRead) {
  DLLClose();
  std::filesystem::copy(AppFolder() / "game" / StarDatName, StarDatName);
  WriteInstallPath(sandbox.Work());
  EXPECT_EQ(DLLOpen(), OpenSucceeded);
  hMap = NewMap();
  MemoryContext hdc(1, 1);
  EXPECT_EQ(RenderUnit(hMap, &hdc, 0, 0, 0, 0, 0), 1);
  // The first test draws this same sprite, 488, with the expansion's tables in place.
  EXPECT_EQ(RenderSprite(hMap, &hdc, 0, 0, 488, 0, 0), 0);
}

}  // namespace
}  // namespace quorvane
