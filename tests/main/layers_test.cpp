/*
 * Checks the snapping arithmetic on its own, then edits maps through the main window as a user
 * would, with clicks, drags, keys and menus. Results are read back from the engine through hMap,
 * from the editor's widgets, or from the pixels of the view. Most positions are view pixels, which
 * equal map pixels until a test scrolls. A chosen type or tile stays the tool of the left button
 * until it is dropped, so tests drop it before they select, and the order of the steps matters
 * throughout.
 */
#include "main/layers/geometry.h"
#include "main_window_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// These numbers serve both as the engine's unit types and as positions in the unit tree, since
// PickUnit uses the type as the item index.
constexpr int Marine = 0;
constexpr int Zergling = 37;
constexpr int CommandCenter = 106;
constexpr Mouse RightButton{Qt::RightButton};

// It needs no more than the fields X and Y, so it fits unit and sprite records alike.
MATCHER_P2(IsAt, x, y, "") { return arg.X == x && arg.Y == y; }

class Editing : public MainWindowTest {
 protected:
  // QImage shares its pixels, and the view goes on drawing into them. The deep copy keeps the
  // picture as it was at the time of the call.
  QImage Picture() { return Find<PictureBox>(*window, "picMap").Context().Image().copy(); }
  void Control(Qt::Key key) { Press(*window, key, Qt::ControlModifier); }
  void PickUnit(int type) { ClickItem(Find<TreeView>(*window, "tvwUnits"), type); }
  // A right click drops the chosen type if there is one. Without this, a later left click or drag
  // would place objects instead of selecting.
  void DropTool() { Click(View(), {}, RightButton); }
  // The palette has four cells of 32 pixels to a row, and the click goes to the middle of one.
  // Cell 4 is the first of the second row, at (16, 48).
  void PickTerrain(int cell) {
    Click(Find(*window, "picTiles"), QPoint(cell % 4 * 32 + 16, cell / 4 * 32 + 16));
  }
  // The group is the tile number without the position inside the group, so tests need not know
  // which variant of the ground was drawn.
  int GroupAt(int col, int row) const { return TileAt(hMap, col, row) / TilesPerGroup; }
  QStringList LocationNames() { return Rows(Find<QListWidget>(*window, "lstLocations")); }

  Box LocationBox(int index) const {
    LocationRecord location{};
    GetLocation(hMap, index, &location);
    return {location.Left, location.Top, location.Right, location.Bottom};
  }
};

TEST(Geometry, FindsTheLatticeAndTheGrid) {
  // Points are pixels and results are tiles. The lattice point (4, 3) is pixel (128, 96), the
  // corner near (100, 100), and (2, 0) is pixel (64, 0), near (60, 10).
  EXPECT_EQ(IsometricPoint({100, 100}), QPoint(4, 3));
  EXPECT_EQ(IsometricPoint({60, 10}), QPoint(2, 0));

  const GridOptions grid{.GridSnap = true};
  // Halves go to the even multiple of 32: 48 is 1.5 steps and 80 is 2.5 steps, and both become 2
  // steps, or 64.
  EXPECT_EQ(grid.Snap({48, 80}), QPoint(64, 64));
  // The end is rounded away from the start, not to the nearest line: 200 is 6.25 steps and becomes
  // 7, or 224, and 150 becomes 160.
  EXPECT_EQ(NewLocationEnd({96, 96}, {200, 150}, grid), QPoint(224, 160));
  // A location is at least one step in size. The end has not moved vertically at all, and still
  // lands on 128.
  EXPECT_EQ(NewLocationEnd({96, 96}, {100, 96}, grid), QPoint(128, 128));
  // To the left and upwards, away from the start means down: 50 becomes 32, though 64 is nearer.
  EXPECT_EQ(NewLocationEnd({96, 96}, {50, 50}, grid), QPoint(32, 32));
  // The drag is 10 right and 5 down, so the corner comes to (110, 105) and snaps to (96, 96). The
  // size of 64 by 32 is kept, whatever the grid.
  EXPECT_EQ(DraggedLocation({100, 100, 164, 132}, HitInside, {110, 110}, {120, 115}, grid),
            (Box{96, 96, 160, 128}));
  // The right edge goes to 40, past the left one at 100, and the top goes to 200, below the bottom
  // at 132. The sides are swapped, so the box stays in order.
  EXPECT_EQ(DraggedLocation({100, 100, 164, 132}, HitRight | HitTop, {}, {40, 200}, {}),
            (Box{40, 132, 100, 200}));
}

TEST_F(Editing, UnitsArePlacedSelectedMovedStackedAndDeleted) {
  EXPECT_FALSE(HasUnsavedChanges());
  PickUnit(Zergling);
  Press(*window, Qt::Key_3);
  Drag(View(), {{100, 100}, {200, 100}});
  EXPECT_TRUE(HasUnsavedChanges());
  ASSERT_THAT(UnitsOf(hMap), ElementsAre(IsAt(100, 100), IsAt(200, 100)));
  EXPECT_EQ(UnitsOf(hMap)[0].UnitType, Zergling);
  // The key 3 chooses the third player, and owners count from 0.
  EXPECT_EQ(UnitsOf(hMap)[0].Owner, 2);

  Press(*window, Qt::Key_Delete);  // Does nothing while a type is chosen.
  DropTool();
  // A band around the first unit selects it, and the arrow moves it to (101, 100).
  Drag(View(), {{150, 150}, {50, 50}});
  Press(*window, Qt::Key_Right);
  // With Ctrl the band takes units out of the selection. The second unit was not in it, so the
  // next arrow moves just the first one, to (101, 99).
  Drag(View(), {{150, 50}, {250, 150}}, {.Keys = Qt::ControlModifier});
  Press(*window, Qt::Key_Up);
  // Shift adds the second unit, and the last arrow moves both, to (100, 99) and (199, 100).
  Drag(View(), {{150, 50}, {250, 150}}, {.Keys = Qt::ShiftModifier});
  Press(*window, Qt::Key_Left);
  EXPECT_THAT(UnitsOf(hMap), ElementsAre(IsAt(100, 99), IsAt(199, 100)));

  // The answer 2.5 counts as 2, so the two selected units become two stacks of two.
  WhileModal(
      "InputBox", [this] { ChoosePopup("mnuPU_3"); }, [](QWidget& box) { Type(box, "2.5\n"); });
  EXPECT_THAT(UnitsOf(hMap), SizeIs(4));

  Control(Qt::Key_A);
  Press(*window, Qt::Key_Delete);
  EXPECT_THAT(UnitsOf(hMap), IsEmpty());
  // One undo brings back all four, so the deletion of a whole selection is a single step.
  Control(Qt::Key_Z);
  EXPECT_THAT(UnitsOf(hMap), SizeIs(4));
  Click(*window, "Redo");
  EXPECT_THAT(UnitsOf(hMap), IsEmpty());
}

// What the tree shows highlighted is what the left button places: where the choice is dropped, by
// the right button, a change of layer, or the map closed and another opened, so is the highlight.
TEST_F(Editing, TheHighlightedUnitTypeIsTheOneThatIsPlaced) {
  const auto& tree = Find<TreeView>(*window, "tvwUnits");
  // The number of units must grow by one if the tree shows a choice and by none if it does not.
  // The units come from CurrentMap(), because the last case opens another map. The right click at
  // the end clears the tool for the next case.
  const auto placesWhatItShows = [&](const char* after) {
    const std::size_t before = UnitsOf(window->CurrentMap()).size();
    const bool highlighted = tree.Selected() != nullptr;
    Click(View(), QPoint(300, 300));
    EXPECT_EQ(UnitsOf(window->CurrentMap()).size(), before + (highlighted ? 1 : 0)) << after;
    Click(View(), {}, RightButton);
  };
  PickUnit(Marine);
  Click(View(), {}, RightButton);
  placesWhatItShows("the right button");
  PickUnit(Marine);
  ChooseLayer(Layer::Sprites);
  ChooseLayer(Layer::Units);
  placesWhatItShows("a change of layer");
  PickUnit(Marine);
  const Path file = sandbox / "placed.scm";
  ASSERT_EQ(MapSave(hMap, file.c_str(), FormatHybrid), 1);
  messages.Take();
  ChooseMenu(*window, "mnuW_6");
  OpenFile(file);
  placesWhatItShows("the map closed and opened again");
}

TEST_F(Editing, SnappingPlacesOneObjectPerGridPoint) {
  Press(*window, Qt::Key_F4);
  PickUnit(Marine);
  // The first two points snap to (64, 64) and the last two to (96, 64). A second unit on the same
  // grid point would show that the drag had not remembered the last one.
  Drag(View(), {{60, 60}, {70, 70}, {90, 70}, {100, 60}});
  EXPECT_THAT(UnitsOf(hMap), ElementsAre(IsAt(64, 64), IsAt(96, 64)));
}

TEST_F(Editing, ThePlayerBoxKeepsItsOwnKeys) {
  PickUnit(Marine);
  Click(View(), QPoint(100, 100));
  // The letter moves the focus to the player box, so the two digits are typed as 12. As keys of
  // the main window they would have chosen player 1 and then player 2.
  Type(*window, "p12");
  Click(View(), QPoint(200, 100));
  EXPECT_EQ(UnitsOf(hMap).at(1).Owner, 11);
}

TEST_F(Editing, TheMenusShortcutsWinOverThePlayerBoxButTypingAndDeleteDoNot) {
  auto& numPlayer = Find<NumberBox>(*window, "numPlayer");
  PickUnit(Marine);
  Drag(View(), {{100, 100}, {200, 100}});
  DropTool();
  Type(*window, "p5");
  Press(*window, Qt::Key_Backspace);
  Type(*window, "72");
  EXPECT_EQ(numPlayer.Value(), 72);

  // Ctrl+A selects the units on the map, not the text in the box, and leaves the focus where it
  // is. The units stay selected until Delete reaches the view below.
  Control(Qt::Key_A);
  EXPECT_TRUE(numPlayer.hasFocus());
  ChooseMenu(*window, "mnuE_3");  // The Edit menu's Delete does nothing from the box.
  // From the start of the text, Delete removes the 7 and then the 2, and leaves the box empty. The
  // units survive all of this.
  Press(*window, Qt::Key_Home);
  Press(*window, Qt::Key_Delete);
  EXPECT_EQ(numPlayer.Value(), 2);
  Press(*window, Qt::Key_Delete);
  EXPECT_FALSE(numPlayer.ShowValue());
  Click(numPlayer);
  Type(*window, "3");
  Click(numPlayer);  // Selects the digit, which Delete then clears.
  Press(*window, Qt::Key_Delete);
  EXPECT_FALSE(numPlayer.ShowValue());
  Type(*window, "4");
  EXPECT_EQ(numPlayer.Value(), 4);
  EXPECT_THAT(UnitsOf(hMap), SizeIs(2));

  // Shift adds nothing from an empty spot, but the click gives the view the focus.
  Click(View(), QPoint(300, 300), {.Keys = Qt::ShiftModifier});
  Press(*window, Qt::Key_Delete);
  EXPECT_THAT(UnitsOf(hMap), IsEmpty());
  Click(numPlayer);
  // Undo goes to the map even though the box has the focus: the units return and the typed 4
  // stays.
  Control(Qt::Key_Z);
  EXPECT_THAT(UnitsOf(hMap), SizeIs(2));
  EXPECT_EQ(numPlayer.Value(), 4);
}

// The keys keep their place on the keyboard: the digit row's, unshifted, gives "&" in AZERTY.
TEST_F(Editing, TheDigitRowSetsThePlayerWhateverTheShiftAndTheLayout) {
  constexpr quint32 DigitRow = 9;  // The XKB keycode of the key of digit 1, less 1.
  const struct {
    quint32 ScanCode;
    Qt::Key Key;
    QString Text;
    Qt::KeyboardModifiers Modifiers;
    int Player;
  } cases[] = {{DigitRow + 7, Qt::Key_7, "7", {}, 7},
               {DigitRow + 3, Qt::Key_NumberSign, "#", Qt::ShiftModifier, 3},
               {DigitRow + 1, Qt::Key_Ampersand, "&", {}, 1},
               {DigitRow + 2, Qt::Key_Eacute, "\u00e9", {}, 2},
               {DigitRow + 9, Qt::Key_9, "9", Qt::ShiftModifier, 9},
               {DigitRow + 8, Qt::Key_8, "", Qt::ControlModifier, 8},
               {0, Qt::Key_4, "4", {}, 4},  // From a program, which knows no place.
               {DigitRow + 10, Qt::Key_Agrave, "\u00e0", {}, 4},  // The digit 0.
               {84, Qt::Key_5, "5", Qt::KeypadModifier, 4},
               {DigitRow + 12, Qt::Key_Equal, "=", {}, 4}};
  auto& numPlayer = Find<NumberBox>(*window, "numPlayer");
  // The cases run in order on one box. Those that expect 4 after the key without a place are keys
  // that must change nothing: the digit 0, the keypad and the equals sign. Key 7 has code 9 + 7 =
  // 16.
  for (const auto& c : cases) {
    PressKeyAt(*window, c.ScanCode, c.Key, c.Text, c.Modifiers);
    EXPECT_EQ(numPlayer.Value(), c.Player) << c.Text.toStdString() << " at " << c.ScanCode;
  }
  PickUnit(Marine);
  Click(View(), QPoint(100, 100));
  // The last player was 4, which is owner 3, so the number in the box is also the one used for
  // placing.
  EXPECT_EQ(UnitsOf(hMap).at(0).Owner, 3);
}

TEST_F(Editing, NoBoxTakesAShortcutOrIsHandedTheKeys) {
  PickUnit(Marine);
  // The change of layer hides the unit tree, which had the focus, and Qt would hand it on to
  // another widget. If that were a number box, the keypad digit would end up in it.
  Control(Qt::Key_L);
  Press(*window, Qt::Key_6, Qt::KeypadModifier);
  EXPECT_EQ(Find<NumberBox>(*window, "numLocHor").Value(), 0);

  Drag(View(), {{100, 100}, {200, 200}});
  Enter(*window, "numLocHor", "5");
  // The undo removes the location, though a box with freshly entered text might have kept the key
  // for itself.
  Control(Qt::Key_Z);
  EXPECT_THAT(LocationNames(), IsEmpty());
  Control(Qt::Key_U);
  EXPECT_EQ(window->Editing().CurrentLayer, Layer::Units);
}

TEST_F(Editing, GhostsAndBandsLeaveNoTrailEvenInAnEnlargedView) {
  window->showNormal();
  // The view is made small and then large, so that its picture and buffer have to grow after they
  // were first used.
  window->resize(600, 400);
  window->resize(1300, 700);
  ASSERT_TRUE(WaitFor([this] { return View().width() > 1100; }));
  const QImage clean = Picture();

  PickUnit(Marine);
  MouseMove(View(), {900, 500});
  const QImage ghost = Picture();
  EXPECT_NE(ghost, clean);
  // The ghost moves away and comes back. Anything left at (300, 200) would make the picture differ
  // from the first one.
  MouseMove(View(), {300, 200});
  MouseMove(View(), {900, 500});
  EXPECT_EQ(Picture(), ghost);
  DropTool();
  Drag(View(), {{10, 10}, {900, 500}, {400, 400}});
  EXPECT_EQ(Picture(), clean);

  MouseDown(View(), {10, 10});
  MouseMove(View(), {400, 400});
  // A click of the middle button in the middle of a band must not stop the band from being erased.
  Click(View(), QPoint(400, 400), {Qt::MiddleButton});
  MouseUp(View(), {400, 400});
  EXPECT_EQ(Picture(), clean);
}

// A ghost is erased with the back buffer, which holds the whole of the last redraw, down to the
// bottom row of the view's picture. That row lies under the horizontal scroll bar: a building's
// ghost reaches it from above the bar.
TEST_F(Editing, AGhostOnTheBottomRowIsErasedAfterEachRedraw) {
  const auto bottomRow = [](const QImage& picture) {
    return picture.copy(0, picture.height() - 1, picture.width(), 1);
  };
  const int barHeight = Find(*window, "hsbMap").height();
  // Ctrl+G switches the grid and so causes a full redraw. The two rounds cover a picture with the
  // grid and one without.
  for (int time = 0; time < 2; ++time) {
    Control(Qt::Key_G);
    const QImage drawn = Picture();
    PickUnit(CommandCenter);
    // This is the last row above the scroll bar, the lowest that the mouse can reach in the view.
    // The building extends below it to the bottom row, which the next check confirms.
    MouseMove(View(), {200, drawn.height() - barHeight - 1});
    EXPECT_NE(bottomRow(Picture()), bottomRow(drawn));
    DropTool();
    EXPECT_EQ(Picture(), drawn);
  }
}

TEST_F(Editing, AFullTableShowsNothingAsPlaced) {
  // UnitAdd returns zero once the table is full. The units are piled up far away from the place of
  // the click.
  while (UnitAdd(hMap, Marine, 0, 2000, 2000)) {
  }
  const QImage clean = Picture();
  PickUnit(Marine);
  Click(View(), QPoint(100, 100));
  DropTool();
  // The engine refused the unit, so the click must not leave its picture on the map.
  EXPECT_EQ(Picture(), clean);

  Control(Qt::Key_A);
  WhileModal(
      "InputBox", [this] { ChoosePopup("mnuPU_3"); }, [](QWidget& box) { Type(box, "2\n"); });
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "Error stacking!")));
}

TEST_F(Editing, TheSpritesLayerPlacesUnitsAndSpritesByItsMode) {
  ChooseLayer(Layer::Sprites);
  PickUnit(Zergling);
  Click(View(), QPoint(100, 100));
  Click(*window, "cmdSpriteMode");
  ClickItem(Find<TreeView>(*window, "tvwSprites"), 300);
  Click(View(), QPoint(200, 100));
  Click(*window, "cmdSpriteMode");
  Click(View(), QPoint(300, 100));  // There is no unit type 300.
  // Type 37 was placed as a unit and has no flag, while 300 carries the flag that marks a sprite.
  // Both are in the sprite table, and the unit table stays empty.
  EXPECT_THAT(SpritesOf(hMap), ElementsAre(SpriteRecord{Zergling, 100, 100, 0, 0, 0},
                                           SpriteRecord{300, 200, 100, 0, 0, DrawAsSprite}));
  EXPECT_THAT(UnitsOf(hMap), IsEmpty());

  DropTool();
  Click(View(), QPoint(100, 100));
  ChoosePopup("mnuPU_6");
  EXPECT_THAT(SpritesOf(hMap), ElementsAre(IsAt(200, 100)));
}

TEST_F(Editing, ABlockIsPaintedOnceForEachTileEntered) {
  constexpr int WaterCell = 4;
  constexpr int Water = 6;
  ChooseLayer(Layer::Terrain);
  PickTerrain(WaterCell);
  Enter(*window, "numBrushWidth", "2");
  // Plus enlarges the brush by one each way, from 2 by 1 to 3 by 2.
  Press(*window, Qt::Key_Plus);
  // All three points lie in tile (2, 1), so the block is painted once. It covers columns 2 to 4
  // and rows 1 to 2.
  Drag(View(), {{70, 40}, {80, 50}, {90, 60}});
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 6; ++col) {
      const bool painted = col >= 2 && col <= 4 && row >= 1 && row <= 2;
      // A kind of ground uses two neighbouring groups, one for even and one for odd columns, hence
      // the remainder.
      EXPECT_EQ(GroupAt(col, row), (painted ? Water : Dirt) + col % 2) << col << ", " << row;
    }
  }
  Control(Qt::Key_Z);
  EXPECT_EQ(GroupAt(2, 1), Dirt);
  // Nothing is left to undo, so the drag was recorded as one stroke, not one for each move.
  EXPECT_EQ(Undo(hMap), 0);
}

TEST_F(Editing, AnIsometricStrokeLandsUnderItsOutline) {
  constexpr int HighDirtCell = 3;
  constexpr int HighDirt = 4;
  ChooseLayer(Layer::Terrain);
  PickTerrain(HighDirtCell);
  Click(*window, "cmdBrushMode");
  Enter(*window, "numBrushWidth", "3");
  Enter(*window, "numBrushHeight", "2");
  Click(View(), QPoint(370, 230));

  const MapHandle expected = NewMap();
  // The click at (370, 230) belongs to the lattice point (12, 7). The same stroke is made directly
  // on a fresh map, with the brush starting four tiles to the left, in column 8.
  TerrainBrushIsom(expected, 12 - 2 * 2, 7, 3, 2, HighDirt / 2 + 1, 0);
  for (int row = 0; row < 20; ++row) {
    for (int col = 0; col < 30; ++col) {
      ASSERT_EQ(GroupAt(col, row), TileAt(expected, col, row) / TilesPerGroup);
    }
  }
  // The comparison would also hold if neither map had been painted, so one tile under the brush is
  // checked for the new ground.
  EXPECT_EQ(GroupAt(12, 9), HighDirt);
}

// Water has no shores of its own, so the diamond of the smallest brush is painted whole: its two
// rows of two cells, each two tiles wide, under the outline whose top corner is at the lattice
// point.
TEST_F(Editing, TheSmallestIsometricBrushPaintsWaterUnderItsOutline) {
  constexpr int WaterCell = 4;
  constexpr int Water = 6;
  ChooseLayer(Layer::Terrain);
  PickTerrain(WaterCell);
  Click(*window, "cmdBrushMode");
  // For the lattice point (4, 3) this gives columns 2 to 5 and rows 3 to 4. The point is captured
  // by value because the returned function outlives the call.
  const auto paintedAt = [](QPoint lattice) {
    return [lattice](int col, int row) {
      return col >= lattice.x() - 2 && col < lattice.x() + 2 && row >= lattice.y() &&
             row <= lattice.y() + 1;
    };
  };
  const auto expectWater = [&](const std::function<bool(int, int)>& painted) {
    for (int row = 0; row < 10; ++row) {
      for (int col = 0; col < 16; ++col) {
        EXPECT_EQ(GroupAt(col, row), (painted(col, row) ? Water : Dirt) + col % 2)
            << col << ", " << row;
      }
    }
  };

  Click(View(), QPoint(100, 100));
  const auto first = paintedAt(IsometricPoint({100, 100}));
  expectWater(first);
  Click(View(), QPoint(300, 160));
  const auto second = paintedAt(IsometricPoint({300, 160}));
  expectWater([&](int col, int row) { return first(col, row) || second(col, row); });

  // The clicks are undone one by one: first the second diamond goes, then the first, and after
  // that there is nothing left.
  Control(Qt::Key_Z);
  expectWater(first);
  Control(Qt::Key_Z);
  expectWater([](int, int) { return false; });
  EXPECT_EQ(Undo(hMap), 0);
}

TEST_F(Editing, ASelectedTileBecomesTheToolAndThenARecentTile) {
  TerrainBrushBlock(hMap, 1, 1, 1, 1, 97, BlockTile, 0);
  ChooseLayer(Layer::Terrain);
  // The band touches columns 1 to 3 and rows 1 to 2, which gives the brush its size of 3 by 2
  // below.
  Drag(View(), {{40, 40}, {100, 70}});
  ChoosePopup("mnuPU_13");
  EXPECT_EQ(ShownWindow("frmTilePalette"), nullptr);
  ChoosePopup("mnuPU_12");
  EXPECT_EQ(Find<NumberBox>(*window, "numBrushWidth").Value(), 3);
  EXPECT_EQ(Find<NumberBox>(*window, "numBrushHeight").Value(), 2);

  Click(View(), QPoint(40, 40));
  ChoosePopup("mnuPU_13");
  Click(View(), QPoint(330, 330));
  // The click falls in tile (10, 10), and the brush is still 3 by 2, so its far corner is (12,
  // 11). The tile there shows that the whole block was filled.
  EXPECT_EQ(TileAt(hMap, 12, 11), 97);

  // The mode button drops a single tile; the strip offers it again, and goes back to "Rect".
  Click(*window, "cmdBrushMode");
  EXPECT_EQ(window->Editing().SelectionType, TerrainTool::None);
  Click(Find(*window, "picRecent"), QPoint(10, 10));
  Click(View(), QPoint(650, 330));
  EXPECT_EQ(TileAt(hMap, 22, 11), 97);
}

TEST_F(Editing, LocationsAreCreatedMovedResizedAndDeleted) {
  ChooseLayer(Layer::Locations);
  // The drag runs up and to the left, yet the stored box has its sides in order.
  Drag(View(), {{200, 150}, {100, 100}});
  EXPECT_EQ(LocationBox(0), (Box{100, 100, 200, 150}));
  EXPECT_THAT(LocationNames(), ElementsAre("No Name"));

  // The press is inside the location, so it moves by (10, 20) and its corner comes to (210, 170).
  // The next drag takes hold of that corner and resizes the box.
  Drag(View(), {{150, 125}, {160, 145}});
  EXPECT_EQ(View().cursor().shape(), Qt::SizeAllCursor);
  Drag(View(), {{210, 170}, {300, 300}});
  EXPECT_EQ(View().cursor().shape(), Qt::SizeFDiagCursor);
  EXPECT_EQ(LocationBox(0), (Box{110, 120, 300, 300}));

  WhileModal(
      "frmLocationProperties", [this] { DoubleClick(View(), QPoint(200, 200)); },
      [](QWidget& dialog) { Type(dialog, "Base\n"); });
  EXPECT_THAT(LocationNames(), ElementsAre("Base"));

  Press(*window, Qt::Key_Delete);
  EXPECT_THAT(LocationNames(), IsEmpty());
  Control(Qt::Key_Z);
  EXPECT_THAT(LocationNames(), ElementsAre("Base"));
}

TEST_F(Editing, DeleteRemovesTheClickedLocationWhateverBoxHasTheFocus) {
  ChooseLayer(Layer::Locations);
  // On this layer Delete goes to the clicked location even from a number box, unlike on the units
  // layer, where the player box keeps the key.
  for (const char* box : {"numPlayer", "numLocHor"}) {
    Drag(View(), {{200, 150}, {100, 100}});
    Click(View(), QPoint(150, 125));
    Click(*window, box);
    Press(*window, Qt::Key_Delete);
    EXPECT_THAT(LocationNames(), IsEmpty()) << box;
  }
}

TEST_F(Editing, AnUndoneLocationIsNoLongerTheClickedOne) {
  ChooseLayer(Layer::Locations);
  Drag(View(), {{100, 100}, {200, 200}});
  ClickRow(Find<QListWidget>(*window, "lstLocations"), 0);
  EXPECT_EQ(window->Editing().LClicked, 0);
  Control(Qt::Key_Z);
  // The undo empties the slot that both indices pointed to. If they stayed at 0, later commands
  // would act on a location that is gone.
  EXPECT_EQ(window->Editing().LClicked, NoObject);
  EXPECT_EQ(window->Editing().SelectedObject, NoObject);
}

TEST_F(Editing, ALocationThatFindsNoSlotLeavesNoString) {
  for (int index = 0; LocationAdd(hMap, 2000, 2000, 2010, 2010, 1, 0, &index);) {
  }
  ChooseLayer(Layer::Locations);
  Drag(View(), {{100, 100}, {200, 200}});
  // The location is refused because the table is full, and the name meant for it must not stay
  // behind in the string table.
  EXPECT_EQ(StringOf(hMap, 8), "");
}

TEST_F(Editing, EachLayerHasItsPanelAndItsPopup) {
  const struct {
    Layer Chosen;
    const char* Panel;
    std::vector<int> Entries;
  } cases[] = {{Layer::Terrain, "picTiles", {0, 1, 7, 8, 9, 10, 11, 12, 13}},
               {Layer::FogOfWar, "picTiles", {}},
               {Layer::Sprites, "cmdSpriteMode", {0, 1, 2, 3, 4, 5, 6, 13}},
               {Layer::Locations, "lstLocations", {0, 1, 13}},
               {Layer::Units, "tvwUnits", {0, 1, 2, 3, 4, 5, 6, 13}}};
  auto& popup = Find<QMenu>(*window, "mnuPopup");
  for (const auto& c : cases) {
    ChooseLayer(c.Chosen);
    for (const char* panel : {"picTiles", "cmdSpriteMode", "lstLocations"}) {
      // Exactly the panel named in the case is visible among these three. The unit tree is not one
      // of them, so on the units layer all three must be hidden.
      EXPECT_EQ(Find(*window, panel).isVisible(), QString(panel) == c.Panel) << panel;
    }
    Click(View(), {}, RightButton);
    std::vector<int> entries;
    // The fog layer has no popup, and the visibility check keeps its list of entries empty.
    for (int i = 0; popup.isVisible() && i < popup.actions().size(); ++i) {
      if (popup.actions()[i]->isVisible()) entries.push_back(i);
    }
    EXPECT_EQ(entries, c.Entries);
    popup.close();
  }
}

}  // namespace
}  // namespace quorvane
