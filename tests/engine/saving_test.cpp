// What a saved map holds, the two questions, and saves that fail.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <functional>
#include <tuple>

#include "platform/write_errors.h"
#include "scenario_test.h"
#include "support/other_users.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

using Saving = ScenarioTest;

constexpr int StartLocation = 214;
constexpr int MineralField = 176;

// Builds the name under which a save writes its draft, from the id of the writing process and the
// number of the attempt: writer 42 and attempt 1 give .quorvane-42-1.tmp. The tests also pass
// parts that are no numbers, to get names that only resemble a draft's.
std::string DraftOf(const std::string& writer, const std::string& attempt = "0") {
  return ".quorvane-" + writer + "-" + attempt + ".tmp";
}

// The id of a process that has ended.
std::string EndedProcess() {
  // The child leaves through _exit, so it neither runs the test program's exit handlers nor
  // flushes its buffers a second time. Waiting for it matters too: until then its id would still
  // belong to a process in the system's table, and a draft with that id would not count as
  // abandoned.
  const pid_t child = fork();
  if (child == 0) _exit(EXIT_SUCCESS);
  waitpid(child, nullptr, 0);
  return std::to_string(child);
}

TEST_F(Saving, WritesTheSectionsOfEachFormat) {
  // A layout lists each section with its size in the order of the file, so a section in the wrong
  // place fails as surely as one of the wrong size. The sizes belong to a map of 4096 tiles: MASK
  // has one byte for each, MTXM and TILE two.
  const std::string players = "VCOD:1040 IOWN:12 OWNR:12 ERA:2 DIM:4 SIDE:12 MTXM:8192 PUNI:5700 ";
  const std::string world =
      "UNIT:0 ISOM:17160 TILE:8192 DD2:0 THG2:0 MASK:4096 STR:2102 UPRP:1280 UPUS:64 ";
  const std::string story = "TRIG:0 MBRF:0 SPRP:4 FORC:20 WAV:2048 ";
  const std::string starCraft = players + "UPGR:1748 PTEC:912 " + world + "MRGN:1280 " + story +
                                "UNIS:4048 UPGS:598 TECS:216 SWNM:1024 ";
  const std::string expansion = "PUPx:2318 PTEx:1672 UNIx:4168 UPGx:794 TECx:396 ";

  // The second argument adds up flags. 1, 2 and 4 choose the format, and 8 adds the sections that
  // only editors use, which the last check of this test takes away again.
  const SavedScenario plain = Saved(hMap, 1 + 8);
  EXPECT_EQ(plain.Layout, "VER:2 IVER:2 " + starCraft);
  EXPECT_EQ(plain["VER"] + plain["IVER"], Words({59, 10}));

  const SavedScenario broodWar = Saved(hMap, 2 + 8);
  EXPECT_EQ(broodWar.Layout, "TYPE:4 VER:2 IVE2:2 " + players + world + "MRGN:5100 " + story +
                                 "SWNM:1024 COLR:8 " + expansion);
  EXPECT_EQ(broodWar["TYPE"] + broodWar["VER"] + broodWar["IVE2"], "RAWB" + Words({205, 11}));

  const SavedScenario hybrid = Saved(hMap, 4 + 8);
  EXPECT_EQ(hybrid.Layout, "VER:2 IVER:2 IVE2:2 " + starCraft + expansion);
  EXPECT_EQ(hybrid["VER"], Words({59}));
  // Asking for the first two formats together gives the same file as asking for the hybrid.
  EXPECT_TRUE(Saved(hMap, 3 + 8) == hybrid);

  SavedScenario forEditors = hybrid;
  for (const char* name : {"IOWN", "ISOM", "TILE", "DD2", "UPUS", "WAV"})
    forEditors.Data.erase(name);
  // Only the data is compared, because erasing sections from it leaves the Layout text of the copy
  // as it was.
  EXPECT_TRUE(Saved(hMap, 4).Data == forEditors.Data);
}

TEST_F(Saving, GivesAHybridWithManyLocationsItsOwnVersion) {
  // A location takes 20 bytes, so this map has 65 of them, one more than the 1280 bytes of the
  // smaller MRGN section can hold. The hybrid then has to write the large section of 255
  // locations, 5100 bytes, and gets a type and version of its own.
  const SavedScenario saved = Saved(OpenWith(Section("MRGN", Noise(65 * 20))));
  EXPECT_THAT(saved.Layout, testing::StartsWith("TYPE:4 VER:2 IVE2:2 VCOD"));
  EXPECT_EQ(saved["TYPE"] + saved["VER"], "RAWS" + Words({63}));
  EXPECT_EQ(saved["MRGN"].size(), 5100);
}

TEST_F(Saving, ArrangesStringsAndRefusesTooMany) {
  const MapHandle map = OpenWith(Section("STR ", Words({3})));
  StringSetString(map, 0, "never written");
  StringSetString(map, 1, "a");
  StringSetString(map, 3, "bc");
  // The count and three offsets take 8 bytes. The zero at 8 serves every empty string, here string
  // 2, so "a" starts at 9 and "bc" at 11. String 0 has no slot in the table, so its text is
  // dropped.
  EXPECT_EQ(Saved(map)["STR"], Words({3, 9, 8, 11}) + std::string("\0a\0bc\0", 6));

  // This is the longest text that still fits: 8 bytes of count and offsets, the shared zero, 65522
  // + 1 for this string and 3 for "bc" make 65535. The text "y" below needs 2 more, which gives
  // the 65537 of the message.
  StringSetString(map, 1, std::string(65522, 'x').c_str());
  EXPECT_EQ(Saved(map)["STR"].size(), 65535);
  EXPECT_EQ(StringOf(OpenMap("saved.scm"), 3), "bc");

  const std::string before = Contents("saved.scm");
  StringSetString(map, 2, "y");
  EXPECT_EQ(MapSave(map, "saved.scm", FormatHybrid), 0);
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "strings take 65537 bytes")));
  EXPECT_EQ(Contents("saved.scm"), before);
}

TEST_F(Saving, LeavesOutTheEmptyStringsAtTheEndOfATableThatDoesNotFit) {
  // Far more slots than offsets can address, nearly all of them free.
  const MapHandle map = OpenWith(Section("STR ", Words({40000})));
  StringSetString(map, 1, "first");
  StringSetString(map, 900, "on its own");
  Add(map, {{.String = 1300, .Type = 10}});  // An empty string that is used still counts.
  const std::string table = Saved(map)["STR"];
  EXPECT_EQ(table.substr(0, 2), Words({1300}));
  // The used string 1300 sets the length of the table. Its offsets take 2600 bytes, the count and
  // the shared zero 3, and the two texts with their zeros 6 and 11. All 40000 slots would need
  // 80000 bytes for their offsets alone.
  EXPECT_EQ(table.size(), 2 * 1300 + 3 + 6 + 11);

  const MapHandle reopened = SaveAndReopen(map);
  EXPECT_EQ(StringOf(reopened, 1), "first");
  EXPECT_EQ(StringOf(reopened, 900), "on its own");
  std::int32_t length = -1;
  // The sum is 1 when just one of the two calls finds a string: slot 1300 was written, and slot
  // 1301 was left out.
  EXPECT_EQ(StringLength(reopened, 1300, &length) + StringLength(reopened, 1301, &length), 1);

  // A table with few strings keeps the free ones of a new map, for the texts still to come.
  const MapHandle sparse = OpenWith(Section("STR ", Words({40000})));
  StringSetString(sparse, 1, "alone");
  EXPECT_EQ(Saved(sparse)["STR"].substr(0, 2), Words({1024}));

  // A string far out that is deleted no longer holds the table up.
  StringSetString(map, 33000, "far");
  const std::string before = Contents("saved.scm");
  EXPECT_EQ(MapSave(map, "saved.scm", FormatHybrid), 0);
  // String 33000 needs 66000 bytes of offsets. The count, the shared zero and the three texts add
  // 3 + 6 + 11 + 4 = 24.
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "strings take 66024 bytes")));
  EXPECT_EQ(Contents("saved.scm"), before);
  StringDelete(map, 33000);
  EXPECT_EQ(Saved(map)["STR"], table);
}

TEST_F(Saving, NamesTheStringsThatHoldATableTooLongAndWhereTheyAreUsed) {
  const std::string table = Section("STR ", Words({65535}));
  // Both properties use string 65534, so the table cannot be cut below it: 131068 bytes of
  // offsets, 3 for the count and the shared zero, and 5 for "kept" make 131076. With the same
  // texts, 2 * 32763 + 8 = 65534 is the most that stays within 65535.
  const MapHandle map = OpenWith(table + Section("SPRP", Words({65534, 65534})));
  StringSetString(map, 1, "kept");
  // The second attempt must give the same message, as a refused save changes nothing in the map.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(MapSave(map, "map.scm", FormatHybrid), 0);
    EXPECT_THAT(messages.Take(),
                ElementsAre(IsMessage(
                    ErrorTitle,
                    "The map was not saved.\r\nIts strings take 131076 bytes, and a map has room "
                    "for 65535. Every string keeps its number, and with these texts only strings 1 "
                    "to 32763 fit, but these further strings are in use:\r\nString 65534: the "
                    "scenario's name and the scenario's description, in Scenario Properties.\r\n"
                    "Clear these uses there: the strings that are free at the end of the table are "
                    "left out.")));
  }
  EXPECT_THAT(Listing("."), ElementsAre("made.scm"));
  // As Scenario Properties does when both boxes are left empty.
  SetScenarioProperties(map, 0, 0);
  const MapHandle reopened = SaveAndReopen(map);
  EXPECT_EQ(StringOf(reopened, 1), "kept");
  std::int32_t length = -1;
  EXPECT_EQ(StringLength(reopened, 1024, &length) + StringLength(reopened, 1025, &length), 1);

  // Makes a function that adds one trigger or briefing whose only action has the given type and
  // uses string 40000. The type alone decides how the message describes that use.
  const auto action = [](std::uint8_t type, bool briefing = false) {
    return [=](MapHandle hMap) { Add(hMap, {{.String = 40000, .Type = type}}, briefing); };
  };
  // Each entry pairs a way to use string 40000 with the words that the message must have for it.
  // Every use gets a newly opened map, so the uses cannot mix.
  const std::pair<std::function<void(MapHandle)>, std::string> uses[] = {
      {[](MapHandle hMap) {
         const std::uint8_t forces[8] = {};
         const std::uint16_t names[] = {0, 40000, 0, 0};
         SetForceSettings(hMap, forces, names, forces);
       },
       "the name of force 2, in Forces."},
      {[](MapHandle hMap) {
         const UnitSettingsRecord unit{.NameString = 40000};
         SetUnitSettings(hMap, 5, &unit);
       },
       "the name of unit type 5, in Unit Settings."},
      {[](MapHandle hMap) {
         std::int32_t index = 0;
         LocationAdd(hMap, 0, 0, 32, 32, 40000, 0, &index);
       },
       "the name of location 0, in the Locations layer."},
      {[](MapHandle hMap) {
         const LocationRecord anywhere{0, 0, 64, 64, 40000, 0};
         SetLocation(hMap, AnywhereLocation, &anywhere);
       },
       "the name of location 63 (Anywhere), which no window changes."},
      {action(9), "a text that trigger 0 displays, in the trigger list."},
      {action(12), "the objectives that trigger 0 sets, in the trigger list."},
      {action(17), "a leaderboard of trigger 0, in the trigger list."},
      {action(41), "the next scenario of trigger 0, in the trigger list."},
      {action(47), "the comment of trigger 0, in the trigger list."},
      {action(8, true), "a text of briefing 0, in the briefing list."},
      {action(4, true), "the objectives of briefing 0, in the briefing list."},
      {action(10), "used, but by nothing that the String Table lists."},
      {[](MapHandle hMap) { StringSetString(hMap, 40000, "lost"); }, "a text that nothing uses."},
      {[](MapHandle hMap) {
         // The briefing comes first in the message, as it does here, and uses in the same list are
         // joined before the list is named.
         Add(hMap, {{.String = 40000, .WavString = 40000, .Type = 8}}, true);
         Add(hMap, {{.String = 40000, .Type = 9}, {.String = 40000, .Type = 47}});
       },
       "a text of briefing 0 and a sound of briefing 0, in the briefing list; a text that trigger "
       "0 "
       "displays and the comment of trigger 0, in the trigger list."},
      {[](MapHandle hMap) {
         // Three triggers and two briefings make five uses of the string. The message spells out
         // four and counts the rest, hence "and 1 more use".
         for (int trigger = 0; trigger < 3; ++trigger) Add(hMap, {{.WavString = 40000}});
         Add(hMap, {{.WavString = 40000}}, true);
         Add(hMap, {{.WavString = 40000}}, true);
       },
       "a sound of briefing 0 and a sound of briefing 1, in the briefing list; a sound of trigger "
       "0 "
       "and a sound of trigger 1, in the trigger list; and 1 more use."},
  };
  // As in every real map, Anywhere is named; its string fits.
  const std::string locations = Section("MRGN", std::string(63 * sizeof(LocationRecord), '\0') +
                                                    Raw(LocationRecord{0, 0, 64, 64, 1, 0}));
  for (const auto& [use, text] : uses) {
    // Switch 2 is named by string 65534 in each of these maps, so the message must list two
    // strings in the order of their numbers, and the far string keeps the table too long whatever
    // the use under test does.
    const MapHandle used = OpenWith(table + locations + Section("SWNM", Raw(0) + Raw(65534)));
    use(used);
    EXPECT_EQ(MapSave(used, "map.scm", FormatHybrid), 0) << text;
    EXPECT_THAT(messages.Take(),
                ElementsAre(IsMessage(ErrorTitle, "in use:\r\nString 40000: " + text +
                                                      "\r\nString 65534: the name of switch 2, "
                                                      "which no window changes.\r\n")));
  }
}

TEST_F(Saving, WritesAStringTableAsFarAsItsOffsetsReach) {
  // The offsets of 32766 strings and the zero of the empty ones fill all that offsets can reach.
  const std::tuple<const char*, int, bool> cases[] = {
      {"", 32766, true}, {"", 32767, false}, {"a", 32765, true}, {"a", 32766, false}};
  // The count takes 2 bytes, the offsets 2 for each string and the shared zero 1, so 32766 empty
  // strings make 2 + 65532 + 1 = 65535. The text "a" takes 2 more bytes, which costs exactly one
  // slot; one string too many gives 65537 in both cases.
  for (const auto& [text, last, fits] : cases) {
    const MapHandle map = OpenWith(Section("STR ", Words({65535})));
    StringSetString(map, 1, text);
    Add(map, {{.String = static_cast<std::uint32_t>(last), .Type = 10}});
    if (fits) {
      EXPECT_EQ(Saved(map)["STR"].size(), 65535) << last;
      continue;
    }
    EXPECT_EQ(MapSave(map, "map.scm", FormatHybrid), 0) << last;
    EXPECT_THAT(messages.Take(),
                ElementsAre(IsMessage(ErrorTitle,
                                      "strings take 65537 bytes, and a map has room "
                                      "for 65535. Every string keeps its number, and "
                                      "with these texts only strings 1 to " +
                                          std::to_string(last - 1) + " fit")));
  }
}

TEST_F(Saving, OffersTwoRepairs) {
  UnitAdd(hMap, StartLocation, 1, 0, 0);
  UnitAdd(hMap, MineralField, 0, 0, 0);
  UnitAdd(hMap, MineralField, 2, 0, 0);
  // Reads the owners from a saved file rather than from the open map. A unit record takes 36 bytes
  // and has its owner at byte 16.
  const auto owners = [&] {
    const std::string units = Saved(hMap)["UNIT"];
    return std::vector<int>{units[16], units[36 + 16], units[72 + 16]};
  };
  const auto startQuestion = IsMessage("Save Warning", "do not have start locations");
  const auto resourceQuestion = IsMessage("Save Warning", "do not belong to player 12");

  // The first save stops at its first question. The second gets No there, which goes on without
  // the repair, and stops at the question about resources. That makes three questions for two
  // saves, and neither may leave a file or change an owner.
  messages.WillAnswer({Answer::Cancel, Answer::No, Answer::Cancel});
  EXPECT_EQ(MapSave(hMap, "map.scm", FormatHybrid), 0);
  EXPECT_EQ(MapSave(hMap, "map.scm", FormatHybrid), 0);
  EXPECT_THAT(messages.Take(), ElementsAre(startQuestion, startQuestion, resourceQuestion));
  EXPECT_THAT(Listing("."), IsEmpty());
  EXPECT_THAT(owners(), ElementsAre(1, 0, 2));

  // Two answers are enough for two saves: the first one repairs the map itself, so the second has
  // nothing left to ask.
  messages.WillAnswer({Answer::Yes, Answer::Yes});
  EXPECT_EQ(MapSave(hMap, "map.scm", FormatHybrid), 1);
  EXPECT_EQ(MapSave(hMap, "map.scm", FormatHybrid), 1);
  EXPECT_THAT(messages.Take(), ElementsAre(startQuestion, resourceQuestion));
  // Owners count from 0, so player 12 is 11. Both mineral fields move there, while the start
  // location stays with its player.
  EXPECT_THAT(owners(), ElementsAre(1, 11, 11));
  // Only the player with a start location stays in the game; the repair sets the other eleven
  // entries to 0.
  EXPECT_EQ(Saved(hMap)["OWNR"], std::string("\0\6", 2) + std::string(10, '\0'));
}

TEST_F(Saving, ReplacesAnyFileThroughALinkAndKeepsItsPermissions) {
  MakeArchive("archive.scm", {{"old.wav", "sound"}});
  Put("text.scm", "some text");
  Put("empty.scm", "");
  for (const Path target : {"archive.scm", "text.scm", "empty.scm"}) {
    const auto permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    // These permissions differ from what a new file usually gets, so a draft that merely took the
    // target's place would show.
    fs::permissions(target, permissions);
    fs::remove("link.scm");
    fs::create_symlink(target, "link.scm");
    EXPECT_EQ(MapSave(hMap, "link.scm", FormatHybrid), 1);
    EXPECT_TRUE(fs::is_symlink("link.scm"));
    EXPECT_EQ(fs::status(target).permissions(), permissions);
    EXPECT_THAT(Contents(target), testing::StartsWith("MPQ"));
    // The sizes are the same for all three targets, so the sound in the old archive adds no entry:
    // the archive is made anew and not added to.
    EXPECT_EQ(Contents(target).substr(24, 8), Raw(1024) + Raw(2));  // The sizes of the tables.
    EXPECT_EQ(MemberOf(target, ScenarioMember), Contents(sandbox.Data() / "temp.chk"));
  }
}

// The copy of the scenario in the data folder lets nobody read what its map keeps from them.
TEST_F(Saving, ItsScratchCopyIsNoWiderThanItsMap) {
  const Path copy = sandbox.Data() / "temp.chk";
  // The private map comes again after the one open to all, so the copy must also become narrower
  // again and not just keep the mode of its predecessor.
  for (const auto& [map, mode] : {std::pair("private.scm", 0600u),
                                  {"group.scm", 0640u},
                                  {"open.scm", 0666u},
                                  {"private.scm", 0600u}}) {
    Put(map, "");
    // The mode is set by chmod because the user's mask would cut down the one given when a file is
    // created.
    ASSERT_EQ(chmod(map, mode), 0);
    ASSERT_EQ(MapSave(hMap, map, FormatHybrid), 1);
    EXPECT_EQ(fs::status(map).permissions(), fs::perms(mode)) << map;
    // No wider than the map, nor than the user's mask allows a new file.
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(fs::status(copy).permissions(), fs::perms(mode & ~mask)) << map;
  }
}

TEST_F(Saving, TakesEveryPathLiterally) {
  // These names could be taken for a pattern, an address or a path with another separator, and the
  // last one is not valid UTF-8. Each must work as the plain name of a folder for saving, adding a
  // file and opening.
  for (const Path folder : {"a*b", "http:", "back\\slash", "\xFF\xFE"}) {
    fs::create_directory(folder);
    const Path path = folder / "map*.scm";
    EXPECT_EQ(MapSave(hMap, path.c_str(), FormatHybrid), 1) << path;
    EXPECT_EQ(MapAddFile(path.c_str(), path.c_str(), "copy"), 1) << path;
    EXPECT_NE(OpenMap(path), NoMap) << path;
  }
  // Only the four folders may be there. A name that was read in another way would have left a file
  // or folder beside them.
  EXPECT_EQ(Listing(".").size(), 4);
}

TEST_F(Saving, LeavesTheOldFileWhereverTheDiskFills) {
  // Noise makes the archive larger than the temporary scenario, so that each gets to fail.
  const MapHandle map = OpenWith(Section("TRIG", Noise(20 * 2400)));
  // This save only measures how many bytes the archive needs. The file is then replaced by a short
  // text, which shows at once whether a failed save has touched it.
  ASSERT_EQ(MapSave(map, "made.scm", FormatBroodWar), 1);
  const std::size_t needed = fs::file_size("made.scm");
  Put("made.scm", "the old map");
  messages.Take();

  // The limit starts one byte below the needed size and falls. The steps are small over the last
  // 17000 bytes, so that many different late writes get to fail, and large before that to keep the
  // number of saves low.
  for (std::size_t missing = 1; missing < needed; missing += missing < 17000 ? 101 : 9001) {
    {
      const FileSizeLimit limit(needed - missing);
      EXPECT_EQ(MapSave(map, "made.scm", FormatBroodWar), 0) << missing;
    }
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "The map was not saved.")));
    ASSERT_EQ(Contents("made.scm"), "the old map");
    ASSERT_THAT(Listing("."), ElementsAre("made.scm"));
  }
}

TEST_F(Saving, RemovesTheDraftsOfEndedSavesAndNoOtherFile) {
  const std::string ended = EndedProcess();
  const std::string abandoned[] = {DraftOf(ended), DraftOf(ended, "17")};
  // The first two writers are alive: this process, and process 1, which runs as long as the system
  // does. The names after them each break the pattern in one place, and the writer with ten more
  // zeros is too large for a process id, so it must not be cut down to one that has ended.
  const std::string kept[] = {DraftOf(std::to_string(getpid())),
                              DraftOf("1"),
                              DraftOf(ended) + "~",
                              DraftOf(ended).substr(1),
                              DraftOf(ended, "x"),
                              DraftOf(ended, ""),
                              DraftOf("", ended),
                              DraftOf("-" + ended),
                              DraftOf(ended + "0000000000"),
                              ".quorvane-" + ended + ".tmp",
                              DraftOf(ended, "2"),
                              DraftOf(ended, "3"),
                              DraftOf(ended, "4"),
                              "map.scm",
                              "other"};
  for (const std::string& name : abandoned) Put(name, "draft");
  // Only the first ten names become plain files here. The next three become a locked file, a
  // folder and a link, the save itself makes map.scm, and "other" is a folder.
  for (const std::string& name : std::span(kept).first(10)) Put(name, "draft");
  // A writer on another machine holds its draft, whatever its process id means here.
  Put(kept[10], "draft");
  // The lock belongs to this open file, so the descriptor has to stay open until the save is over.
  const int held = open(kept[10].c_str(), O_RDONLY);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  fs::create_directory(kept[11]);
  fs::create_symlink("map.scm", kept[12]);
  fs::create_directory("other");
  // A save looks for drafts only in the folder that it writes to, so this one stays although its
  // writer has ended.
  Put(Path("other") / DraftOf(ended), "draft");

  EXPECT_EQ(MapSave(hMap, "map.scm", FormatHybrid), 1);
  close(held);
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  std::ranges::sort(expected);
  EXPECT_EQ(Listing("."), expected);
  EXPECT_THAT(Listing("other"), ElementsAre(DraftOf(ended)));
}

TEST_F(Saving, RemovesTheDraftsOfEndedSavesBesideTheTargetOfALink) {
  const std::string ended = EndedProcess();
  fs::create_directory("maps");
  fs::create_directory("links");
  ASSERT_EQ(MapSave(hMap, "maps/map.scm", FormatHybrid), 1);
  fs::create_symlink("../maps/map.scm", "links/map.scm");

  for (const char* attempt : {"0", "1"}) {
    // The draft lies in the folder of the real map, not in that of the link. A save through the
    // link must therefore resolve it before it looks for drafts.
    Put(Path("maps") / DraftOf(ended, attempt), "draft");
    StringSetString(hMap, 1, attempt);
    EXPECT_EQ(MapSave(hMap, "links/map.scm", FormatHybrid), 1);
    EXPECT_THAT(Listing("maps"), ElementsAre("map.scm")) << attempt;
    EXPECT_TRUE(fs::is_symlink("links/map.scm"));
    // The link keeps its relative text, so it was not written anew with a resolved path.
    EXPECT_EQ(fs::read_symlink("links/map.scm"), "../maps/map.scm");
    EXPECT_EQ(StringOf(OpenMap("links/map.scm"), 1), attempt);
  }
}

// The copy of the scenario in the data folder is for other tools; the map does not need it.
TEST_F(Saving, GoesOnWhenItsScratchCopyCannotBeWritten) {
  const Path copy = sandbox.Data() / "temp.chk";
  const MapHandle map = NewMap(256, 256);
  messages.WillAnswer({Answer::Yes});  // So that the saves below ask nothing.
  ASSERT_EQ(MapSave(map, "map.scm", FormatHybrid), 1);
  messages.Take();
  const std::size_t archiveSize = fs::file_size("map.scm");
  // The limit further down lies between the two sizes: three times the archive leaves room for the
  // map, but not for the unpacked scenario. This check makes sure that there is such a gap.
  ASSERT_GT(fs::file_size(copy), 3 * archiveSize);
  fs::remove(copy);

  // Saves twice with different texts and reads each back from the map, so a save that reports
  // success but leaves the former map in place is noticed. The second save also meets whatever the
  // first one left behind.
  const auto saveTwice = [&](const std::string& what) {
    for (const char* text : {"first", "second"}) {
      StringSetString(map, 1, text);
      EXPECT_EQ(MapSave(map, "map.scm", FormatHybrid), 1) << what;
      EXPECT_THAT(messages.Take(), IsEmpty()) << what;
      EXPECT_EQ(StringOf(OpenMap("map.scm"), 1), text) << what;
      EXPECT_THAT(Listing("."), ElementsAre("map.scm")) << what;
    }
  };
  // A file cannot be renamed over a folder, so the copy cannot be put in place. The save must
  // still succeed, say nothing and leave the folder alone.
  fs::create_directory(copy);
  saveTwice("a folder in its place");
  EXPECT_TRUE(fs::is_directory(copy));
  fs::remove(copy);
  {
    // Room for the archive, but not for the scenario unpacked.
    const FileSizeLimit limit(3 * archiveSize);
    saveTwice("a disk too full for it");
  }
  EXPECT_FALSE(fs::exists(copy));

  // Once there is room, the copy is written again and matches the scenario in the map, so earlier
  // failures do not turn it off.
  StringSetString(map, 1, "with room");
  EXPECT_EQ(MapSave(map, "map.scm", FormatHybrid), 1);
  EXPECT_EQ(MemberOf("map.scm", ScenarioMember), Contents(copy));
}

// Whatever stands at the name of the copy is replaced, and nothing that it leads to is opened.
TEST_F(Saving, ReplacesWhateverStandsAtTheNameOfItsScratchCopy) {
  const Path copy = sandbox.Data() / "temp.chk";
  const Path precious = sandbox.Root() / "precious";
  const auto plantLink = [&](const Path& target) { fs::create_symlink(target, copy); };
  // Each entry removes nothing itself: the loop deletes the former copy before it calls the
  // function, since neither a link nor a pipe can be made where something already stands.
  const std::vector<std::pair<std::string, std::function<void()>>> cases = {
      {"a link to another user's file", [&] { plantLink(precious); }},
      {"a link to a folder", [&] { plantLink(sandbox.Root()); }},
      {"a link that leads nowhere", [&] { plantLink(sandbox.Root() / "nowhere"); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(copy.c_str(), 0600), 0); }},
      {"a copy cut short", [&] { Put(copy, "VER "); }},
  };
  Put(precious, "another user's");
  chmod(precious.c_str(), 0600);
  // Giving the file away needs privileges. Where that fails, the file stays the user's own and the
  // checks on its text and permissions still hold, so the result is not looked at.
  [[maybe_unused]] const int owned = chown(precious.c_str(), OtherUser, OtherUser);
  const MapHandle map = OpenWith("");
  ASSERT_EQ(MapSave(map, "map.scm", FormatHybrid), 1);
  // Taken after a save that worked, this list includes the copy. Comparing with it later shows
  // that no draft was left in the data folder.
  const std::vector<std::string> dataFolder = Listing(sandbox.Data());

  for (const auto& [what, plant] : cases) {
    fs::remove(copy);
    plant();
    for (const char* text : {"first", "second"}) {
      StringSetString(map, 1, text);
      const Deadline deadline(20);  // A pipe would wait for a reader for ever.
      EXPECT_EQ(MapSave(map, "map.scm", FormatHybrid), 1) << what;
      EXPECT_THAT(messages.Take(), IsEmpty()) << what;
      // The status is read without following a link, so a link that still stood there could not
      // pass for the file that it leads to.
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy))) << what;
      EXPECT_EQ(Contents(copy), MemberOf("map.scm", ScenarioMember)) << what;
    }
    EXPECT_EQ(Contents(precious), "another user's") << what;
    EXPECT_EQ(fs::status(precious).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(sandbox.Root() / "nowhere")) << what;
    EXPECT_EQ(Listing(sandbox.Data()), dataFolder) << what;
  }
}

// A save that is killed while it writes the copy leaves the earlier copy whole, and the next save
// clears what the killed one left.
TEST_F(Saving, KilledWhileWritingItsScratchCopyLeavesTheLastOneWhole) {
  const Path copy = sandbox.Data() / "temp.chk";
  const MapHandle map = OpenWith("");
  ASSERT_EQ(MapSave(map, "map.scm", FormatHybrid), 1);
  const std::string whole = Contents(copy);
  const std::vector<std::string> dataFolder = Listing(sandbox.Data());

  const pid_t child = fork();
  if (child == 0) {
    // As in a shell with a limit on file sizes, whose signal ends a program that does not ask.
    std::signal(SIGXFSZ, SIG_DFL);
    // Half of the copy's size lets the child begin the new copy but not finish it. Only the soft
    // limit is lowered, and only in the child, so the parent can still save.
    const rlimit limit{.rlim_cur = whole.size() / 2, .rlim_max = RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    StringSetString(map, 1, "killed");
    MapSave(map, "map.scm", FormatHybrid);
    // This is reached only if the save was not killed. The child then ends normally, and the check
    // for the signal fails.
    _exit(EXIT_SUCCESS);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  EXPECT_EQ(Contents(copy), whole);
  // The draft bears the id of the child, which waitpid has already cleared away. The next save can
  // therefore see that its writer has ended, and removes it.
  EXPECT_THAT(Listing(sandbox.Data()), testing::Contains(DraftOf(std::to_string(child))));

  StringSetString(map, 1, "after");
  EXPECT_EQ(MapSave(map, "map.scm", FormatHybrid), 1);
  EXPECT_EQ(Contents(copy), MemberOf("map.scm", ScenarioMember));
  EXPECT_EQ(Listing(sandbox.Data()), dataFolder);
}

// Someone else's link in a folder that everyone may write to, as /tmp, with the sticky bit or
// without it, is followed only as the system follows it there: when the user or the folder's owner
// made it. A group's folder is its members'.
TEST_F(Saving, FollowsALinkThatAnotherUserPlantedOnlyAsTheSystemWould) {
  // Without another user, only the user's own link is tried: the user may even be OtherUser.
  const std::string whyAlone = WhyNotOtherUsers();
  enum Owner { Mine, Others };
  // Mine is the effective user, whose rights the system applies to files, and not a fixed id.
  const auto uid = [](Owner owner) { return owner == Mine ? geteuid() : OtherUser; };
  struct Case {
    const char* What;
    fs::perms Folder;
    Owner FolderOwner;
    Owner LinkOwner;
    bool Followed;
  };
  const auto shared = fs::perms::all | fs::perms::sticky_bit;
  const Case cases[] = {
      {"another user's link in a shared folder", shared, Mine, Others, false},
      {"the user's own link there", shared, Mine, Mine, true},
      {"the folder owner's link", shared, Others, Others, true},
      {"another user's link in a folder open to all", fs::perms::all, Mine, Others, false},
      {"the folder owner's link there", fs::perms::all, Others, Others, true},
      {"a colleague's link in the group's folder",
       fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
           fs::perms::others_exec | fs::perms::sticky_bit,
       Mine, Others, true},
  };
  const Path mine = sandbox / "mine.scm";
  const MapHandle map = OpenWith("");
  for (const Case& each : cases) {
    // Cases that need a second user are passed over when there is none. The user's own link is
    // tried in any case, before the test reports itself as skipped.
    if (!whyAlone.empty() && (each.FolderOwner == Others || each.LinkOwner == Others)) continue;
    Put(mine, "the old map");
    const Path folder = sandbox / "shared";
    fs::remove_all(folder);
    fs::create_directory(folder);
    // The other user is in the folder's group.
    ASSERT_EQ(chown(folder.c_str(), uid(each.FolderOwner), OtherGroup), 0);
    fs::permissions(folder, each.Folder);
    const Path link = folder / "map.scm";
    ASSERT_TRUE(LinkAs(uid(each.LinkOwner), mine, link)) << each.What;

    EXPECT_EQ(MapSave(map, link.c_str(), FormatHybrid), each.Followed ? 1 : 0) << each.What;
    if (each.Followed) {
      EXPECT_THAT(messages.Take(), IsEmpty()) << each.What;
      EXPECT_THAT(Contents(mine), testing::StartsWith("MPQ")) << each.What;
    } else {
      // A refusal names both the path that was asked for and the link that stopped it, here the
      // same. It must leave the map behind the link as it was.
      EXPECT_THAT(messages.Take(),
                  ElementsAre(IsMessage("MapSave - Could not open archive",
                                        link.native() + "\r\nThe link " + link.native() +
                                            " was made by another user")))
          << each.What;
      EXPECT_EQ(Contents(mine), "the old map") << each.What;
    }
    EXPECT_TRUE(fs::is_symlink(link)) << each.What;
    EXPECT_THAT(Listing(folder), ElementsAre("map.scm")) << each.What;
  }

  if (!whyAlone.empty()) GTEST_SKIP() << "Only the user's own link was tried: " << whyAlone;

  // The user's own link, elsewhere, that leads to the planted one: the message names that one.
  const Path planted = sandbox / "shared" / "map.scm";
  // The last case left the folder with the group's mode. The folder is made open to all again,
  // with the sticky bit, and given back to the user, so that another user's link in it is refused.
  fs::permissions(planted.parent_path(), shared);
  ASSERT_EQ(chown(planted.parent_path().c_str(), geteuid(), 0), 0);
  fs::remove(planted);
  ASSERT_TRUE(LinkAs(OtherUser, mine, planted));
  // The path now has two links: own.scm, which may be followed, leads to the planted one, which
  // may not. Checking only the first link would let the save reach the map.
  fs::create_symlink(planted, "own.scm");
  Put(mine, "the old map");
  EXPECT_EQ(MapSave(map, "own.scm", FormatHybrid), 0);
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage("MapSave - Could not open archive",
                                                     "The link " + planted.native())));
  EXPECT_EQ(Contents(mine), "the old map");
}

// The path comes first, as it always has; then the system's reason, in a map maker's words.
TEST_F(Saving, SaysWhyItCannotWrite) {
  fs::create_directory("locked");
  fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
  fs::create_directory("mounted");
  fs::create_directory("taken.scm");
  Put("file", "");
  struct Case {
    const char* Path;
    const char* Reason;
  };
  const Case cases[] = {
      {"locked/map.scm", "The folder cannot be written to."},
      {"mounted/map.scm", "The disk is read-only."},
      {"taken.scm", "A folder has that name."},
      {"missing/map.scm", "The folder does not exist."},
      {"file/map.scm", "Part of the path is a file, not a folder."},
      {"small.scm", "The file would be larger than the system lets a file be."},
  };
  // Where the system lets this user mount nothing, that case is skipped once the others have run;
  // where it lets the user mount, the mount must work.
  const std::string whyNoMount = WhyNoMountNamespace();
  // Mounting may need a namespace in which the user has other ids. They are compared afterwards,
  // because the checks on permissions depend on who the user is.
  const auto ids = std::pair(geteuid(), getegid());
  const PrivateMount readOnly(sandbox / "mounted", PrivateMount::Access::ReadOnly);
  EXPECT_EQ(std::pair(geteuid(), getegid()), ids) << "The mount changed who the user is";
  const MapHandle map = OpenWith("");
  for (const Case& each : cases) {
    // If the mount failed although the system would allow one, that is a failure of the test.
    // Otherwise this case is passed over and named in the skip at the end.
    if (each.Path == std::string("mounted/map.scm") && !readOnly.Failure().empty()) {
      const std::string& why = readOnly.Failure();
      if (whyNoMount.empty()) ADD_FAILURE() << "A read-only disk was not tried: " << why;
      continue;
    }
    {
      // A privileged user may write in spite of a folder's permissions, so that right is given up
      // here for the time of the save.
      const WithoutOverride asAnyUser;
      // Only small.scm meets the limit of 4 bytes. The others get 1 << 30 bytes, far more than the
      // map needs, so that each fails for its own reason.
      const FileSizeLimit limit(each.Path == std::string("small.scm") ? 4 : 1 << 30);
      EXPECT_EQ(MapSave(map, each.Path, FormatHybrid), 0) << each.Path;
    }
    EXPECT_THAT(messages.Take(),
                ElementsAre(IsMessage("MapSave - Could not open archive",
                                      each.Path + std::string("\r\n") + each.Reason)))
        << each.Path;
  }
  fs::permissions("locked", fs::perms::owner_all);
  EXPECT_THAT(Listing("."), ElementsAre("file", "locked", "made.scm", "mounted", "taken.scm"));
  EXPECT_THAT(Listing("locked"), IsEmpty());
  if (!whyNoMount.empty()) GTEST_SKIP() << "A read-only disk was not tried: " << whyNoMount;
}

// The draft is made, and only the archive in it cannot be: the reason is the system's, not a limit
// on the size of files. A umask that takes the owner's right to write makes a draft that nobody may
// write to.
TEST_F(Saving, SaysWhyItCannotMakeTheArchive) {
  const MapHandle map = OpenWith("");
  const std::string reason =
      DescribeWriteError("limited.scm", std::make_error_code(std::errc::permission_denied));
  // The second round must fail in the same way, which it could not if the first had left a draft
  // or changed the map.
  for (int time = 0; time < 2; ++time) {
    {
      const WithoutOverride asAnyUser;
      // The mask takes away the owner's right to write: a file asked for with mode 0666 gets 0400.
      // The mask belongs to the whole process, so it is put back before anything else makes a
      // file.
      const mode_t before = umask(0277);
      EXPECT_EQ(MapSave(map, "limited.scm", FormatHybrid), 0);
      umask(before);
    }
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage("MapSave - Could not open archive",
                                                       "limited.scm\r\n" + reason)));
  }
  EXPECT_THAT(Listing("."), ElementsAre("made.scm"));
  // With the former mask the same map saves under the same name, so nothing of the failure
  // remains.
  EXPECT_EQ(MapSave(map, "limited.scm", FormatHybrid), 1);
}

TEST_F(Saving, ReportsWhatCannotBeWritten) {
  const MapHandle map = OpenWith("");
  // A folder that does not exist, a folder in place of a file and an empty path must all be
  // reported with the path as it was given.
  for (const char* path : {"missing/map.scm", ".", ""}) {
    EXPECT_EQ(MapSave(map, path, FormatHybrid), 0);
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage("MapSave - Could not open archive", path)));
  }
  // The flag for the editors' sections only adds to a format. Alone it chooses none, so the save
  // is refused before a file is made.
  EXPECT_EQ(MapSave(map, "map.scm", FormatEditorSections), 0);
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "format")));
  EXPECT_THAT(Listing("."), ElementsAre("made.scm"));
}

}  // namespace
}  // namespace quorvane
