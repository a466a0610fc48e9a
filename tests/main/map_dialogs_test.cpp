// The dialogs that make, resize and save a map.

#include <QLineEdit>
#include <QRadioButton>

#include "archive/archive.h"
#include "common/number_box.h"
#include "main_window_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Use = std::function<void(QWidget&)>;

// Each opener picks a menu entry that shows a modal window, and `use` acts in that window while
// the menu call is still waiting. Checks made after a helper returns therefore see the finished
// result.
class MapDialogs : public MainWindowTest {
 protected:
  void Describe(const Use& use) {
    WhileModal(
        "frmNewMap", [this] { ChooseMenu(*window, "mnuF_0"); }, use);
  }
  void Resize(const Use& use) {
    WhileModal(
        "frmResize", [this] { ChooseMenu(*window, "mnuT_1"); }, use);
  }
  void SaveAs(const Use& use) {
    WhileModal(
        "frmSave", [this] { ChooseMenu(*window, "mnuF_4"); }, use);
  }

  // Asks for the current map and not `hMap`, so it follows a map that the test has just made.
  std::pair<int, int> Size() const {
    std::pair size(0, 0);
    GetDimensions(window->CurrentMap(), &size.first, &size.second);
    return size;
  }

  // Presses Save, and cancels the file dialog.
  static QString SuggestedName(QWidget& dialog) {
    QString name;
    // The file dialog opens on top of the save dialog, so this wait runs inside another one. The
    // name must be read before Escape closes the chooser; the save dialog stays open for the next
    // choice.
    WhileModal(
        "cdlMain", [&] { Click(dialog, "cmdSave"); },
        [&](QWidget& chooser) {
          name = Find<QLineEdit>(chooser, "fileNameEdit").text();
          Press(chooser, Qt::Key_Escape);
        });
    return name;
  }
};

TEST_F(MapDialogs, NewMapMakesWhatWasDescribed) {
  Describe([](QWidget& dialog) {
    EXPECT_EQ(Find<NumberBox>(dialog, "numHeight").Value(), 128);
    EXPECT_EQ(Find<NumberBox>(dialog, "numClutter").Value(), 5);
    Type(dialog, "Duel");
    // Typing leaves the caret after "Duel". One step left puts it before the "l", so the colour
    // button inserts its code there and the title becomes "Due\x07l".
    Press(dialog, Qt::Key_Left);
    Click(dialog, "picColor_5");
    Enter(dialog, "numWidth", "96");
    // The fraction is dropped: the size read back below has a height of 64.
    Enter(dialog, "numHeight", "64.5");
    // The rows do not follow the tileset numbers. Row 4 is tileset 2, which is why the terrain is
    // then picked in lstTerrain_2.
    ClickRow(Find<QListWidget>(dialog, "lstTilesets"), 4);
    ClickRow(Find<QListWidget>(dialog, "lstTerrain_2"), 2);
    Click(dialog, "cmdOK");
  });

  const MapHandle made = window->CurrentMap();
  StringId name = 0;
  StringId description = 0;
  TilesetId tileset = 0;
  GetScenarioProperties(made, &name, &description);
  GetTileset(made, &tileset);
  EXPECT_EQ(StringOf(made, name), "Due\x07l");
  EXPECT_EQ(StringOf(made, description), "Destroy all enemy buildings.");
  EXPECT_EQ(Size(), std::pair(96, 64));
  EXPECT_EQ(tileset, 2);
  // The integer division leaves only the tile's group, so the check holds whichever tile of that
  // group was placed.
  EXPECT_EQ(TileAt(made, 0, 0) / TilesPerGroup, 6);
}

TEST_F(MapDialogs, NewMapSaysWhatSizeIsTooLarge) {
  const MapHandle before = window->CurrentMap();
  // Each pair has one good side and one just outside the range of 1 to 1024, so the lower and the
  // upper limit are tested apart.
  for (const auto& [width, height] : {std::pair("0", "64"), std::pair("64", "1025")}) {
    Describe([&](QWidget& dialog) {
      Enter(dialog, "numWidth", width);
      Enter(dialog, "numHeight", height);
      Click(dialog, "cmdOK");
    });
    EXPECT_THAT(messages.Take(),
                ElementsAre(IsMessage(ErrorTitle, "Each side must be from 1 to 1024 tiles."),
                            IsMessage("Quorvane Debug", "Failed to create a new map!")));
    EXPECT_EQ(window->CurrentMap(), before);
  }
}

TEST_F(MapDialogs, NewMapListsTheTerrainsOfTheChosenTileset) {
  // The pairs stand in the order of the rows in the tileset list, from the row that is selected
  // when the dialog opens, because the loop below moves down one row at a time. The number in each
  // pair is the tileset, which also names its terrain list.
  const std::vector<std::pair<int, QString>> lists{
      {3, "Null,Creep,Magma,Dirt,Lava,Shale,Broken Rock,High Dirt,High Lava,High Shale"},
      {0, "Null,Creep,Dirt,Mud,High Dirt,Water,Grass,High Grass,Structure,Asphalt,Rocky Ground"},
      {5,
       "Null,Creep,Tar,Dirt,Dried Mud,Sand Dunes,Rocky Ground,Crags,Sandy Sunken Pit,Compound,"
       "High Dirt,High Sand Dunes,High Crags,High Sandy Sunken Pit,High Compound"},
      {6,
       "Null,Creep,Ice,Snow,Moguls,Dirt,Rocky Snow,Grass,Water,Outpost,High Snow,High Dirt,"
       "High Grass,High Water,High Outpost"},
      {2,
       "Null,Substructure,Floor,Roof,Substructure Plating,Plating,Substructure Panels,"
       "Bottomless Pit"},
      {4,
       "Null,Creep,Water,Dirt,Mud,Jungle,Rocky Ground,Ruins,Raised Jungle,Temple,High Dirt,"
       "High Jungle,High Ruins,High Raised Jungle,High Temple"},
      {1,
       "Null,Creep,Space,Low Platform,Rusty Pit,Platform,Dark Platform,Plating,Solar Array,"
       "High Platform,High Plating,Elevated Catwalk"},
      {7,
       "Null,Creep,Water,Dirt,Mud,Crushed Rock,Crevices,Flagstones,Sunken Ground,Basilica,"
       "High Dirt,High Crushed Rock,High Flagstones,High Sunken Ground,High Basilica"}};
  Describe([&](QWidget& dialog) {
    auto& tilesets = Find<QListWidget>(dialog, "lstTilesets");
    for (const auto& [tileset, captions] : lists) {
      auto& terrains = Find<QListWidget>(dialog, Indexed("lstTerrain", tileset));
      EXPECT_TRUE(terrains.isVisible());
      EXPECT_EQ(Rows(terrains).join(','), captions);
      EXPECT_TRUE(terrains.item(0)->isSelected());
      // The remainder takes the click after the last row back to row 0, so no row past the end is
      // asked for.
      ClickRow(tilesets, (tilesets.currentRow() + 1) % TilesetCount);
    }
    Click(dialog, "cmdCancel");
  });
  EXPECT_EQ(window->CurrentMap(), hMap);
}

TEST_F(MapDialogs, ResizePlacesTheOldTerrainAndEscapeCancels) {
  const int corner = TileAt(hMap, 0, 0);
  // Escape must come first: the second round begins by checking that the size is still 64 x 64,
  // which shows that the cancelled values were dropped. Only Return resizes the map.
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    EXPECT_EQ(Size(), std::pair(64, 64));
    Resize([key](QWidget& dialog) {
      Enter(dialog, "numNewWidth", "96");
      Enter(dialog, "numNewHeight", "128");
      Enter(dialog, "numDestX", "10");
      Enter(dialog, "numDestY", "3");
      Press(dialog, key);
    });
  }
  EXPECT_EQ(Size(), std::pair(96, 128));
  // The old corner tile has moved to the typed offset of 10, 3. Column 9, just left of it, is new
  // ground and holds tile 0.
  EXPECT_EQ(TileAt(hMap, 10, 3), corner);
  EXPECT_EQ(TileAt(hMap, 9, 3), 0);
  EXPECT_EQ(Find<NumberBox>(*window, "numBrushHeight").Max(), 128);
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(MapDialogs, ResizeWarnsOfAnOddSizeAndReportsARefusal) {
  const auto warning = IsMessage("Resize Warning", "will crash StarCraft");
  // The answers go to the three heights in turn. No to 100 leaves the map alone, Yes to 2000 gets
  // past the warning only to meet an error, and Yes to the second 100 goes through. That makes
  // four messages for three clicks.
  messages.WillAnswer({Answer::No, Answer::Yes, Answer::Yes});
  Resize([&](QWidget& dialog) {
    for (const char* height : {"100", "2000", "100"}) {
      // Checked at the start of each round, this shows that the round before changed nothing and
      // left the dialog open for another try.
      EXPECT_EQ(Size(), std::pair(64, 64));
      Enter(dialog, "numNewHeight", height);
      Click(dialog, "cmdOK");
    }
  });
  EXPECT_EQ(Size(), std::pair(64, 100));
  EXPECT_THAT(messages.Take(),
              ElementsAre(warning, warning, IsMessage(ErrorTitle, "64 x 2000"), warning));
}

TEST_F(MapDialogs, ResizeWithoutAMapDoesNothing) {
  // This entry leaves the window without a current map, so the dialog opens with a width of 0 and
  // OK has nothing to act on.
  ChooseMenu(*window, "mnuW_6");
  Resize([](QWidget& dialog) {
    EXPECT_EQ(Find<NumberBox>(dialog, "numWidth").Value(), 0);
    Click(dialog, "cmdOK");
  });
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(MapDialogs, SaveAsWritesTheChosenFormatAndRemembersTheFolder) {
  const Path folder = sandbox / "maps";
  std::filesystem::create_directory(folder);
  SaveAs([&](QWidget& dialog) {
    EXPECT_TRUE(Find<QRadioButton>(dialog, "optFormat_1").isChecked());
    EXPECT_EQ(SuggestedName(dialog), "Untitled.scm");
    Click(dialog, "optFormat_2");
    EXPECT_EQ(SuggestedName(dialog), "Untitled.scx");
    // The name is typed without an extension, and the file is read back below as "Duel.scx", so
    // the chosen format supplies the ending.
    ChooseFile([&] { Click(dialog, "cmdSave"); }, folder / "Duel");
  });
  EXPECT_EQ(LoadSettings().PathSave.Folder, folder);
  SaveAs([&](QWidget& dialog) {
    Click(dialog, "optFormat_0");
    EXPECT_EQ(SuggestedName(dialog), "Duel.scm");
    // A bare name must land in the folder remembered from the first save, because `holds` looks
    // for both files there.
    ChooseFile([&] { Click(dialog, "cmdSave"); }, "Duel.scm");
  });

  const auto holds = [&folder](const char* name, std::string_view section) {
    const Bytes scenario = Archive::OpenToRead(folder / name).value().Read(ScenarioMember).value();
    return AsText(scenario).find(section) != std::string_view::npos;
  };
  EXPECT_TRUE(holds("Duel.scx", "UNIx"));
  EXPECT_FALSE(holds("Duel.scm", "UNIx"));
  EXPECT_TRUE(holds("Duel.scm", "ISOM"));
}

TEST_F(MapDialogs, SaveAsOffersOnlyBroodWarToAMapThatNeedsIt) {
  constexpr TilesetId Ice = 6;
  // The test places no objects, so the tileset alone has to rule out the first two formats. The
  // suggested .scx name shows that the remaining format is chosen without a click.
  CreateMap(64, 64, Ice);
  SaveAs([](QWidget& dialog) {
    EXPECT_FALSE(Find(dialog, "optFormat_0").isEnabled());
    EXPECT_FALSE(Find(dialog, "optFormat_1").isEnabled());
    EXPECT_EQ(SuggestedName(dialog), "Untitled.scx");
    Click(dialog, "cmdCancel");
  });
}

}  // namespace
}  // namespace quorvane
