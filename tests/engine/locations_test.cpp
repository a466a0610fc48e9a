/*
 * Checks how locations are added, found, renamed and deleted, and above all what undo and redo do
 * to their name strings. A location holds only the number of its name, and the scenario or other
 * locations may use the same number. The tests therefore arrange who shares a string, edit, step
 * through the history, and then look at both the record and the text behind it.
 */
#include "editing_test.h"

namespace quorvane {
namespace {

using Locations = EditingTest;

// A new map already uses this string for its title, so a location named by it shares the string
// from the start.
constexpr StringId TitleString = 1;

TEST_F(Locations, SlotsFillAroundAnywhereUntilAllAreUsed) {
  LocationRecord location{};
  for (const int index : {Lowest, -1, AnywhereLocation + 1}) {
    EXPECT_EQ(GetLocation(hMap, index, &location), 0);
    EXPECT_EQ(SetLocation(hMap, index, &location), 0);
    EXPECT_EQ(LocationDelete(hMap, index), 0);
  }
  // The refused calls above must not have left a step in the history.
  EXPECT_EQ(Undo(hMap), 0);

  for (int index = 0; index < MaxLocations; ++index) {
    if (index == AnywhereLocation) continue;
    ASSERT_EQ(AddLocation(TitleString), index);
  }
  EXPECT_EQ(AddLocation(TitleString), -1);
}

TEST_F(Locations, TheHitTestFindsEdgesCornersAndInsides) {
  AddLocation(0, {100, 100, 200, 200});
  AddLocation(0, {140, 140, 300, 160});
  // Lies at the limits of int, where adding a margin to an edge, or taking it away, would
  // overflow.
  AddLocation(0, {Lowest, Highest - 9, Lowest + 9, Highest});
  struct Case {
    int X;
    int Y;
    int Index;
    int Hit;
  };
  // At (140, 150) the point is on the left edge of location 1, yet inside location 0, which wins.
  // At (96, 150), 4 pixels outside, location 0 is still named but without a hit; at 95 nothing is.
  for (const Case& c : std::initializer_list<Case>{{102, 150, 0, HitLeft},
                                                   {102, 102, 0, HitLeft | HitTop},
                                                   {198, 202, 0, HitRight | HitBottom},
                                                   {140, 150, 0, HitInside},
                                                   {204, 150, 1, HitInside},
                                                   {196, 204, 0, HitNone},
                                                   {96, 150, 0, HitNone},
                                                   {95, 150, -1, HitNone},
                                                   {0, 0, -1, HitNone},
                                                   {Lowest, Highest, 2, HitLeft | HitBottom}}) {
    // Starts with values that no case expects, so a call that writes nothing fails.
    std::pair found(99, 99);
    LocationGetCursor(hMap, c.X, c.Y, &found.first, &found.second);
    EXPECT_EQ(found, std::pair(c.Index, c.Hit)) << c.X << ", " << c.Y;
  }
}

TEST_F(Locations, DeletingEmptiesOnlyANameThatNothingElseUses) {
  const StringId name = AddString("Base");
  AddLocation(name);
  AddLocation(name);
  AddLocation(TitleString);
  LocationDelete(hMap, 2);
  LocationDelete(hMap, 0);
  EXPECT_EQ(StringOf(hMap, TitleString), "Title");
  EXPECT_EQ(NameOf(1), "Base");
  LocationDelete(hMap, 1);
  EXPECT_EQ(StringOf(hMap, name), "");
  EXPECT_EQ(Location(1), LocationRecord{});
}

TEST_F(Locations, UndoingADeletionRestoresTheIndexAndSparesTheStringsNewOwner) {
  const StringId name = AddString("Base");
  LocationDelete(hMap, AnywhereLocation);
  Undo(hMap);
  EXPECT_EQ(NameOf(AnywhereLocation), "Anywhere");

  AddLocation(name);
  LocationDelete(hMap, 0);
  // The deletion emptied the string, so its number is the first free one and goes to the new text.
  EXPECT_EQ(AddString("Hello"), name);
  // The next number is empty, but spoken for.
  SetScenarioProperties(hMap, name, name + 1);
  // Reaches back to the deletion, as neither the new string nor the scenario's properties made a
  // step. "Base" has to move to a number other than these two.
  Undo(hMap);
  EXPECT_EQ(NameOf(0), "Base");
  Redo(hMap);
  Undo(hMap);
  EXPECT_EQ(StringOf(hMap, name), "Hello");
  EXPECT_EQ(StringOf(hMap, name + 1), "");
}

TEST_F(Locations, OneUndoRestoresRecordAndNameEvenOfASharedString) {
  AddLocation(TitleString);
  const LocationRecord before = Location(0);
  Rename(0, "Base");
  Undo(hMap);
  EXPECT_EQ(Location(0), before);
  EXPECT_EQ(NameOf(0), "Title");
  Redo(hMap);
  EXPECT_EQ(Location(0).ElevationFlags, 1);
  EXPECT_EQ(NameOf(0), "Base");
}

TEST_F(Locations, UndoingARenamingSparesAStringThatGainedAUser) {
  const StringId name = AddString("Old");
  AddLocation(name);
  Rename(0, "New");
  SetScenarioProperties(hMap, name, 0);
  Undo(hMap);
  // The title now uses the renamed string, so "Old" must come back under another number.
  EXPECT_EQ(NameOf(0), "Old");
  Undo(hMap);
  EXPECT_EQ(StringOf(hMap, name), "New");
}

TEST_F(Locations, AnEqualNameDoesNotMakeTwoLocationsShareAString) {
  AddLocation(AddString("No Name"));
  Undo(hMap);
  AddLocation(AddString("No Name"));
  Redo(hMap);
  Rename(1, "Base");
  EXPECT_EQ(NameOf(0), "No Name");
}

TEST_F(Locations, ASharedNameSurvivesAFullTableAndANewNumber) {
  const StringId name = AddString("Old");
  AddLocation(name);
  AddLocation(name);
  Rename(0, "New");
  LocationDelete(hMap, 0);
  LocationDelete(hMap, 1);
  StringId id = name;
  while (StringSetString(hMap, id, "Taken")) ++id;
  StringDelete(hMap, 500);
  // The first undo puts "Old" at 500, the only free number. The last one, which reverts the
  // renaming, must lead location 0 there too, and not to its former number, which now holds
  // "Taken".
  for (int step = 0; step < 3; ++step) Undo(hMap);
  EXPECT_EQ(Location(0).NameString, 500);
  EXPECT_EQ(Location(1).NameString, 500);
  EXPECT_EQ(NameOf(0), "Old");
}

TEST_F(Locations, EditsOfAFreeSlotNeverMakeALocation) {
  const LocationRecord record{1, 2, 300, 400};
  SetLocation(hMap, 0, &record);
  LocationDelete(hMap, 0);
  Undo(hMap);
  EXPECT_EQ(Location(0), record);
  // The slot holds a record but still counts as free, so the new location gets it, and the redo
  // must not take that location away.
  EXPECT_EQ(AddLocation(TitleString), 0);
  Redo(hMap);
  EXPECT_EQ(NameOf(0), "Title");
}

}  // namespace
}  // namespace quorvane
