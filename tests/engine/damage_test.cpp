// A file that is damaged at random is either refused with a message, or safe to use and to save.
#include <sstream>
#include <vector>

#include "scenario_test.h"
#include "support/damaged_maps.h"
#include "support/memory_context.h"

// StormLib never frees some member names of an archive whose tables are damaged.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:AllocateFileName\n"; }

namespace quorvane {
namespace {

constexpr char Damaged[] = "damaged.scm";
constexpr int Everywhere = 1 << 16;

enum class Table { Hashes, Blocks };

// Changes the entries of one of an archive's two tables under its cipher. In that cipher a change
// to one word shifts the key of every later word by a known amount.
std::string WithEditedTable(std::string file, Table table,
                            const std::function<void(std::string&)>& edit) {
  constexpr std::size_t entrySize = 16;
  const bool hashes = table == Table::Hashes;
  const std::size_t offset = WordAt(AsBytes(file), hashes ? 4 : 5);
  const std::size_t entries = WordAt(AsBytes(file), hashes ? 6 : 7);
  const std::string stored = file.substr(std::min(offset, file.size()), entries * entrySize);
  Bytes plain(stored.begin(), stored.end());
  Decrypt(plain, HashName(hashes ? "(hash table)" : "(block table)", HashKind::Key));
  std::string edited(AsText(plain));
  edit(edited);

  std::uint32_t shift = 0;
  for (std::size_t word = 0; word < plain.size() / 4; ++word) {
    const std::uint32_t key = (WordAt(AsBytes(stored), word) ^ WordAt(plain, word)) + shift;
    file.replace(offset + 4 * word, 4, Raw(WordAt(AsBytes(edited), word) ^ key));
    shift = shift * 33 + WordAt(AsBytes(edited), word) - WordAt(plain, word);
  }
  return file;
}

std::string WithScratchedTable(const std::string& file, Dice& dice) {
  return WithEditedTable(file, dice.OneIn(2) ? Table::Hashes : Table::Blocks,
                         [&](std::string& entries) { entries = Scratched(entries, dice); });
}

std::string DamagedArchive(std::string file, Dice& dice) {
  constexpr std::size_t headerSize = 32;
  switch (dice.Below(5)) {
    case 0:
      return DamagedBytes(file, dice);
    case 1:
      return file.replace(0, headerSize, Scratched(file.substr(0, headerSize), dice));
    case 2:
      return DamagedBytes(WithScratchedTable(file, dice), dice);
    default:
      return WithScratchedTable(file, dice);
  }
}

class Damage : public ScenarioTest {
 protected:
  void Draw(MapHandle map, int x, int y) {
    TerrainRender(map, &view_, x, y, ViewSize, ViewSize);
    TerrainRenderSelection(map, &view_, x, y, ViewSize, ViewSize);
    TerrainRenderLocations(map, &view_, x, y, ViewSize, ViewSize);
    EXPECT_EQ(TerrainRenderMinimap(map, &view_, MinimapSize, MinimapSize, 0, 0, 0, 0), 1);
  }

  void ReadString(MapHandle map, StringId id) {
    std::int32_t uses = 0;
    StringUsage(map, id, nullptr, nullptr, &uses);
    StringPreview(StringOf(map, id).c_str(), id % StringUsageKindCount, &view_);
  }

  static void Edit(MapHandle map, Dice& dice) {
    const int x = dice.Below(400);
    const int y = dice.Below(400);
    const int small = dice.Below(16);
    std::int32_t index = 0;
    std::int32_t hit = 0;
    const std::function<void()> edits[] = {
        [&] { UnitAdd(map, small, 0, x, y); },
        [&] { UnitMove(map, x - 200, y - 200); },
        [&] { UnitStack(map, 1); },
        [&] { UnitDelete(map); },
        [&] { SpriteMove(map, x - 200, y - 200); },
        [&] { SpriteDelete(map); },
        [&] { LocationAdd(map, 0, 0, x, y, small, 0, &index); },
        [&] { LocationGetCursor(map, x, y, &index, &hit), LocationDelete(map, index); },
        [&] { TerrainBrushBlock(map, x / TileSize, y / TileSize, 3, 3, Dirt, BlockTerrain, 0); },
        [&] { TerrainBrushIsom(map, x / TileSize, y / TileSize, 1, 1, small, 0); },
        [&] { TerrainResize(map, 1 + x / 10, 1 + y / 10, small - 8, 8 - small); },
        [&] { TriggerCopy(map, 0, &index); },
        [&] { TriggerDelete(map, 0), BriefingDelete(map, 0); },
        [&] { StringSetString(map, small, "edited"); },
        [&] { StringDelete(map, small); },
        [&] { Undo(map); },
        [&] { Undo(map), Redo(map); }};
    dice.Pick(edits)();
  }

  // What is saved must open again, and nothing may get lost on the way to the next save.
  void SaveAndCheck(MapHandle map, Dice& dice) {
    const int format =
        dice.Pick({FormatStarCraft, FormatBroodWar, FormatHybrid}) | FormatEditorSections;
    messages.Take();
    if (!MapSave(map, "saved.scm", format)) {
      EXPECT_THAT(messages.Take(), testing::Contains(IsMessage(ErrorTitle, "Its strings take")));
      return;
    }
    const MapHandle reopened = OpenMap("saved.scm");
    ASSERT_NE(reopened, NoMap);
    if (dice.OneIn(4)) {
      EXPECT_EQ(MapSave(reopened, "again.scm", format), 1);
      EXPECT_TRUE(Contents("again.scm") == Contents("saved.scm"));
    }
    MapClose(reopened);
  }

  void ExtractMembers() {
    if (!MapGetListFile(Damaged)) return;
    std::istringstream list(Contents(sandbox.Data() / ListFileMember));
    for (std::string name; std::getline(list, name, '\r'); list.ignore()) {
      MapExtractFile(Damaged, name.c_str(), "out");
    }
  }

 private:
  static constexpr int ViewSize = 200;
  static constexpr int MinimapSize = 32;

  MemoryContext view_{ViewSize, ViewSize};
};

TEST_F(Damage, ToScenarios) {
  const ScenarioDamage damage;
  ForEachSeed(200, [&](Dice& dice) {
    damage.Write(Damaged, dice);
    messages.Take();
    const MapHandle map = OpenMap(Damaged);
    EXPECT_EQ(messages.Take().size(), map == NoMap ? 1u : 0u);
    if (map == NoMap) return false;

    UnitSelect(map, 0, 0, Everywhere, Everywhere, SelectReplace);
    SpriteSelect(map, 0, 0, Everywhere, Everywhere, SelectReplace);
    const int scroll = dice.Below(200);
    Draw(map, scroll, dice.Below(200));
    ReadString(map, dice.Below(16));
    for (int edits = dice.Below(6); edits > 0; --edits) Edit(map, dice);
    SaveAndCheck(map, dice);
    MapClose(map);
    return true;
  });
}

TEST_F(Damage, ToArchives) {
  std::vector<std::string> archives;
  for (const Path& file : MapsFromEnvironment()) archives.push_back(Contents(file));
  if (archives.empty()) {
    MakeArchive(Damaged,
                {{ScenarioMember, Section("DIM ", Words({2, 2})) + Section("MTXM", Noise(8))},
                 {"a.wav", std::string(4096, 's') + Noise(600)},
                 {"b.wav", Noise(30)},
                 {"empty", ""}},
                8);
    archives.push_back(Contents(Damaged));
  }
  Put("added", Noise(100));

  ForEachSeed(100, [&](Dice& dice) {
    const std::string file = DamagedArchive(dice.Pick(archives), dice);
    Put(Damaged, file);
    messages.Take();
    const bool opened = MapClose(OpenMap(Damaged));
    if (!opened) {
      EXPECT_THAT(messages.Take(), testing::Not(testing::IsEmpty()));
    }
    ExtractMembers();
    messages.Take();
    if (MapAddFile(Damaged, "added", "new.wav")) {
      EXPECT_EQ(MemberOf(Damaged, "new.wav"), Contents("added"));
    } else {
      EXPECT_THAT(messages.Take(), testing::SizeIs(1));
      EXPECT_TRUE(Contents(Damaged) == file);
    }
    return opened;
  });
}

// A block that says less or more of its member than its sectors do, flags that StormLib's own
// reader trips over, or a name that leads to no member open for reading; a change must not write
// through them.
TEST_F(Damage, ToBlocksIsNotWrittenThroughByAChange) {
  enum Block { Sound, Scenario, List };
  enum Field { Position, StoredSize, Size, Flags };
  using FileDamage = std::function<std::string(std::string)>;
  const auto inBlock = [](Block entry, Field word,
                          std::function<std::uint32_t(std::uint32_t)> damage) -> FileDamage {
    return [=](std::string file) {
      return WithEditedTable(std::move(file), Table::Blocks, [&](std::string& blocks) {
        const std::size_t at = 4 * (4 * entry + word);
        blocks.replace(at, 4, Raw(damage(WordAt(AsBytes(blocks), at / 4))));
      });
    };
  };
  const std::pair<const char*, FileDamage> cases[] = {
      {"a scenario's stored size of 0", inBlock(Scenario, StoredSize, [](auto) { return 0u; })},
      {"a scenario's stored size of 1", inBlock(Scenario, StoredSize, [](auto) { return 1u; })},
      {"half a scenario's stored size",
       inBlock(Scenario, StoredSize, [](auto size) { return size / 2; })},
      {"a scenario's stored size of 2 GB",
       inBlock(Scenario, StoredSize, [](auto) { return 0x7fffffffu; })},
      {"a list flagged as a patch",
       inBlock(List, Flags, [](auto flags) { return flags | 0x00100000u; })},
      {"a list with sector sums",
       inBlock(List, Flags, [](auto flags) { return flags | 0x04000000u; })},
      {"a list as one unit", inBlock(List, Flags, [](auto flags) { return flags | 0x01000000u; })},
      {"a list as one unpacked unit",
       inBlock(List, Flags, [](auto flags) { return (flags | 0x01000000u) & ~0x00000300u; })},
      {"a sound flagged as a patch",
       inBlock(Sound, Flags, [](auto flags) { return flags | 0x00100000u; })},
      // StormLib gives the list's block or the next one after the table to the first new member,
      // and the list's name then leads to that member; or it never learns the list's name.
      {"a list that does not exist",
       inBlock(List, Flags, [](auto flags) { return flags & ~0x80000000u; })},
      {"a list of 2 GB", inBlock(List, Size, [](auto) { return 0x80000000u; })},
      {"a list beyond the blocks",
       [](std::string file) { return file.replace(7 * 4, 4, Raw(std::uint32_t{List})); }},
      {"a list for another platform",
       [](std::string file) {
         return WithEditedTable(std::move(file), Table::Hashes, [](std::string& hashes) {
           constexpr std::size_t entrySize = 16;
           constexpr std::size_t platform = 10;
           for (std::size_t at = 0; at < hashes.size(); at += entrySize) {
             if (WordAt(AsBytes(hashes), at / 4) == HashName("(listfile)", HashKind::NameA)) {
               hashes[at + platform] = 1;
             }
           }
         });
       }},
  };
  const std::string scenario =
      Section("DIM ", Words({2, 2})) + Section("MTXM", Noise(8)) + Section("STR ", Noise(16000));
  // StormLib reads a list that it takes for one unpacked unit by its stored size, which counts 8
  // bytes of sector table too, into room for its size. The heap rounds room for 39 bytes up to 40,
  // as it does for the 23 of most maps' lists, so the read overruns into the next block; it would
  // not for the 30 bytes of a list that names "a.wav". The sound comes first in the blocks.
  const std::string soundName = "siren loud.wav";
  MakeArchive(Damaged,
              {{soundName, std::string(4096, 's') + Noise(600)}, {ScenarioMember, scenario}});
  const std::string sound = Contents(Damaged);
  Put("added", Noise(100));
  const std::pair<const char*, std::function<int()>> changes[] = {
      {"add", [] { return MapAddFile(Damaged, "added", "new.wav"); }},
      {"rename", [&] { return MapRenameFile(Damaged, soundName.c_str(), "b.wav"); }},
      {"delete", [&] { return MapDeleteFile(Damaged, soundName.c_str()); }},
  };

  for (const auto& [what, damage] : cases) {
    const std::string file = damage(sound);
    for (const auto& [change, make] : changes) {
      Put(Damaged, file);
      ASSERT_EQ(MapClose(OpenMap(Damaged)), 1) << what;
      messages.Take();
      if (make()) {
        EXPECT_EQ(MemberOf(Damaged, ScenarioMember), scenario) << what << ", " << change;
        EXPECT_LT(Contents(Damaged).size(), file.size() + (64 << 10)) << what << ", " << change;
      } else {
        EXPECT_THAT(messages.Take(), testing::SizeIs(1)) << what << ", " << change;
        EXPECT_TRUE(Contents(Damaged) == file) << what << ", " << change;
      }
    }
  }
}

TEST_F(Damage, ToSettingsFiles) {
  const std::pair<decltype(&SaveRestrictions), decltype(&LoadRestrictions)> kinds[] = {
      {SavePlayerSettings, LoadPlayerSettings},
      {SaveRestrictions, LoadRestrictions},
      {SaveUnitSettings, LoadUnitSettings},
      {SaveUpgradeSettings, LoadUpgradeSettings},
      {SaveTechSettings, LoadTechSettings}};
  ForEachSeed(100, [&](Dice& dice) {
    const auto& [save, load] = dice.Pick(kinds);
    const MapHandle map = NewSampleMap();
    EXPECT_EQ(save(map, "sound"), 1);
    Put("damaged", DamagedBytes(Contents("sound"), dice));
    const bool loaded = load(map, "damaged");
    EXPECT_EQ(save(map, "after"), 1);
    EXPECT_TRUE(loaded || Contents("after") == Contents("sound"));
    SaveAndCheck(map, dice);
    MapClose(map);
    return loaded;
  });
}

}  // namespace
}  // namespace quorvane
