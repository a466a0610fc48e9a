/*
 * Checks undo and redo by comparing what the map holds before and after. The History tests follow
 * short sequences of unit edits and read the units' x positions in slot order, which shows both
 * who is there and in which slot. RandomHistory mixes edits of units, sprites, terrain and
 * locations with undo and redo, and keeps its own stack of earlier contents to hold each undo
 * against.
 */
#include <random>
#include <tuple>

#include "editing_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using History = EditingTest;

TEST_F(History, DeletedUnitsReturnUnselectedToTheirOwnSlots) {
  EXPECT_EQ(Undo(hMap), 0);
  EXPECT_EQ(Redo(hMap), 0);
  AddUnits({1, 2, 3, 4});
  DeleteUnits(1, 1);
  DeleteUnits(3, 4);
  EXPECT_EQ(Undo(hMap), 1);
  // Returned units are not selected, so this deletes nothing, and 5 then takes slot 0, which unit
  // 1 left free.
  UnitDelete(hMap);
  AddUnits({5});
  EXPECT_THAT(UnitXs(), ElementsAre(5, 2, 3, 4));
}

TEST_F(History, AUnitWhoseSlotIsTakenLeavesTheOthersTheirs) {
  AddUnits({1, 2, 3});
  DeleteUnits(1, 2);
  SelectUnits(3, 3);
  // The copy of 3 lands in slot 0, which unit 1 had. Undoing the deletion puts 2 back into slot 1
  // and sends 1 to the end, slot 3.
  UnitStack(hMap, 2);
  Undo(hMap);
  EXPECT_THAT(UnitXs(), ElementsAre(3, 2, 3, 1));
  // The placings find their units again, and the unrecorded copy stays.
  Undo(hMap);
  Undo(hMap);
  EXPECT_THAT(UnitXs(), ElementsAre(3, 1));
  Undo(hMap);
  EXPECT_THAT(UnitXs(), ElementsAre(3));
}

// New edits do not discard the redo entries. Both old ones can still be redone and undone with the
// answer 1, yet they must not touch the new unit, though it has the same slot and the same record
// as theirs.
TEST_F(History, StaleRedoEntriesSpareTheNextUnitInTheSlot) {
  AddUnits({1});
  SelectUnits(1, 1);
  const UnitRecord values{.X = 9};
  const UnitRecord mask{.X = 1};
  UnitSetProperties(hMap, &values, &mask);
  UnitDelete(hMap);
  Undo(hMap);
  Undo(hMap);
  DeleteUnits(1, 1);
  AddUnits({1});  // The very same record.
  for (const auto step : {Redo, Redo, Undo, Undo}) {
    EXPECT_EQ(step(hMap), 1);
    EXPECT_THAT(UnitXs(), ElementsAre(1));
  }
  Undo(hMap);
  EXPECT_THAT(UnitXs(), IsEmpty());
}

TEST_F(History, AMovedUnitIsStillUndoneAndIsRedoneWhereItWasPlaced) {
  AddUnits({1});
  SelectUnits(1, 1);
  // The move is not recorded, so the next undo takes back the placing, although the unit is now at
  // 6. Redo places it at 1 again.
  UnitMove(hMap, 5, 0);
  Undo(hMap);
  AddUnits({2});
  Redo(hMap);
  EXPECT_THAT(UnitXs(), ElementsAre(2, 1));
}

TEST_F(History, AUnitThatAFullListHasNoRoomForIsKept) {
  LimitObjects(2);
  AddUnits({1, 2});
  DeleteUnits(1, 1);
  SelectUnits(2, 2);
  UnitStack(hMap, 2);
  // Both slots hold a 2, so unit 1 cannot return, but the undo still counts as done. Its entry
  // keeps the unit, and once there is room, a redo and another undo bring it back.
  EXPECT_EQ(Undo(hMap), 1);
  EXPECT_THAT(UnitXs(), ElementsAre(2, 2));
  DeleteUnits(2, 2);
  Redo(hMap);
  Undo(hMap);
  EXPECT_THAT(UnitXs(), ElementsAre(1));
}

class RandomHistory : public EditingTest, public testing::WithParamInterface<int> {
 protected:
  // A name counts by its text, since its number may change.
  auto Contents() {
    std::vector<std::pair<LocationRecord, std::string>> locations;
    for (LocationRecord location : Saved<LocationRecord>("MRGN")) {
      // The number is set to 0 in the copy and the text is compared in its place.
      const StringId name = std::exchange(location.NameString, 0);
      locations.emplace_back(location, StringOf(hMap, name));
    }
    return std::tuple(Tiles(), Saved<UnitRecord>("UNIT"), Saved<SpriteRecord>("THG2"), locations,
                      StringOf(hMap, SharedName));
  }

  // Answers whether an action was recorded.
  bool Edit() {
    const int x = Below(20);
    UnitSelect(hMap, x, 0, x + 4, 0, SelectReplace);
    SpriteSelect(hMap, x, 0, x + 4, 0, SelectReplace);
    const UnitRecord values{.Resources = static_cast<std::uint32_t>(Below(999))};
    const UnitRecord mask{.Resources = 1};
    switch (Below(12)) {
      case 0:
      case 1:
        return UnitAdd(hMap, 0, 0, x, 0);
      case 2:
        return UnitDelete(hMap);
      case 3:
        return UnitSetProperties(hMap, &values, &mask);
      case 4:
        return Below(3) > 0 ? SpriteAdd(hMap, 0, 0, x, 0, 0) : SpriteDelete(hMap);
      case 5:
        return TerrainBrushBlock(hMap, Below(Side), Below(Side), 3, 3, 8, BlockTerrain, 20);
      case 6:
        return TerrainBrushIsom(hMap, x - 8, Below(20) - 6, Below(5), Below(5), Below(16), 20);
      // Five of the twelve draws, 7 to 11, end here.
      default:
        return EditLocation(Below(3));
    }
  }

  bool EditLocation(int index) {
    LocationRecord location = Location(index);
    // A location without a name is taken as unused, so one is added instead.
    if (location.NameString == 0) return AddLocation(AnyName()) >= 0;
    switch (Below(3)) {
      case 0:
        return LocationDelete(hMap, index);
      case 1:
        Rename(index, std::to_string(Below(4)));
        return true;
      default:
        location.NameString = AnyName();
        return SetLocation(hMap, index, &location);
    }
  }

  // Often picks a name already in use, so that strings have several holders and an undo has to
  // deal with shared ones.
  StringId AnyName() {
    const StringId inUse = Below(4) == 0 ? SharedName : Location(Below(3)).NameString;
    return inUse != 0 && Below(2) == 0 ? inUse : AddString(std::to_string(Below(4)));
  }

  int Below(int count) { return static_cast<int>(random_() % count); }

 private:
  static constexpr StringId SharedName = 4;  // A force's.
  std::mt19937 random_ = std::mt19937(GetParam());
};

TEST_P(RandomHistory, EveryUndoGivesBackWhatItsEditOrRedoFound) {
  LimitObjects(5);
  // A gap below the names makes restored ones change their numbers.
  SetScenarioProperties(hMap, 0, 0);
  std::vector<decltype(Contents())> found;
  // After 120 random steps the choice is fixed at 0, which undoes until the stack is empty.
  for (int step = 0; step < 120 || !found.empty(); ++step) {
    const int choice = step < 120 ? Below(10) : 0;
    // Deletes string 1 at step 30 and string 2 at step 60. Neither goes onto the stack, as no undo
    // is expected to return them.
    if (step == 30 || step == 60) StringDelete(hMap, step / 30);
    if (choice < 3) {
      ASSERT_EQ(Undo(hMap), !found.empty());
      if (found.empty()) continue;
      ASSERT_TRUE(Contents() == found.back()) << "at step " << step;
      found.pop_back();
    } else {
      // Taken before the action, but kept only if the action was recorded; otherwise the stack
      // would no longer match the history.
      auto before = Contents();
      if (choice < 5 ? Redo(hMap) : Edit()) found.push_back(std::move(before));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomHistory, testing::Range(0, 4));

}  // namespace
}  // namespace quorvane
