// A newcomer's first map, made in the real program under a real window manager.

#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <array>
#include <chrono>

#include "archive/archive.h"
#include "platform/installation.h"
#include "platform/registry.h"
#include "running_editor.h"
#include "support/engine_test.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

struct Placement {
  const char* Name;
  int Type;
  int Player;  // Counted from 1.
  QPoint At;
};

// Positions are the view's, which stays at the top left of the map.
constexpr Placement Minerals{"Mineral Field (Type 1)", 176, 12, {400, 450}};
constexpr Placement StartLocation{"Start Location", 214, 1, {200, 400}};
constexpr Placement Marine{"Terran Marine", 0, 1, {120, 140}};
constexpr QPoint LocationFrom(60, 70);
constexpr QPoint LocationTo(260, 230);
constexpr QPoint HillTop(640, 130);
constexpr QPoint HighDirtCell(112, 16);
constexpr TerrainCode HighDirt = 4;

constexpr char MapWindow[] = "Quorvane - [First Steps.scm]";
constexpr char UntitledWindow[] = "Quorvane - [Untitled.scm]";
constexpr char SoundMember[] = R"(staredit\wav\startup.wav)";

// Ten seconds apart, backups are due twice in the first and once in the second.
constexpr std::chrono::seconds Unchanged{25};
constexpr std::chrono::seconds BackedUpWithin{20};

// Whether the condition holds at the end of that time, asking it meanwhile; `until` stops at the
// first true answer, `throughout` at the first false.
enum class Watch { Until, Throughout };
bool Watched(Watch watch, std::chrono::milliseconds time, const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(time);
  for (;;) {
    const bool holds = condition();
    if (holds == (watch == Watch::Until) || deadline.hasExpired()) return holds;
    QThread::msleep(10);
  }
}

class Journey : public testing::Test {
 protected:
  // The program finds its data folder beside itself, and writes into it.
  Journey() {
    fs::copy(AppFolder(), app);
    fs::copy(AppFolder() / "data", app / "data");
    WriteInstallPath(AppFolder() / "game");
  }

  void Start(bool withoutInput = false) { editor.emplace(desktop, app / "Quorvane", withoutInput); }

  // A map whose players are all inactive, so that saving it asks nothing, saved by the engine
  // before the program starts. The map and the engine stay open for the caller to close.
  MapHandle SaveMapWithoutPlayers(const Path& map) {
    RegistryKey key(EditorKey);
    key.Set("PathData", (app / "data").native());
    key.Save();
    EXPECT_EQ(DLLOpen(), OpenSucceeded);
    const MapHandle hMap = NewMap();
    const std::array<std::uint8_t, PlayerCount> nobody{};
    SetPlayerSettings(hMap, nobody.data(), nobody.data(), nobody.data());
    EXPECT_EQ(MapSave(hMap, map.c_str(), FormatHybrid), 1);
    return hMap;
  }

  void ChooseFile(const Path& path) {
    editor->In("cdlMain");
    // In quotes, the name brings up no list of completions to compete for the keys.
    editor->Type(QString("\"%1\"").arg(path.c_str()));
    editor->Press("Return");
  }

  void OpenScenarioWindow(const QString& entry, const QString& window) {
    editor->In("frmMap");
    editor->ChooseMenu("mnuScenario", entry);
    editor->In(window);
  }

  void MakeNewMap() {
    editor->In("frmMap");
    editor->Press("ctrl+n");
    editor->In("frmNewMap");
    editor->Type("First Steps");
    editor->Enter("numWidth", "96");
    editor->Enter("numHeight", "64");
    editor->ClickItem("lstTilesets", "Jungle");
    editor->ClickItem("lstTerrain_4", "Dirt");
    editor->Click("cmdOK");
    editor->In(UntitledWindow);
  }

  void PaintHill() {
    editor->Press("ctrl+t");
    editor->Click("cmdBrushMode");
    editor->Click("picTiles", HighDirtCell);
    editor->Enter("numBrushWidth", "3");
    editor->Enter("numBrushHeight", "3");
    editor->Click("picMap", HillTop);
    // The backup after this first change asks about the missing start locations, and no later one
    // does. Waiting for it here keeps it from ever taking a key that is meant for another window.
    editor->In("Save Warning");
    editor->Press("Return");
    editor->In(UntitledWindow);
  }

  void Place(const Placement& unit, const QStringList& foldersToOpen) {
    editor->Press("ctrl+u");
    editor->Enter("numPlayer", QString::number(unit.Player));
    for (const QString& folder : foldersToOpen) {
      editor->ClickItem("tvwUnits", folder);
      editor->Press("Right");
    }
    editor->ClickItem("tvwUnits", unit.Name);
    editor->Click("picMap", unit.At);
  }

  void DragOutLocation() {
    editor->Press("ctrl+l");
    editor->Drag("picMap", LocationFrom, LocationTo);
  }

  void WriteTrigger() {
    OpenScenarioWindow("mnuS_3", "frmTriggerList");
    editor->Click("cmdNew");
    editor->In("frmTriggerEditor");
    editor->ClickItem("lstPlayers", "Player 1");
    editor->Press("space");
    editor->Enter("txtConditions", "Always();");
    editor->Enter("txtActions", "DisplayTextMessage(\"Good ");
    editor->Click("picColor_15");
    editor->Type("luck\", 4);");
    editor->Click("cmdSave");
    editor->In("frmTriggerList");
    editor->Click("cmdClose");
  }

  void WriteBriefing() {
    OpenScenarioWindow("mnuS_4", "frmBriefingList");
    editor->Click("cmdNew");
    editor->In("frmBriefingEditor");
    editor->ClickItem("lstPlayers", "Player 1");
    editor->Press("space");
    editor->Enter("txtActions", "MissionObjectives(\"Hold the hill.\");");
    editor->Click("cmdSave");
    editor->In("frmBriefingList");
    editor->Click("cmdClose");
  }

  void ToughenMarines() {
    OpenScenarioWindow("mnuS_6", "frmUnitSettings");
    for (const char* folder : {"Terran", "Ground"}) {
      editor->ClickItem("tvwUnit", folder);
      editor->Press("Right");
    }
    editor->ClickItem("tvwUnit", Marine.Name);
    editor->Press("alt+u");
    editor->Enter("numHitPoints", "75");
    editor->Click("cmdOK");
  }

  void SetUpForces() {
    OpenScenarioWindow("mnuS_1", "frmForceSettings");
    editor->Enter("txtName_1", "Raiders");
    editor->DragOnto("lblPlayer_1", "picPlayers_1");
    editor->Click("cmdOk");
  }

  void AddSound() {
    OpenScenarioWindow("mnuS_2", "frmFileImport");
    editor->Click("cmdAdd");
    ChooseFile(sound);
    editor->In("InputBox");
    editor->Press("Return");
    editor->In("frmFileImport");
    editor->Click("cmdOK");
  }

  void SaveAs() {
    editor->In("frmMap");
    editor->ChooseMenu("mnuFile", "mnuF_4");
    editor->In("frmSave");
    editor->Click("cmdSave");
    ChooseFile(file);
    // With the players that cannot start set inactive, the map raises no more questions.
    editor->In("Save Warning");
    editor->Press("alt+y");
    editor->In(MapWindow);
  }

  void CloseAndReopen() {
    editor->ChooseMenu("mnuWindows", "mnuW_6");
    editor->In("Quorvane");
    editor->Press("ctrl+o");
    ChooseFile(file);
    editor->In(MapWindow);
  }

  Sandbox sandbox;
  Desktop desktop{sandbox};
  std::optional<RunningEditor> editor;
  const Path app = sandbox.Root() / "app";
  const Path sound = app / "data" / "startup.wav";
  const Path file = sandbox / "First Steps.scm";
};

void ExpectTitleAndTerrain(MapHandle hMap) {
  StringId name = 0;
  StringId description = 0;
  GetScenarioProperties(hMap, &name, &description);
  EXPECT_EQ(StringOf(hMap, name), "First Steps");

  const auto terrainAt = [hMap](int col, int row) {
    return TileAt(hMap, col, row) / TilesPerGroup & ~1;
  };
  EXPECT_EQ(terrainAt(95, 63), Dirt);
  EXPECT_EQ(TileAt(hMap, 96, 0), -1);
  // The hill lies below the pointer. Only the isometric brush gives it a cliff.
  const int col = HillTop.x() / TileSize;
  int row = HillTop.y() / TileSize + 2;
  EXPECT_EQ(terrainAt(col, row), HighDirt);
  while (terrainAt(col, row) == HighDirt) ++row;
  EXPECT_NE(terrainAt(col, row), Dirt);
}

void ExpectUnit(MapHandle hMap, const Placement& placed) {
  const QPoint at = placed.At;
  UnitSelect(hMap, at.x(), at.y(), at.x(), at.y(), SelectReplace);
  UnitRecord unit{};
  UnitRecord mask{};
  UnitGetProperties(hMap, &unit, &mask);
  EXPECT_THAT(std::tuple(unit.UnitType, unit.Owner + 1, unit.X, unit.Y),
              testing::FieldsAre(placed.Type, placed.Player, at.x(), at.y()));
}

void ExpectLocation(MapHandle hMap) {
  LocationRecord location{};
  GetLocation(hMap, 0, &location);
  EXPECT_THAT(location, testing::FieldsAre(LocationFrom.x(), LocationFrom.y(), LocationTo.x(),
                                           LocationTo.y(), testing::_, 0));
  EXPECT_EQ(StringOf(hMap, location.NameString), "No Name");
}

void ExpectTriggerAndForces(MapHandle hMap) {
  std::array<std::int32_t, PlayerSlotCount> counts{};
  TriggerCountByPlayer(hMap, counts.data());
  ASSERT_EQ(counts[0], 1);
  std::int32_t index = 0;
  TriggerListForPlayer(hMap, 0, &index);
  TriggerRecord trigger{};
  GetTrigger(hMap, index, &trigger);
  EXPECT_NE(trigger.Conditions[0].Type, 0);
  EXPECT_EQ(StringOf(hMap, trigger.Actions[0].String), "Good \x06luck");

  std::array<std::uint8_t, PlayableCount> forceOf{};
  std::array<std::uint16_t, ForceCount> names{};
  std::array<std::uint8_t, ForceCount> flags{};
  GetForceSettings(hMap, forceOf.data(), names.data(), flags.data());
  EXPECT_EQ(forceOf[1], 1);
  EXPECT_EQ(StringOf(hMap, names[1]), "Raiders");
}

void ExpectBriefingAndMarineSettings(MapHandle hMap) {
  TriggerRecord briefing{};
  GetBriefing(hMap, 0, &briefing);
  EXPECT_EQ(StringOf(hMap, briefing.Actions[0].String), "Hold the hill.");

  UnitSettingsRecord marine{};
  GetUnitSettings(hMap, Marine.Type, &marine);
  EXPECT_EQ(marine.UseDefault, 0);
  EXPECT_EQ(marine.HitPoints, 75u * 256);
}

TEST_F(Journey, ANewcomerMakesAMapAndFindsItAgain) {
  Start();
  editor->In("MessageBox");  // About the new settings.
  editor->Press("Return");
  MakeNewMap();
  PaintHill();
  Place(Minerals, {"Neutral", "Resources"});
  Place(StartLocation, {"Special"});
  DragOutLocation();
  WriteTrigger();
  WriteBriefing();
  SetUpForces();
  ToughenMarines();
  AddSound();
  SaveAs();
  CloseAndReopen();
  editor->ChooseMenu("mnuFile", "mnuF_12");
  editor->ExpectCleanExit();

  // The next day, from the recent maps. Everything has to survive a second save.
  Start();
  editor->In("frmMap");
  editor->ChooseMenu("mnuFile", "mnuF_6");
  editor->In(MapWindow);
  Place(Marine, {"Terran", "Ground"});
  editor->Press("alt+F4");
  editor->In("Quorvane Editor");
  editor->Press("alt+y");
  editor->ExpectCleanExit();

  EXPECT_FALSE(fs::exists(app / "data" / "0"));
  EXPECT_TRUE(fs::exists(sandbox / "Untitled.bak.scm"));
  EXPECT_EQ(Archive::OpenToRead(file).value().Read(SoundMember), ReadFile(sound));
  ASSERT_EQ(DLLOpen(), OpenSucceeded);
  const MapHandle hMap = OpenMap(file);
  ExpectTitleAndTerrain(hMap);
  for (const Placement& unit : {Minerals, StartLocation, Marine}) ExpectUnit(hMap, unit);
  ExpectLocation(hMap);
  ExpectTriggerAndForces(hMap);
  ExpectBriefingAndMarineSettings(hMap);
  DLLClose();
}

// After a crash the backup may hold the only copy of the lost work. Opening the map again, and a
// look at its players, leave that copy alone until the map changes.
TEST_F(Journey, AnOpenedMapLeavesTheBackupOfLostWorkUntilItChanges) {
  const Path map = sandbox / "Lost Work.scm";
  const Path backup = sandbox / "Lost Work.bak.scm";
  {
    const MessageRecorder questions;
    const MapHandle hMap = SaveMapWithoutPlayers(map);
    UnitAdd(hMap, StartLocation.Type, 0, 300, 300);
    ASSERT_EQ(MapSave(hMap, backup.c_str(), FormatHybrid), 1);
    MapClose(hMap);
  }
  DLLClose();
  const std::string lostWork = Contents(backup);

  Start();
  editor->In("MessageBox");  // About the new settings.
  editor->Press("Return");
  editor->In("frmMap");
  editor->Press("ctrl+o");
  ChooseFile(map);
  editor->In("Quorvane - [Lost Work.scm]");
  EXPECT_TRUE(Watched(Watch::Throughout, Unchanged, [&] { return Contents(backup) == lostWork; }));
  // A look at a window marks the map changed, but leaves the backup as it is.
  OpenScenarioWindow("mnuS_0", "frmPlayerSettings");
  editor->Click("cmdCancel");
  editor->In("Quorvane - [Lost Work.scm]");
  EXPECT_TRUE(Watched(Watch::Throughout, Unchanged, [&] { return Contents(backup) == lostWork; }));
  Place(Marine, {"Terran", "Ground"});
  EXPECT_TRUE(Watched(Watch::Until, BackedUpWithin, [&] { return Contents(backup) != lostWork; }));
  editor->Press("alt+F4");
  editor->In("Quorvane Editor");
  editor->Press("alt+n");
  editor->ExpectCleanExit();

  ASSERT_EQ(DLLOpen(), OpenSucceeded);
  const MapHandle hMap = OpenMap(backup);
  ExpectUnit(hMap, Marine);
  DLLClose();
}

// Started with its standard input closed, as from a desktop's launcher, the editor keeps every file
// that it opens: the archive library closes descriptor 0 whenever it fails to open a file.
TEST_F(Journey, AnEditorStartedWithoutInputOpensAndSavesMaps) {
  const Path map = sandbox / "No Input.scm";
  {
    const MessageRecorder questions;
    const MapHandle hMap = SaveMapWithoutPlayers(map);
    ASSERT_EQ(MapAddFile(map.c_str(), sound.c_str(), SoundMember), 1);
    MapClose(hMap);
  }
  DLLClose();

  Start(true);
  editor->In("MessageBox");  // About the new settings.
  editor->Press("Return");
  editor->In("frmMap");
  editor->Press("ctrl+o");
  ChooseFile(map);
  editor->In("Quorvane - [No Input.scm]");
  Place(Marine, {"Terran", "Ground"});
  editor->Press("ctrl+s");
  Place(Minerals, {"Neutral", "Resources"});
  editor->Press("ctrl+s");
  // No file of the editor's, nor its connection to the screen, is where the archive library may
  // close it.
  EXPECT_EQ(editor->Descriptor(STDIN_FILENO), Path("/dev/null"));
  editor->ChooseMenu("mnuFile", "mnuF_12");
  editor->ExpectCleanExit();

  EXPECT_EQ(Archive::OpenToRead(map).value().Read(SoundMember), ReadFile(sound));
  ASSERT_EQ(DLLOpen(), OpenSucceeded);
  const MapHandle hMap = OpenMap(map);
  for (const Placement& unit : {Marine, Minerals}) ExpectUnit(hMap, unit);
  DLLClose();
}

}  // namespace
}  // namespace quorvane
