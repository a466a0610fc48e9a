// Start-up, the view, and the way from the menus to the other windows.

#include <sys/stat.h>

#include <QToolButton>

#include "main_window_test.h"
#include "platform/registry.h"
#include "support/other_users.h"

namespace quorvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The fixture starts no editor of its own here. A test calls StartEditor or makes the window
// itself, so it can first prepare the settings, files and permissions that the start is to meet.
class StartUp : public EditorTest {
 protected:
  // The name is tried as a menu action first and then as a widget, so one list can mix both kinds.
  // The fallback is needed because findChild gives null for a name that belongs to no QAction.
  bool Enabled(const QString& name) {
    const auto* entry = window->findChild<QAction*>(name);
    return entry ? entry->isEnabled() : Find(*window, name).isEnabled();
  }
};

TEST_F(StartUp, ControlsThatNeedAMapFollowIt) {
  ASSERT_TRUE(StartEditor());
  // The first list must match the argument exactly, while the second must be enabled in both
  // states. The second holds what works without a map, such as the entry that this test uses to
  // close one.
  const auto check = [this](bool open) {
    for (const char* name :
         {"mnuF_3", "mnuF_4", "mnuEdit", "mnuLayer", "mnuScenario", "mnuT_0", "Save", "Doodads",
          "View", "cboLayer", "numPlayer", "tvwUnits", "picMap", "picMinimap"}) {
      EXPECT_EQ(Enabled(name), open) << name;
    }
    for (const char* name : {"mnuF_0", "mnuF_1", "mnuF_12", "mnuT_1", "mnuT_3", "mnuW_6", "Open"}) {
      EXPECT_TRUE(Enabled(name)) << name;
    }
  };
  check(false);
  int index = 0;
  // The location goes in through the engine, behind the window's back, so LocFillList has to be
  // called to show it. Without a row in the list, the last check of the test would prove nothing
  // about closing the map.
  LocationAdd(CreateMap(), 0, 0, 9, 9, 1, 0, &index);
  window->LocFillList();
  check(true);
  ChooseMenu(*window, "mnuW_6");
  check(false);
  EXPECT_THAT(Rows(Find<QListWidget>(*window, "lstLocations")), IsEmpty());
}

TEST_F(StartUp, TheGridOutlivesARunOnlyWhenSetToUseLast) {
  ASSERT_TRUE(StartEditor());
  CreateMap();
  Click(*window, "Grid");
  // This run ends with the grid on and a spacing of 16, and leaving through the menu stores both.
  // These are the values that the second run must begin with.
  window->Grid().GridX = 16;
  ChooseMenu(*window, "mnuF_12");

  Settings settings = LoadSettings();
  // The flag is changed after the first exit, which has stored the grid by then. From here on a
  // run must not hand its grid to the next one.
  settings.GridLast = false;
  SaveSettings(settings);
  // The old window has to go before the next start, since an editor that finds another one running
  // refuses to start.
  window.reset();
  ASSERT_TRUE(StartEditor());
  EXPECT_TRUE(Find<QToolButton>(*window, "Grid").isChecked());
  EXPECT_FALSE(Find<QToolButton>(*window, "GridSnap").isChecked());
  EXPECT_EQ(window->Grid().GridX, 16);
  CreateMap();
  Press(*window, Qt::Key_G, Qt::ControlModifier);
  EXPECT_FALSE(window->Grid().GridOn);
  ChooseMenu(*window, "mnuF_12");
  // The second run switched its grid off, yet the stored value is still the one from the first
  // run. With GridLast false, the exit leaves the grid settings as they were.
  EXPECT_TRUE(LoadSettings().GridOn);
}

TEST_F(StartUp, OpenAndExitWriteOnlyTheSettingsTheyStore) {
  ASSERT_TRUE(StartEditor());
  // A new key is made for each question, so the answer reflects what is stored at that moment. The
  // placeholder keeps a missing value apart from an empty one.
  const auto stored = [](const char* name) {
    return RegistryKey(EditorKey).Text(name).value_or("(missing)");
  };
  const Path folder = sandbox / "maps";
  std::filesystem::create_directory(folder);
  const MapHandle made = NewMap();
  EXPECT_EQ(MapSave(made, (folder / "a.scm").c_str(), FormatHybrid), 1);
  MapClose(made);
  // Values that a round trip through all the settings would put right, behind the editor's back.
  RegistryKey key(EditorKey);
  // The word is no number, so a save of all the settings would replace it with a proper value.
  // Where it survives, that setting was not written.
  for (const char* name : {"MAX_UNIT", "GridY", "PathSaveLast"}) key.Set(name, "odd");
  key.Save();

  OpenFile(folder / "a.scm");
  // Opening stores the folder without the file name, and the three odd values stay as they are.
  EXPECT_EQ(stored("PathOpen"), folder.native());
  for (const char* name : {"MAX_UNIT", "GridY", "PathSaveLast"}) EXPECT_EQ(stored(name), "odd");

  ChooseMenu(*window, "mnuF_12");
  EXPECT_FALSE(window->isVisible());
  // The exit does write the grid. It stores the 32 that the editor has held since its start, over
  // the odd text put in later, while the two settings that are not the grid's keep theirs.
  EXPECT_EQ(stored("GridY"), "32");
  for (const char* name : {"MAX_UNIT", "PathSaveLast"}) EXPECT_EQ(stored(name), "odd");
  EXPECT_EQ(stored("PathOpen"), folder.native());
}

// Each write of the settings waits for the disk, and an open stores its folder each time.
TEST_F(StartUp, OpenAndExitThatChangeNoSettingLeaveTheSettingsFileAlone) {
  ASSERT_TRUE(StartEditor());
  const Path map = sandbox / "a.scm";
  const MapHandle made = NewMap();
  EXPECT_EQ(MapSave(made, map.c_str(), FormatHybrid), 1);
  MapClose(made);
  OpenFile(map);
  ChooseMenu(*window, "mnuF_12");
  // The first run has stored the folder and whatever else an open and an exit change. The stamp is
  // taken after it, so the runs below have nothing new to store.
  const auto stored = FileStamp::Of(RegistryKey::File());
  ASSERT_TRUE(stored);

  // Each run opens the same map twice with a close in between, so a write caused by opening,
  // reopening or leaving would alter the stamp.
  for (int run = 0; run < 2; ++run) {
    window.reset();
    ASSERT_TRUE(StartEditor());
    OpenFile(map);
    ChooseMenu(*window, "mnuW_6");
    OpenFile(map);
    ChooseMenu(*window, "mnuF_12");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(FileStamp::Of(RegistryKey::File()), stored) << run;
  }
  // The folder did reach the settings, so the unchanged stamp does not come from an open that
  // stores nothing.
  EXPECT_EQ(LoadSettings().PathOpen.Folder, sandbox.Work());
}

TEST_F(StartUp, ASecondEditorLeavesTheFirstOnesFilesAlone) {
  ASSERT_TRUE(StartEditor());
  const Path sound = window->Members(CreateMap()).FileOf("kept.wav");
  Put(sound, "kept");
  // Moving the pointer keeps the first editor alive while StartEditor puts the second one into
  // window.
  const auto first = std::move(window);

  EXPECT_FALSE(StartEditor());
  // The refused editor is destroyed before the file is read, so that whatever its destructor
  // cleans up is covered by the check as well.
  window.reset();
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "already running")));
  EXPECT_EQ(Contents(sound), "kept");
}

TEST_F(StartUp, WhatACrashLeftBehindDoesNotReachANewMap) {
  // The folder is filled before the start, as an earlier run that never cleaned up would leave it.
  // The new map must find it empty.
  std::filesystem::create_directory(sandbox.Data() / "0");
  Put(sandbox.Data() / "0/stale.wav", "");
  ASSERT_TRUE(StartEditor());
  CreateMap();
  EXPECT_THAT(Listing(sandbox.Data() / "0"), IsEmpty());
}

TEST_F(StartUp, AMissingGameIsSearchedFor) {
  // The empty path stands for a user who chooses nothing, and then Start must fail. The second
  // pass picks the archive, and Start must succeed with its folder as the install path.
  for (const Path& chosen : {Path(), AppFolder() / "game/StarDat.mpq"}) {
    SetGameInstallPath(sandbox.Work());
    window = std::make_unique<frmMap>();
    // The file dialog comes after the splash, so it is watched for only from the error box on.
    QTimer later;
    // The presenter looks at each message before passing it on, so the expected messages can still
    // be taken at the end. The error box is what starts the timer.
    const MessagePresenter user([&](const Message& message) {
      if (message.Text.find("error loading sprites") != std::string::npos) later.start();
      return user.PassOn(message);
    });
    // A QTimer without an interval fires whenever the event loop is idle. It keeps looking until
    // the dialog is there, even while Start has not yet returned.
    QObject::connect(&later, &QTimer::timeout, [&] {
      if (QWidget* dialog = ShownWindow("cdlMain")) TypeFileName(*dialog, chosen);
    });
    EXPECT_EQ(window->Start(), !chosen.empty());
  }
  EXPECT_THAT(messages.Take(), Contains(IsMessage(ProgramTitle, "Please restart Quorvane.")));
  EXPECT_EQ(GetGameInstallPath(), AppFolder() / "game");
  EXPECT_TRUE(ReadBroodWarFlag());
}

// Without settings there is neither data folder nor game: the user is asked for both once, and
// what they choose holds for the run, though it cannot be stored. They are told once why.
TEST_F(StartUp, SettingsThatCannotBeWrittenHoldForTheRunAndAreReportedOnce) {
  namespace fs = std::filesystem;
  const Path file = RegistryKey::File();
  const Path folder = file.parent_path();
  const Path map = sandbox / "a.scm";
  // The engine is opened by hand to make a map file before there is an editor, and closed again so
  // that the start finds it unopened. Messages from this preparation are then thrown away.
  ASSERT_EQ(DLLOpen(), OpenSucceeded);
  EXPECT_EQ(MapSave(NewMap(), map.c_str(), FormatHybrid), 1);
  DLLClose();
  messages.Take();
  // Each case pairs an obstacle to writing the settings file with the reason that the user must be
  // told.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { fs::create_directory(file); }, "A folder has that name."},
      {[&] { mkfifo(file.c_str(), 0600); },
       "It is not a plain file but a device, a pipe or the like, which is not replaced."},
      {[&] { fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec); },
       "The folder cannot be written to."},
  };
  for (const auto& [make, reason] : cases) {
    // The owner's rights come back first, because removing the file needs a writable folder. Then
    // the old obstacle or settings file goes, so each case begins without settings.
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(file);
    make();
    const Deadline deadline(60);  // Whatever a pipe holds up.
    // Permission bits do not stop a superuser, so a test run as root could write to the folder in
    // the last case all the same.
    const WithoutOverride asAnyUser;
    window = std::make_unique<frmMap>();
    int searches = 0;
    QTimer user;
    user.callOnTimeout([&] {
      if (QWidget* dialog = ShownWindow("cdlMain")) {
        // Both searches use the same dialog, and its title tells them apart. The one for the data
        // folder is counted, and each gets a file from the folder it looks for.
        const bool game = dialog->windowTitle() == "Find StarDat.mpq";
        searches += !game;
        TypeFileName(*dialog,
                     game ? AppFolder() / "game/StarDat.mpq" : sandbox.Data() / "units.lst");
      }
    });
    user.start();
    bool started = false;
    WhileModal(
        "frmSplash", [&] { started = window->Start(); }, [](QWidget& splash) { splash.hide(); });
    EXPECT_TRUE(started) << reason;
    EXPECT_TRUE(WaitFor([this] { return window->isVisible(); }));
    // A choice that cannot be stored must still be remembered, or the user would be asked for the
    // data folder again.
    EXPECT_LE(searches, 1) << reason;
    EXPECT_EQ(GetDataPath(), sandbox.Data()) << reason;
    EXPECT_NE(Find<TreeView>(*window, "tvwUnits").topLevelItemCount(), 0) << reason;
    user.stop();
    // Each open has a folder and a recent file to store, so the writes fail repeatedly. The count
    // below still allows a single report.
    for (int time = 0; time < 2; ++time) {
      OpenFile(map);
      ChooseMenu(*window, "mnuW_6");
    }
    EXPECT_EQ(Find<QAction>(*window, "mnuF_6").text(), "&1 a.scm") << reason;
    const std::vector<Message> shown = messages.Take();
    const auto unkept =
        IsMessage(ErrorTitle, "Could not save " + file.native() + "\r\n" + reason +
                                  "\r\nQuorvane keeps its settings, and the changes to them, only "
                                  "until it ends.");
    // The count covers all messages that begin this way, whatever follows, so a second report in
    // other words would be noticed too. The exact text is checked separately.
    EXPECT_EQ(
        std::ranges::count_if(
            shown, [](const Message& message) { return message.Text.starts_with("Could not"); }),
        1)
        << reason;
    EXPECT_THAT(shown, Contains(unkept)) << reason;
    EXPECT_THAT(shown, Contains(IsMessage(ProgramTitle, "Please restart Quorvane."))) << reason;
    ChooseMenu(*window, "mnuF_12");
    EXPECT_FALSE(window->isVisible());
  }
  // The last case leaves the folder without write permission, which is given back here.
  fs::permissions(folder, fs::perms::owner_all);
}

// Settings that are up to date ask for no write at the start: the first one that fails says why.
TEST_F(StartUp, SettingsThatCannotBeWrittenLaterAreReportedOnce) {
  namespace fs = std::filesystem;
  const Path folder = RegistryKey::File().parent_path();
  const Path map = sandbox / "a.scm";
  ASSERT_EQ(DLLOpen(), OpenSucceeded);
  EXPECT_EQ(MapSave(NewMap(), map.c_str(), FormatHybrid), 1);
  DLLClose();
  messages.Take();
  // The settings have been in place since before the folder was locked, so the start can read them
  // and has nothing to write.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  {
    const WithoutOverride asAnyUser;
    ASSERT_TRUE(StartEditor());
    // No message may come yet. The report belongs to the first open, whose folder and recent file
    // cannot be stored.
    EXPECT_THAT(messages.Take(), IsEmpty());
    for (int time = 0; time < 2; ++time) {
      OpenFile(map);
      ChooseMenu(*window, "mnuW_6");
    }
    ChooseMenu(*window, "mnuF_12");
  }
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_THAT(messages.Take(),
              ElementsAre(IsMessage(ErrorTitle, "Could not save " + RegistryKey::File().native() +
                                                    "\r\nThe folder cannot be "
                                                    "written to.")));
  // The recent map is known to the running editor but not to the file, which shows that the change
  // was held in memory and never written.
  EXPECT_EQ(Find<QAction>(*window, "mnuF_6").text(), "&1 a.scm");
  EXPECT_THAT(Contents(RegistryKey::File()), testing::Not(testing::HasSubstr("a.scm")));
}

TEST_F(StartUp, ADataFolderClearedInOptionsIsSearchedForAtTheNextStart) {
  ASSERT_TRUE(StartEditor());
  ChooseMenu(*window, "mnuT_3");
  QWidget& options = *ShownWindow("frmOptions");
  // An emptied box is stored as an empty path, which the check after the exit confirms. The next
  // start therefore has to ask for the folder.
  Enter(options, "txtPathData", "");
  Click(options, "cmdOk");
  ChooseMenu(*window, "mnuF_12");
  EXPECT_EQ(GetDataPath(), Path());

  // The file dialog comes after the splash, so it is watched for only from the warning on.
  QTimer later;
  const MessagePresenter user([&](const Message& message) {
    if (message.Text.find("could not locate") != std::string::npos) later.start();
    return user.PassOn(message);
  });
  QObject::connect(&later, &QTimer::timeout, [&] {
    if (QWidget* dialog = ShownWindow("cdlMain"))
      TypeFileName(*dialog, sandbox.Data() / "units.lst");
  });
  ASSERT_TRUE(StartEditor());
  EXPECT_EQ(GetDataPath(), sandbox.Data());
  // The warning is the sole message: once the user has picked a file, the folder is taken without
  // further notice and the unit tree is filled.
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "could not locate")));
  EXPECT_NE(Find<TreeView>(*window, "tvwUnits").topLevelItemCount(), 0);
}

class Viewing : public MainWindowTest {
 protected:
  QScrollBar& Bar(const char* name) { return Find<QScrollBar>(*window, name); }
  // The bar values are the map pixel shown at the top left corner of the view, so a map position
  // less Scroll() is a position in the view.
  QPoint Scroll() { return {Bar("hsbMap").value(), Bar("vsbMap").value()}; }
  QPoint FarthestScroll() { return {Bar("hsbMap").maximum(), Bar("vsbMap").maximum()}; }
  QColor ColorAt(int x, int y) {
    return Find<PictureBox>(*window, "picMap").Context().Image().pixelColor(x, y);
  }
};

TEST_F(Viewing, ScrollRangesFitEachMap) {
  // The fixture's map is 64 tiles of 32 pixels each way, which makes 2048. The range ends where
  // the map's edge stands 16 pixels inside the view.
  EXPECT_EQ(FarthestScroll(), QPoint(2048 - View().width() + 16, 2048 - View().height() + 16));
  CreateMap(1024, 8);
  // 1024 tiles make 32768 pixels. Eight rows make 256, less than the view is high, so there is
  // nothing to scroll vertically and the bar is disabled.
  EXPECT_EQ(FarthestScroll(), QPoint(32768 - View().width() + 16, 0));
  EXPECT_FALSE(Bar("vsbMap").isEnabled());

  // A click on the disabled bar is none on the map beneath it.
  ClickItem(Find<TreeView>(*window, "tvwUnits"), 0);
  // With a unit type chosen, a click that fell through to the map would place a unit and mark the
  // map as changed.
  Click(Bar("vsbMap"));
  EXPECT_FALSE(HasUnsavedChanges());
}

TEST_F(Viewing, TheScrollBarsLookAsTheStyleDrawsAnyOther) {
  CreateMap(256, 256);
  Bar("hsbMap").setValue(777);
  for (const char* name : {"hsbMap", "vsbMap"}) {
    QScrollBar& bar = Bar(name);
    // The plain bar gets the same parent, place, range, page and value, so any difference in the
    // images comes from how the editor's bar is drawn.
    QScrollBar plain(bar.orientation(), bar.parentWidget());
    plain.setAutoFillBackground(true);
    plain.setGeometry(bar.geometry());
    plain.setRange(bar.minimum(), bar.maximum());
    plain.setPageStep(bar.pageStep());
    plain.setValue(bar.value());
    EXPECT_EQ(bar.grab().toImage(), plain.grab().toImage()) << name;
  }
}

TEST_F(Viewing, KeypadMinimapDraggingAndTheLocationListMoveTheView) {
  for (const Qt::Key key : {Qt::Key_6, Qt::Key_6, Qt::Key_5, Qt::Key_2, Qt::Key_8, Qt::Key_4}) {
    Press(*window, key, Qt::KeypadModifier);
  }
  // The steps are 32 pixels. 6 goes right twice, 5 and 2 both go down, which gives (64, 64), and
  // then 8 goes up and 4 left. The player number stays 1, so these digits were not taken for
  // players.
  EXPECT_EQ(Scroll(), QPoint(32, 32));
  EXPECT_EQ(Find<NumberBox>(*window, "numPlayer").Value(), 1);

  // Both moves at the edge scroll one step right and up: x goes from 32 to 96, and y from 32 to 0,
  // where it stops. The last point (36, 64) is then map pixel (132, 64), in tile (4, 2).
  Drag(View(), {{100, 100}, {View().width() - 5, -5}, {View().width() - 4, -6}, {36, 64}});
  EXPECT_EQ(Scroll(), QPoint(96, 0));
  EXPECT_EQ(Find<QLabel>(*window, "Map Pos").text(), "(132, 64) <4, 2>");

  Drag(Find(*window, "picMinimap"), {{60, 60}, {200, 200}});
  EXPECT_EQ(Scroll(), FarthestScroll());

  int index = 0;
  LocationAdd(hMap, 900, 700, 1100, 900, 1, 0, &index);
  window->LocFillList();
  ChooseLayer(Layer::Locations);
  ClickRow(Find<QListWidget>(*window, "lstLocations"), 0);
  // The location is 200 pixels square, so its centre is 100 from the corner each way. It must lie
  // within four pixels of the view's centre, with the blue outline at the corner.
  const QPoint corner = QPoint(900, 700) - Scroll();
  EXPECT_LE((corner + QPoint(100, 100) - View().rect().center()).manhattanLength(), 4);
  EXPECT_EQ(ColorAt(corner.x(), corner.y()), Qt::blue);
}

TEST_F(Viewing, TheGridFollowsItsOffsetAndTheScroll) {
  window->Grid().GridOffsetX = 8;
  window->Grid().GridColor = Qt::magenta;
  Bar("hsbMap").setValue(40);
  Click(*window, "Grid");
  // Lines lie at map columns 8, 40, 72 and 104. With 40 scrolled away they appear at 0, 32 and 64.
  // Row 5 is clear of the horizontal lines, which would colour the columns between.
  for (int x = 0; x < 70; ++x) EXPECT_EQ(ColorAt(x, 5) == Qt::magenta, x % 32 == 0) << x;
}

TEST_F(Viewing, SplittersResizeTheMinimapDownToNothingButNotBeyondTheWindow) {
  QWidget& minimap = Find(*window, "picMinimap");
  const auto drag = [this](const char* bar, QPoint by) { Drag(Find(*window, bar), {{0, 0}, by}); };
  drag("lblSideBar", {68, 0});
  drag("lblMinimap", {0, 18});
  // The minimap starts at 132 by 132, so the drags of 68 and 18 give 200 by 150. The unit tree
  // takes the same width.
  EXPECT_EQ(minimap.size(), QSize(200, 150));
  EXPECT_EQ(Find(*window, "tvwUnits").width(), 200);
  drag("lblSideBar", {2000, 0});
  drag("lblMinimap", {0, 2000});
  // A drag that asks for too much changes nothing, rather than stopping at the largest size that
  // would fit.
  EXPECT_EQ(minimap.size(), QSize(200, 150));

  ChooseLayer(Layer::Terrain);
  drag("lblMinimap", {0, 300});
  EXPECT_FALSE(
      Find(*window, "picTerrain").geometry().intersects(Find(*window, "picTiles").geometry()));
  drag("lblMinimap", {0, -450});
  drag("lblSideBar", {-200, 0});
  EXPECT_EQ(minimap.size(), QSize(0, 0));
  // A minimap without width or height must not keep the view from scrolling.
  Press(*window, Qt::Key_6, Qt::KeypadModifier);
  EXPECT_EQ(Scroll(), QPoint(32, 0));
}

TEST_F(Viewing, EveryScenarioEntryOpensItsWindowAndMarksTheMap) {
  const std::pair<const char*, const char*> entries[] = {
      {"mnuS_0", "frmPlayerSettings"}, {"mnuS_1", "frmForceSettings"},
      {"mnuS_2", "frmFileImport"},     {"mnuS_4", "frmBriefingList"},
      {"mnuS_6", "frmUnitSettings"},   {"mnuS_7", "frmUpgradeSettings"},
      {"mnuS_8", "frmTechSettings"},   {"mnuS_10", "frmScenarioProperties"},
      {"mnuS_11", "frmStringTable"},   {"mnuT_0", "frmMapRevealers"},
      {"mnuT_1", "frmResize"}};
  for (const auto& entry : entries) {
    WhileModal(
        entry.second, [&] { ChooseMenu(*window, entry.first); }, &QWidget::close);
    // Opening and closing the window is enough to mark the map as changed, so closing the map asks
    // about saving once. A new map then gives the next entry an unchanged one to start from.
    ChooseMenu(*window, "mnuW_6");
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage("Quorvane Editor", "save the changes")));
    CreateMap();
  }

  Click(*window, "Triggers");
  // The trigger list stays open beside the main window, so it needs no WhileModal. It must go when
  // its map is closed.
  EXPECT_NE(ShownWindow("frmTriggerList"), nullptr);
  EXPECT_TRUE(HasUnsavedChanges());
  ChooseMenu(*window, "mnuW_6");
  EXPECT_EQ(ShownWindow("frmTriggerList"), nullptr);
}

}  // namespace
}  // namespace quorvane
