/*
 * Tests the windows that edit the stored fields of units, sprites and locations. Unit and sprite
 * tests add records through the map functions, select them all, open the window from the pop-up
 * menu and compare whole records afterwards, so a field changed by mistake shows up too. Location
 * tests open the window by slot number and read the record straight from the map. Undo and redo go
 * through the main window's menu.
 */
#include "driver/window_test.h"
#include "main_window_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Use = std::function<void(QWidget&)>;

class ObjectProperties : public MainWindowTest {
 protected:
  void EditAll(const QString& name, const Use& use) {
    // Selects everything in the current layer first, because the pop-up entry opens its window
    // only when something is selected.
    ChooseMenu(*window, "mnuE_4");
    WhileModal(
        name, [this] { ChoosePopup("mnuPU_2"); }, use);
  }

  static bool Blank(QWidget& shown, const QString& box) {
    return !Find<NumberBox>(shown, box).ShowValue();
  }
};

TEST_F(ObjectProperties, EveryBoxReachesItsFieldOfTheUnit) {
  ChoosePopup("mnuPU_2");  // With nothing selected, no window opens.
  UnitAdd(hMap, 0, 0, 100, 100);
  const UnitRecord before = UnitsOf(hMap).at(0);
  const std::vector<std::pair<QString, QString>> boxes{
      {"numOwner", "256"},      {"numXCoord", "11"},
      {"numYCoord", "12"},      {"numUnknown_0", "1"},
      {"numUnknown_1", "2"},    {"numUnknown_2", "3"},
      {"numUnknown_3", "255"},  {"numUnknown_4", "40000"},
      {"numUnitType", "7"},     {"numHitPoints", "21"},
      {"numShield", "22"},      {"numEnergy", "23"},
      {"numHangarCount", "24"}, {"numResourceAmount", "4294967295"}};
  EditAll("frmUnitProperties", [&](QWidget& shown) {
    for (const auto& [box, text] : boxes) Enter(shown, box, text);
    for (const char* box : {"chkProperties_15", "chkValidProperties_0", "chkValidData_5"}) {
      Click(shown, box);
    }
    // Escape does not close the unit window: Return still finds it open and applies the boxes.
    Press(shown, Qt::Key_Escape);
    Press(shown, Qt::Key_Return);
  });
  // The owner box counts from 1, so 256 is stored as 255. The boxes numUnknown_0 to numUnknown_3
  // are the bytes of one number, lowest first: 1, 2, 3 and 255 make 0xFF030201. Clicking a flag
  // box flips its bit: box 15 sets 0x8000, while boxes 0 and 5 clear theirs and leave 0xFFFE and
  // 0xFFDF.
  UnitRecord expected{0xFF030201, 11, 12, 7,          40000, 0xFFFE, 0xFFDF, 255,
                      21,         22, 23, 0xFFFFFFFF, 24,    0x8000, 0,      0};
  EXPECT_THAT(UnitsOf(hMap), ElementsAre(expected));

  EditAll("frmUnitProperties", [&](QWidget& shown) {
    for (const auto& [box, text] : boxes) {
      EXPECT_EQ(Find<NumberBox>(shown, box).Value(), text.toDouble()) << box.toStdString();
    }
    Click(shown, "cmdCancel");
  });
  // One undo takes back all the fields together. The second window was cancelled, so it added no
  // step of its own.
  ChooseMenu(*window, "mnuE_0");
  EXPECT_THAT(UnitsOf(hMap), ElementsAre(before));
}

TEST_F(ObjectProperties, FieldsThatDifferOrAreBlankedStayAsTheyAre) {
  UnitAdd(hMap, 0, 1, 100, 100);
  EditAll("frmUnitProperties", [](QWidget& shown) {
    EXPECT_TRUE(Find(shown, "cmdUnitSettings").isEnabled());
    // Gives the first unit bits 15 and 0 before the second unit exists, so that the two differ in
    // both flags later.
    Click(shown, "chkProperties_15");
    Click(shown, "chkProperties_0");
    Click(shown, "cmdOk");
  });
  UnitAdd(hMap, 1, 2, 200, 100);
  auto expected = UnitsOf(hMap);

  EditAll("frmUnitProperties", [](QWidget& shown) {
    EXPECT_TRUE(Blank(shown, "numOwner"));
    EXPECT_FALSE(Blank(shown, "numYCoord"));
    EXPECT_FALSE(Find(shown, "cmdUnitSettings").isEnabled());
    EXPECT_EQ(Find<QCheckBox>(shown, "chkProperties_15").checkState(), Qt::PartiallyChecked);
    Click(shown, "chkProperties_0");
    Enter(shown, "numXCoord", "50");
    // Deleting the text leaves the box blank, and a blank box writes nothing, so `expected` has no
    // change for the hit points.
    Click(shown, "numHitPoints");
    Press(shown, Qt::Key_Delete);
    Click(shown, "cmdOk");
  });
  expected[0].X = expected[1].X = 50;
  // The click turns the half-set box 0 into a tick, which gives bit 0 to both units. Box 15 stays
  // half-set, so the first unit keeps its bit 15 and the second ends with 1 alone.
  expected[1].StateFlags = 1;
  EXPECT_EQ(UnitsOf(hMap), expected);
}

TEST_F(ObjectProperties, SettingsButtonOpensTheTypeOfTheUnit) {
  UnitAdd(hMap, 37, 0, 100, 100);
  EditAll("frmUnitProperties", [](QWidget& shown) {
    WhileModal(
        "frmUnitSettings", [&] { Click(shown, "cmdUnitSettings"); },
        [](QWidget& settings) {
          auto& tree = *settings.findChild<TreeView*>();
          EXPECT_EQ(tree.currentItem(), tree.Item(37));
          settings.close();
        });
    Click(shown, "cmdCancel");
  });
}

TEST_F(ObjectProperties, SpriteKeepsANumberThatItsBoxCannotShow) {
  ChooseLayer(Layer::Sprites);
  SpriteAdd(hMap, 600, 1, 100, 100, DrawAsSprite);
  SpriteAdd(hMap, 600, 2, 200, 100, DrawAsSprite);
  EditAll("frmSpriteProperties", [](QWidget& shown) {
    Enter(shown, "numOwner", "9");
    // In the sprite window Escape does cancel: the owners 1 and 2 are still there at the end.
    Press(shown, Qt::Key_Escape);
  });
  EditAll("frmSpriteProperties", [](QWidget& shown) {
    Enter(shown, "numYCoord", "70");
    Enter(shown, "numUnknown", "8");
    Click(shown, "chkFlags_0");
    Press(shown, Qt::Key_Return);
  });
  // Both sprites get the typed Y, unknown value and flag. X and owner differ between them and were
  // not typed, so each sprite keeps its own.
  EXPECT_THAT(SpritesOf(hMap), ElementsAre(SpriteRecord{600, 100, 70, 1, 8, DrawAsSprite | 1},
                                           SpriteRecord{600, 200, 70, 2, 8, DrawAsSprite | 1}));
}

class LocationProperties : public MainWindowTest {
 protected:
  void Add(const LocationRecord& record) {
    LocationAdd(hMap, 0, 0, 1, 1, 0, 0, &index);
    // LocationAdd chooses the slot and reports it in `index`. The record is then replaced whole,
    // so a test can store edges in the wrong order or a string number of its choice.
    SetLocation(hMap, index, &record);
  }
  void Edit(const Use& use, Qt::Key key = Qt::Key_Return) {
    WhileModal(
        "frmLocationProperties", [this] { window->EditLocation(hMap, index); },
        [&](QWidget& shown) {
          use(shown);
          Press(shown, key);
        });
  }
  LocationRecord Stored() const {
    LocationRecord record{};
    GetLocation(hMap, index, &record);
    return record;
  }
  std::string Name() const { return StringOf(hMap, Stored().NameString); }

  std::int32_t index = 0;
};

TEST_F(LocationProperties, OneUndoRestoresNameAndRecord) {
  const LocationRecord before{10, 20, 50, 60, 100, 0};
  StringSetString(hMap, 100, "Camp");
  Add(before);
  const Use change = [](QWidget& shown) {
    Type(shown, "Base");
    Enter(shown, "numLeft", "100");
    Enter(shown, "numBottom", "5");
    Click(shown, "chkFlags_3");
  };
  Edit(change, Qt::Key_Escape);
  EXPECT_EQ(Stored(), before);

  Edit(change);
  // Left 100 lies beyond right 50, so the two change places, and so do bottom 5 and top 20. Flag
  // box 3 is bit 3, which adds 8. The new name goes into the same string, 100.
  EXPECT_EQ(Stored(), (LocationRecord{50, 5, 100, 20, 100, 8}));
  EXPECT_THAT(Rows(Find<QListWidget>(*window, "lstLocations")), testing::Contains("Base"));
  ChooseMenu(*window, "mnuE_0");
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(Name(), "Camp");
  ChooseMenu(*window, "mnuE_1");
  EXPECT_EQ(Name(), "Base");
}

TEST_F(LocationProperties, UntouchedFieldsStayAsTheyAreStored) {
  const LocationRecord odd{-32, 60, 70'000, -1, 100, 0xFFC1};
  const std::string name = "\x03Two\nlines\xA0\x81";
  StringSetString(hMap, 100, name.c_str());
  Add(odd);
  // A click into a box is not an edit. Bottom -1 lies above top 60, yet Return must neither swap
  // nor clip the edges, nor alter the control code and line break in the name.
  Edit([](QWidget& shown) { Click(shown, "numLeft"); });
  EXPECT_EQ(Stored(), odd);
  EXPECT_EQ(Name(), name);
}

TEST_F(LocationProperties, NamelessLocationGetsAFreeStringIfThereIsOne) {
  Add({0, 0, 32, 32, 0, 0});
  // Return without an edit is enough to give the location a name. String number 0 stands for none,
  // and the undo below brings it back.
  Edit([](QWidget&) {});
  EXPECT_EQ(Name(), "No Name");
  ChooseMenu(*window, "mnuE_0");
  EXPECT_EQ(Stored().NameString, 0);
  EXPECT_THAT(messages.Take(), IsEmpty());

  FillStringTable(hMap);
  // With the string table full, the name cannot be stored and a message says so. The new right
  // edge is kept all the same, and the string number stays 0.
  Edit([](QWidget& shown) { Enter(shown, "numRight", "64"); });
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "no free string")));
  EXPECT_EQ(Stored(), (LocationRecord{0, 0, 64, 32, 0, 0}));
}

TEST_F(LocationProperties, FreeSlotOpensNoWindow) {
  // Slot 7 holds no location, and MaxLocations is the limit itself. Both get the same message, and
  // nothing here waits for a modal window, since none may open.
  for (const int slot : {7, MaxLocations}) {
    window->EditLocation(hMap, slot);
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "no longer exists")));
  }
}

}  // namespace
}  // namespace quorvane
