// The frame around the exports: their names, the library's lifetime, handles and bad arguments.
#include <cstdio>
#include <memory>
#include <tuple>
#include <type_traits>

#include "platform/installation.h"
#include "scenario_test.h"
#include "support/memory_context.h"

namespace quorvane {
namespace {

// Calls an export with the same number for every integer, and plenty of room behind every pointer.
struct Call {
  // Picks the argument by the parameter's type and place. The first integer position is taken for
  // the map handle, which fits exports that start with a handle; exports that start with a pointer
  // get their pointer there and Number for later integers.
  template <typename Parameter>
  Parameter NextArgument() {
    const int position = Position++;
    if constexpr (!std::is_pointer_v<Parameter>) {
      return position == 0 ? Handle : Number;
    } else if (position == NullAt) {
      // Set only when a pointer really was replaced. If NullAt falls on an integer, or beyond the
      // last parameter, this stays false and the caller knows that the call proves nothing about
      // null.
      PassedNull = true;
      return nullptr;
    } else if constexpr (std::is_same_v<Parameter, DeviceContext*>) {
      return &Context;
    } else if constexpr (std::is_same_v<Parameter, const char*>) {
      return "file";
    } else {
      // Every other pointer of a call leads to this same block, so two output parameters overwrite
      // each other. That is enough for checks of the result, but not of separate output values.
      return reinterpret_cast<Parameter>(Memory.data());
    }
  }

  template <typename... Parameters>
  int operator()(std::int32_t (*function)(Parameters...)) {
    // The braces matter: a braced list is evaluated from left to right, so Position matches the
    // order of the parameters. As arguments of an ordinary function call they could be evaluated
    // in any order, and the handle could end up elsewhere.
    return std::apply(function, std::tuple<Parameters...>{NextArgument<Parameters>()...});
  }

  MapHandle Handle = 0;
  int Number = 1;
  // -1 matches no position, so by default no pointer is null.
  int NullAt = -1;
  // Counts on and is never reset, so a Call object serves for one call only.
  int Position = 0;
  bool PassedNull = false;
  // 16384 bytes, filled with ones so that a write of zeros shows up as well. An export that reads
  // or writes more than this through a pointer needs a larger block here.
  std::vector<std::int32_t> Memory = std::vector<std::int32_t>(4096, 1);
  MemoryContext Context{64, 64};
};

struct Export {
  std::string Name;
  // A plain function pointer, so that exports with different parameter lists fit in one vector.
  int (*Run)(Call& call);
};

template <auto Function>
Export Named(const char* name) {
  // The export is a template argument and not a capture; a lambda that captured it could not turn
  // into the function pointer that Run is.
  return {name, [](Call& call) { return call(Function); }};
}

// Takes the name from the identifier itself, so the list cannot drift from the functions it calls.
// The names are later compared with the library's symbol table.
#define EXPORT(name) Named<name>(#name)

// MapClose comes last, so that the others find the map open.
const std::vector<Export> WithHandle = {EXPORT(MapSave),
                                        EXPORT(GetMapVersion),
                                        EXPORT(GetDimensions),
                                        EXPORT(GetTileset),
                                        EXPORT(Undo),
                                        EXPORT(Redo),
                                        EXPORT(UnitAdd),
                                        EXPORT(UnitSelect),
                                        EXPORT(UnitDelete),
                                        EXPORT(UnitStack),
                                        EXPORT(UnitMove),
                                        EXPORT(UnitGetProperties),
                                        EXPORT(UnitSetProperties),
                                        EXPORT(SpriteAdd),
                                        EXPORT(SpriteSelect),
                                        EXPORT(SpriteDelete),
                                        EXPORT(SpriteStack),
                                        EXPORT(SpriteMove),
                                        EXPORT(SpriteGetProperties),
                                        EXPORT(SpriteSetProperties),
                                        EXPORT(LocationAdd),
                                        EXPORT(LocationDelete),
                                        EXPORT(LocationGetCursor),
                                        EXPORT(GetLocation),
                                        EXPORT(SetLocation),
                                        EXPORT(GetScenarioProperties),
                                        EXPORT(SetScenarioProperties),
                                        EXPORT(GetSwitchName),
                                        EXPORT(SetSwitchName),
                                        EXPORT(GetPlayerSettings),
                                        EXPORT(SetPlayerSettings),
                                        EXPORT(GetForceSettings),
                                        EXPORT(SetForceSettings),
                                        EXPORT(GetUnitRestrictions),
                                        EXPORT(SetUnitRestrictions),
                                        EXPORT(GetUpgrRestrictions),
                                        EXPORT(SetUpgrRestrictions),
                                        EXPORT(GetTechRestrictions),
                                        EXPORT(SetTechRestrictions),
                                        EXPORT(GetUnitSettings),
                                        EXPORT(SetUnitSettings),
                                        EXPORT(GetWeaponSettings),
                                        EXPORT(SetWeaponSettings),
                                        EXPORT(GetUpgradeSettings),
                                        EXPORT(SetUpgradeSettings),
                                        EXPORT(GetTechSettings),
                                        EXPORT(SetTechSettings),
                                        EXPORT(SavePlayerSettings),
                                        EXPORT(LoadPlayerSettings),
                                        EXPORT(SaveRestrictions),
                                        EXPORT(LoadRestrictions),
                                        EXPORT(SaveUnitSettings),
                                        EXPORT(LoadUnitSettings),
                                        EXPORT(SaveUpgradeSettings),
                                        EXPORT(LoadUpgradeSettings),
                                        EXPORT(SaveTechSettings),
                                        EXPORT(LoadTechSettings),
                                        EXPORT(GetTrigger),
                                        EXPORT(SetTrigger),
                                        EXPORT(TriggerAdd),
                                        EXPORT(TriggerCopy),
                                        EXPORT(TriggerDelete),
                                        EXPORT(TriggerCountByPlayer),
                                        EXPORT(TriggerListForPlayer),
                                        EXPORT(TriggerGetSummary),
                                        EXPORT(GetBriefing),
                                        EXPORT(SetBriefing),
                                        EXPORT(BriefingAdd),
                                        EXPORT(BriefingCopy),
                                        EXPORT(BriefingDelete),
                                        EXPORT(BriefingCountByPlayer),
                                        EXPORT(BriefingListForPlayer),
                                        EXPORT(StringLength),
                                        EXPORT(StringGetString),
                                        EXPORT(StringSetString),
                                        EXPORT(StringDelete),
                                        EXPORT(StringUsage),
                                        EXPORT(RenderSprite),
                                        EXPORT(RenderUnit),
                                        EXPORT(TerrainRender),
                                        EXPORT(TerrainRenderSelection),
                                        EXPORT(TerrainRenderLocations),
                                        EXPORT(TerrainRenderMinimap),
                                        EXPORT(TerrainDrawTile),
                                        EXPORT(TerrainBrushBlock),
                                        EXPORT(TerrainBrushIsom),
                                        EXPORT(TerrainGetTile),
                                        EXPORT(TerrainResize),
                                        EXPORT(MapClose)};

// These start with no open map's handle. Together with the 89 above they make the 99 exports that
// the first test counts, so a new export has to be entered in one of the two lists and the count
// raised.
const std::vector<Export> WithoutHandle = {
    EXPORT(DLLOpen),        EXPORT(DLLClose),     EXPORT(MapOpen),        EXPORT(MapNew),
    EXPORT(MapGetListFile), EXPORT(MapAddFile),   EXPORT(MapExtractFile), EXPORT(MapDeleteFile),
    EXPORT(MapRenameFile),  EXPORT(StringPreview)};

// Refusing means answering 0 and leaving the output memory as it was. Each export gets a fresh
// Call, so that a write by one cannot be blamed on the next, and the memory is compared with that
// of an untouched Call.
void ExpectAllRefuse(MapHandle hMap) {
  for (const Export& function : WithHandle) {
    Call call{.Handle = hMap};
    EXPECT_EQ(function.Run(call), 0) << function.Name << " with handle " << hMap;
    EXPECT_EQ(call.Memory, Call().Memory) << function.Name;
  }
}

using Library = ScenarioTest;

TEST_F(Library, ExportsItsFunctionsAndNothingElse) {
  std::vector<std::string> expected;
  expected.reserve(std::size(WithHandle) + std::size(WithoutHandle));
  for (const Export& function : WithHandle) expected.push_back(function.Name);
  for (const Export& function : WithoutHandle) expected.push_back(function.Name);
  EXPECT_EQ(expected.size(), 99);

  // The link gives the library a fixed name in the current folder, so the shell command below
  // needs no quoting, whatever the path of the application folder holds.
  std::filesystem::create_symlink(AppFolder() / "libQuorvane.so", "library");
  const std::unique_ptr<FILE, int (*)(FILE*)> symbols(popen("nm -D --defined-only library", "r"),
                                                      pclose);
  std::vector<std::string> found;
  // nm prints address, type and name, and the first two are skipped. The limit of 255 leaves room
  // for the terminating null in the buffer.
  for (char name[256]; std::fscanf(symbols.get(), "%*s %*s %255s", name) == 1;)
    found.emplace_back(name);
  EXPECT_THAT(found, testing::UnorderedElementsAreArray(expected));
}

TEST_F(Library, GivesOutTheLowestFreeHandle) {
  EXPECT_EQ(hMap, 0);
  EXPECT_EQ(NewMap(), 1);
  EXPECT_EQ(NewMap(), 2);
  StringSetString(1, 9, "of the old map");
  EXPECT_EQ(MapClose(1), 1);
  // The reopened map takes number 1, the lowest one free, although 2 is in use. String 9 must then
  // be empty, or the new map would have inherited contents from the closed one.
  EXPECT_EQ(SaveAndReopen(hMap), 1);
  EXPECT_EQ(StringOf(1, 9), "");

  MapHandle failed = NoMap;
  // A width of 0 makes the creation fail after the handle was already written: 0, 1 and 2 are
  // taken, so it is 3. The next map gets 3 again, which shows that the failure did not use the
  // number up.
  EXPECT_EQ(MapNew(&failed, "", "", 0, 64, Jungle, Dirt, 0), 0);
  EXPECT_EQ(failed, 3);
  EXPECT_EQ(NewMap(), 3);
}

TEST_F(Library, RefusesHandlesThatAreNotOpen) {
  // Handle 1 was open once and 2 never was, while 0 stays open throughout, so the loop covers
  // closed, unused and out-of-range numbers.
  MapClose(NewMap());
  for (const MapHandle bad : {-1, 1, 2, INT32_MAX, INT32_MIN}) ExpectAllRefuse(bad);
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(Library, DoesNothingWhileClosedAndOpensAgain) {
  MapSave(hMap, "map.scm", FormatHybrid);
  EXPECT_EQ(DLLClose(), 1);
  ExpectAllRefuse(hMap);
  MapHandle untouched = 77;
  EXPECT_EQ(MapOpen("map.scm", &untouched), 0);
  EXPECT_EQ(MapNew(&untouched, "", "", 64, 64, Jungle, Dirt, 0), 0);
  EXPECT_EQ(untouched, 77);
  // Works while the library is closed, since it names an archive and needs no open map.
  EXPECT_EQ(MapExtractFile("map.scm", ScenarioMember, "scenario"), 1);

  EXPECT_EQ(DLLOpen(), OpenSucceeded);
  // Opening again does not bring the old maps back. Their numbers are free, and so the next map
  // opened gets 0.
  ExpectAllRefuse(hMap);
  EXPECT_EQ(OpenMap("map.scm"), 0);
}

TEST_F(Library, RefusesEveryNullPointer) {
  constexpr int mostArguments = 8;
  for (const auto* exports : {&WithoutHandle, &WithHandle}) {
    for (const Export& function : *exports) {
      // MapClose and DLLClose would take away the map or the library that the remaining calls
      // need.
      if (function.Name.ends_with("Close")) continue;
      for (int position = 0; position < mostArguments; ++position) {
        Call call{.Handle = hMap, .NullAt = position};
        const int result = function.Run(call);
        // Exports with fewer parameters, and positions that hold an integer, are still called, but
        // only a call that was really given a null has to answer 0.
        EXPECT_FALSE(call.PassedNull && result != 0) << function.Name << ", argument " << position;
      }
    }
  }
}

TEST_F(Library, SurvivesAnyNumber) {
  for (const int number : {INT32_MIN, -1, 0, 255, 70000, INT32_MAX}) {
    // Each number needs a new map, because the list ends with MapClose. The handle is valid, so
    // the numbers get past the handle check to the code behind it; 70000 does not fit in 16 bits
    // and would be cut to 4464.
    const MapHandle map = NewMap();
    for (const Export& function : WithHandle) {
      Call call{.Handle = map, .Number = number};
      EXPECT_THAT(function.Run(call), testing::AnyOf(0, 1)) << function.Name << ' ' << number;
    }
  }
}

TEST_F(Library, SurvivesAFailedStart) {
  DLLClose();
  // The work folder holds no game data, so the start fails, and until the path is put right the
  // library must refuse maps just as when it is closed.
  WriteInstallPath(sandbox.Work());
  EXPECT_EQ(DLLOpen(), OpenNoGameData);
  EXPECT_THAT(messages.Take(), testing::Contains(IsMessage("DLL Debug", "SpritesLoad failed!")));
  EXPECT_EQ(MapNew(&hMap, "", "", 64, 64, Jungle, Dirt, 0), 0);
  ExpectAllRefuse(hMap);

  // Once the user has found the game, maps can be made although the unit tables are missing.
  WriteInstallPath(AppFolder() / "game");
  // DLLOpen is deliberately not called first: the loop must run on a library whose start failed.
  // Its results are not checked, only that no call crashes.
  hMap = NewMap();
  for (const auto* exports : {&WithoutHandle, &WithHandle}) {
    for (const Export& function : *exports) {
      Call call{.Handle = hMap};
      // Opening or closing the library halfway would end the state under test. WithoutHandle goes
      // first, as MapClose at the end of the other list closes the map.
      if (!function.Name.starts_with("DLL")) function.Run(call);
    }
  }
  EXPECT_EQ(DLLOpen(), OpenSucceeded);
}

}  // namespace
}  // namespace quorvane
