/*
 * Checks how the units and sprites of an open map are added, selected, stacked, changed, deleted
 * and brought back by undo. Most edits act on the current selection, so the tests select first,
 * edit, and then compare positions or the records in the saved UNIT and THG2 sections. Edits build
 * up on one map within a test, so the order of calls matters.
 */
#include "editing_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using Objects = EditingTest;

TEST_F(Objects, ANewUnitTakesTheFirstFreeSlotAndInheritsNothing) {
  LimitObjects(3);
  AddUnits({1, 2, 3});
  EXPECT_EQ(UnitAdd(hMap, 0, 0, 4, 0), 0);
  SelectUnits(2, 2);
  // These nonzero values go into the slot that is about to be freed, so the zeros expected at the
  // end prove that nothing is left of them.
  const UnitRecord values{.Serial = 7, .RelationFlags = 7};
  const UnitRecord mask{.Serial = 1, .RelationFlags = 1};
  UnitSetProperties(hMap, &values, &mask);
  UnitDelete(hMap);

  EXPECT_EQ(UnitAdd(hMap, 37, 5, 40, 50), 1);
  EXPECT_THAT(UnitXs(), ElementsAre(1, 40, 3));
  EXPECT_EQ(Saved<UnitRecord>("UNIT")[1],
            (UnitRecord{0, 40, 50, 37, 0, 65535, 65535, 5, 100, 100, 100}));
}

TEST_F(Objects, MineralFieldsAndGeysersArePlacedWithTheGamesAmounts) {
  // The types next to 176 to 178 and to 188 pin the ends of both ranges.
  const std::pair<int, std::uint32_t> placed[] = {{176, 1500}, {177, 1500}, {178, 1500},
                                                  {188, 5000}, {175, 0},    {179, 0},
                                                  {187, 0},    {189, 0},    {0, 0}};
  for (const auto& [type, amount] : placed) UnitAdd(hMap, type, 11, 0, 0);
  UnitSelect(hMap, 0, 0, 0, 0, SelectReplace);
  UnitStack(hMap, 2);  // A stack copies what its units hold.
  const std::vector<UnitRecord> units = Saved<UnitRecord>("UNIT");
  ASSERT_EQ(units.size(), 2 * std::size(placed));
  for (std::size_t i = 0; i < units.size(); ++i) {
    const auto& [type, amount] = placed[i % std::size(placed)];
    EXPECT_EQ(units[i].UnitType, type);
    EXPECT_EQ(units[i].Resources, amount) << "unit type " << type;
    EXPECT_EQ(units[i].ValidData, 65535);
  }
}

TEST_F(Objects, SelectionFollowsTheModeAndTakesPositionsAsSigned) {
  struct Case {
    int Left;
    int Right;
    int Mode;
    std::vector<int> Unselected;
  };
  AddUnits({10, 20, 30, 40000});
  // Deleting the selection leaves the unselected units to compare, and Undo restores the others
  // for the next case. As a signed 16-bit value 40000 is -25536, so 0 to Highest misses it and
  // Lowest to -1 finds it alone. Mode 77 acts like SelectAdd, and the reversed range from 30 to 20
  // matches nothing, which leaves 10 selected.
  for (const Case& c : std::initializer_list<Case>{{20, 30, SelectReplace, {10, 40000}},
                                                   {30, 30, SelectAdd, {20, 40000}},
                                                   {30, 30, 77, {20, 40000}},
                                                   {30, 20, SelectAdd, {20, 30, 40000}},
                                                   {0, Highest, SelectReplace, {40000}},
                                                   {Lowest, -1, SelectReplace, {10, 20, 30}},
                                                   {0, 99, SelectClear, {10, 20, 30, 40000}}}) {
    SelectUnits(10, 10);
    UnitSelect(hMap, c.Left, 0, c.Right, 0, c.Mode);
    UnitDelete(hMap);
    EXPECT_EQ(UnitXs(), c.Unselected) << c.Left << " to " << c.Right << ", mode " << c.Mode;
    Undo(hMap);
  }
}

TEST_F(Objects, StackingFillsGapsFirstAndStopsAtTheCapacity) {
  LimitObjects(6);
  AddUnits({1, 2, 3});
  DeleteUnits(1, 1);
  SelectUnits(3, 3);
  EXPECT_EQ(UnitStack(hMap, Lowest), 1);
  // The height counts the unit itself, so 3 adds two copies: one in the gap that unit 1 left and
  // one at the end.
  EXPECT_EQ(UnitStack(hMap, 3), 1);
  UnitMove(hMap, -10, Lowest);  // The copies are not selected, and positions wrap.
  EXPECT_THAT(UnitXs(), ElementsAre(3, 2, 65529, 3));

  SelectUnits(2, 2);
  EXPECT_EQ(UnitStack(hMap, Highest), 0);
  EXPECT_THAT(UnitXs(), ElementsAre(3, 2, 65529, 3, 2, 2));
}

TEST_F(Objects, TheMaskTellsWhatSelectedUnitsShareAndWhatToApply) {
  AddUnits({1, 2});
  UnitRecord values{.Owner = 9};
  UnitRecord mask{.Unused = 5, .LinkedSerial = 6};
  EXPECT_EQ(UnitGetProperties(hMap, &values, &mask), 0);
  EXPECT_EQ(values, UnitRecord{.Owner = 9});

  SelectUnits(2, 2);
  const UnitRecord changes{
      .Serial = 0x44332211, .Owner = 3, .Shield = 50, .StateFlags = 1, .LinkedSerial = 8};
  // Serial is masked by byte: the nonzero bytes 0x80 and 0x01 let 0x33 and 0x11 through. ValidData
  // is masked by bit, so 2 turns 65535 into 65533. A Shield mask of 2 changes nothing, and
  // StateFlags is taken although its mask is zero.
  const UnitRecord apply{
      .Serial = 0x00800001, .ValidData = 2, .Owner = 1, .Shield = 2, .LinkedSerial = 1};
  UnitSetProperties(hMap, &changes, &apply);
  EXPECT_EQ(Saved<UnitRecord>("UNIT")[1],
            (UnitRecord{0x00330011, 2, 0, 0, 0, 65535, 65533, 3, 100, 100, 100, 0, 0, 1}));

  SelectUnits(1, 2);
  EXPECT_EQ(UnitGetProperties(hMap, &values, &mask), 1);
  EXPECT_EQ(values, Saved<UnitRecord>("UNIT")[0]);
  // Serials 0 and 0x00330011 agree in bytes 1 and 3, hence 0x01000100. The 5 and 6 are still those
  // set at the start, as neither call writes these two fields.
  EXPECT_EQ(mask,
            (UnitRecord{0x01000100, 0, 1, 1, 1, 65535, 65533, 0, 1, 1, 1, 1, 1, 65534, 5, 6}));
}

TEST_F(Objects, SpritesAreEditedAlikeButOnlyAddingAndDeletingIsRecorded) {
  SpriteAdd(hMap, 7, 1, 10, 20, DrawAsSprite);
  SpriteAdd(hMap, 7, 2, 30, 20, 0);
  SpriteSelect(hMap, 0, 0, 99, 99, SelectReplace);
  SpriteRecord values{};
  SpriteRecord mask{};
  EXPECT_EQ(SpriteGetProperties(hMap, &values, &mask), 1);
  EXPECT_EQ(mask, (SpriteRecord{1, 0, 1, 0, 1, 65535 - DrawAsSprite}));

  SpriteSelect(hMap, 10, 20, 10, 20, SelectReplace);
  values = {.Number = 9, .SpriteFlags = 1};
  mask = {.Number = 1, .SpriteFlags = 1};
  SpriteSetProperties(hMap, &values, &mask);
  SpriteMove(hMap, 1, 2);
  SpriteStack(hMap, 2);
  SpriteDelete(hMap);
  // The first Undo restores the deleted sprite. The second takes back the adding of the sprite at
  // 30, because changing, moving and stacking left no record, so the edited sprite and its copy
  // remain.
  Undo(hMap);
  Undo(hMap);
  const SpriteRecord edited{9, 11, 22, 1, 0, DrawAsSprite + 1};
  EXPECT_THAT(Saved<SpriteRecord>("THG2"), ElementsAre(edited, edited));
}

}  // namespace
}  // namespace quorvane
