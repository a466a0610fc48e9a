/*
 * Tests two windows that place many units at once: one lays out a grid or an ellipse and stays
 * open beside the main window, the other is modal and covers the map for the chosen players. The
 * array tests pick the type in the main window and the layout in the array's own boxes. Results
 * are read from a saved copy of the map, and the recorded messages tell why nothing was placed.
 */
#include <QTabBar>

#include "main_window_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Boxes = std::initializer_list<std::pair<const char*, const char*>>;

MATCHER_P2(IsAt, x, y, "") { return arg.X == x && arg.Y == y; }

class ArrayPlacement : public MainWindowTest {
 protected:
  QWidget& Open() {
    ChoosePopup("mnuPU_4");
    return *ShownWindow("frmArray");
  }
  void Place(Boxes boxes = {}) {
    // Boxes that are not listed keep their last text, so a call without arguments repeats the
    // layout before it.
    for (const auto& [box, text] : boxes) Enter(array, box, text);
    Click(array, "cmdOk");
  }
  void PlaceSquare() {
    // Three columns and rows, 64 apart around 320, stand at 256, 320 and 384.
    Place({{"numColumns", "3"},
           {"numRows", "3"},
           {"numSpacingX", "64"},
           {"numSpacingY", "64"},
           {"numOriginX", "320"},
           {"numOriginY", "320"}});
  }
  void ChoosePolar() {
    auto& tabs = *array.findChild<QTabBar*>();
    Click(tabs, tabs.tabRect(1).center());
  }
  TreeView& Tree(const QString& name = "tvwUnits") { return Find<TreeView>(*window, name); }

  // Opened by its initialiser, which runs after the base constructor has started the editor and
  // made the map that Open needs.
  QWidget& array = Open();
};

TEST_F(ArrayPlacement, PlacesTheChosenUnitOnItsOwnMapAndMarksIt) {
  // Saving clears the unsaved changes, so the last check can only be answered by what the array
  // placed.
  ASSERT_TRUE(window->FileSaveMapAs(hMap, sandbox / "first.scx", FormatBroodWar));
  // The new map becomes the current one, yet the array stays with the map it was opened on.
  const MapHandle other = CreateMap();
  ClickItem(Tree(), 37);
  Enter(*window, "numPlayer", "3");
  PlaceSquare();
  const auto units = UnitsOf(hMap);
  // Without the filled box the centre is left out, which gives 9 - 1 = 8. Slots run down each
  // column first, so slot 1 is the middle of the left column.
  ASSERT_THAT(units, SizeIs(8));
  EXPECT_THAT(units[1], IsAt(256, 320));
  EXPECT_EQ(units[1].UnitType, 37);
  // The player box counts from 1 and the record from 0.
  EXPECT_EQ(units[1].Owner, 2);
  EXPECT_THAT(UnitsOf(other), IsEmpty());

  Click(array, "chkRectFilled");
  Press(array, Qt::Key_Return);
  Press(array, Qt::Key_Escape);
  EXPECT_FALSE(array.isVisible());
  EXPECT_THAT(UnitsOf(hMap), SizeIs(8 + 9));
  window->ShowMap(hMap);
  EXPECT_TRUE(HasUnsavedChanges());
}

TEST_F(ArrayPlacement, SpritesFillTheGridWhateverTheBoxSays) {
  ChooseLayer(Layer::Sprites);
  ClickItem(Tree(), 37);
  PlaceSquare();
  Click(*window, "cmdSpriteMode");
  Place();
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "No sprite selected.")));
  ClickItem(Tree("tvwSprites"), 5);
  Place();

  const auto sprites = SpritesOf(hMap);
  // Two full grids of 9, although the filled box is not ticked. Slot 4 is the centre of the first
  // grid and 9 + 4 = 13 that of the second.
  ASSERT_THAT(sprites, SizeIs(18));
  EXPECT_EQ(sprites[4], (SpriteRecord{37, 320, 320, 0, 0, 0}));
  EXPECT_EQ(sprites[13], (SpriteRecord{5, 320, 320, 0, 0, DrawAsSprite}));
}

TEST_F(ArrayPlacement, PlacesNothingAtTheBorderOrWithoutAType) {
  ClickNode(Tree(), Tree().topLevelItem(0));
  PlaceSquare();
  ClickItem(Tree(), 0);
  // The right column would stand at 1984 + 64 = 2048, which is the full width of 64 tiles of 32
  // pixels. The whole array is then refused, not just that column.
  Place({{"numOriginX", "1984"}});
  TerrainResize(hMap, 32, 32, 0, 0);
  // On 32 tiles the map is 1024 pixels wide, so this origin fits only the old size.
  Place({{"numOriginX", "1500"}});
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "No unit selected."),
                                           IsMessage("Array Warning.", "off the borders"),
                                           IsMessage("Array Warning.", "off the borders")));
  ChooseLayer(Layer::Terrain);
  PlaceSquare();
  EXPECT_THAT(messages.Take(), IsEmpty());
  EXPECT_THAT(UnitsOf(hMap), IsEmpty());

  ChooseMenu(*window, "mnuW_6");
  EXPECT_FALSE(array.isVisible());
}

TEST_F(ArrayPlacement, EllipseAroundACentreInGridUnits) {
  window->Grid().GridOffsetX = 8;
  ClickItem(Tree(), 0);
  ChoosePolar();
  Click(array, "chkGrid");
  // With the grid on, the origin counts in steps of 32 pixels plus the offset: 10 * 32 + 8 = 328
  // across and 320 down. A phase of 90 puts the first unit below the centre, at 320 + 32 = 352,
  // and the second opposite, at 288.
  Place({{"numCount", "2"},
         {"numRadiusX", "64"},
         {"numRadiusY", "32"},
         {"numPhase", "90"},
         {"numOriginX", "10"},
         {"numOriginY", "10"}});
  EXPECT_THAT(UnitsOf(hMap), ElementsAre(IsAt(328, 352), IsAt(328, 288)));
  Click(array, "chkGrid");
  EXPECT_EQ(Find<NumberBox>(array, "numOriginX").Value(), 328);

  Place({{"numCount", "65535"}});
  // Placing stops when the map is full, and the two units from before count towards the limit.
  EXPECT_THAT(UnitsOf(hMap), SizeIs(UnitLimit.Default));
}

class MapRevealers : public MainWindowTest {
 protected:
  void Use(const std::function<void(QWidget&)>& use) {
    WhileModal(
        "frmMapRevealers", [this] { ChooseMenu(*window, "mnuT_0"); }, use);
  }
  static Qt::CheckState All(QWidget& shown) {
    return Find<QCheckBox>(shown, "chkAll").checkState();
  }
};

TEST_F(MapRevealers, CoverTheMapForTheCheckedPlayers) {
  Use([](QWidget& shown) {
    Click(shown, "chkPlayer_0");
    Click(shown, "chkPlayer_2");
    Press(shown, Qt::Key_Escape);
  });
  EXPECT_THAT(UnitsOf(hMap), IsEmpty());

  // No box is ticked here: the ticks for players 0 and 2 outlast the Escape above. The 25 spots
  // for two players give 50 units, and both players are served at a spot before the next, so slot
  // 3 is player 2's at the second spot.
  Use([](QWidget& shown) { Press(shown, Qt::Key_Return); });
  const auto units = UnitsOf(hMap);
  ASSERT_THAT(units, SizeIs(50));
  EXPECT_THAT(units[3], IsAt(256, 640));
  EXPECT_EQ(units[3].UnitType, 101);
  EXPECT_EQ(units[3].Owner, 2);
}

TEST_F(MapRevealers, AllPlayersBoxSetsAndSumsUpTheOthers) {
  Use([](QWidget& shown) {
    Click(shown, "chkAll");
    Click(shown, "chkPlayer_7");
    EXPECT_EQ(All(shown), Qt::PartiallyChecked);
    Click(shown, "chkPlayer_7");
    EXPECT_EQ(All(shown), Qt::Checked);
    shown.close();
  });
  // Unlike Escape, closing the window drops the ticks, so OK has no player to place units for.
  Use([](QWidget& shown) {
    EXPECT_EQ(All(shown), Qt::Unchecked);
    Click(shown, "cmdOK");
  });
  EXPECT_THAT(UnitsOf(hMap), IsEmpty());
}

}  // namespace
}  // namespace quorvane
