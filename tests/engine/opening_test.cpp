// Reading scenarios, sound and damaged, and the values that a new map starts with.
#include "allocation_limit.h"
#include "platform/installation.h"
#include "scenario_test.h"

namespace quorvane {
namespace {

using Opening = ScenarioTest;
using Creating = ScenarioTest;

std::string Zeros(std::size_t size) { return std::string(size, '\0'); }

// Reads expected values from the archives under the application folder, whatever install path a
// test puts in the registry.
std::string GameTable(const char* archive, const std::string& name) {
  return MemberOf(AppFolder() / "game" / archive, "arr\\" + name + ".dat");
}

TEST_F(Opening, KeepsEverySectionInAnyOrder) {
  const std::map<std::string, std::size_t> sizes = {
      {"VCOD", 1040}, {"OWNR", 12},   {"SIDE", 12},  {"MTXM", 8},    {"PUNI", 5700},
      {"UPGR", 1748}, {"PTEC", 912},  {"UNIT", 72},  {"ISOM", 48},   {"DD2", 16},
      {"THG2", 30},   {"MASK", 4},    {"UPRP", 60},  {"UPUS", 3},    {"MRGN", 5100},
      {"TRIG", 4800}, {"MBRF", 2400}, {"SPRP", 4},   {"FORC", 20},   {"WAV", 2048},
      {"UNIS", 4048}, {"UPGS", 598},  {"TECS", 216}, {"SWNM", 1024}, {"PUPx", 2318},
      {"PTEx", 1672}, {"UNIx", 4168}, {"UPGx", 794}, {"TECx", 396}};
  std::string file;
  for (const auto& [name, size] : sizes) {
    // Prepending reverses the sorted order and leaves DIM last, after sections whose size depends
    // on it. Three-letter names are padded to four with a space. The third letter in the seed
    // gives OWNR and SIDE different noise although both have 12 bytes, and the PTEX section must
    // not be taken for PTEx.
    file.insert(0, Section((name + ' ').substr(0, 4), Noise(size, size + name[2])) +
                       Section("PTEX", "junk"));
  }
  const SavedScenario saved = Saved(OpenScenario(file + Section("DIM ", Words({2, 2}))));
  for (const auto& [name, size] : sizes)
    EXPECT_EQ(saved[name], Noise(size, size + name[2])) << name;
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(Opening, FitsOddSections) {
  struct Case {
    std::string Sections;
    std::string Name;
    std::string Expected;
  };
  const std::string unit = Noise(36);
  // The map is 2 by 2, so MTXM holds four words. A repeated MTXM overwrites just the front,
  // turning 1, 2, 3 into 9, 2, 3, while a repeated MASK or UNIT starts afresh. An incomplete unit
  // record is dropped, as is a WAV section that is too short, and 50 bytes of UPRP make two whole
  // records of 20 and so two UPUS bytes. A size of -8 would cancel the eight-byte header and lead
  // back to the same section for good.
  const Case cases[] = {
      {"", "MTXM", Zeros(8)},
      {Section("MTXM", Words({1, 2, 3, 4, 5})), "MTXM", Words({1, 2, 3, 4})},
      {Section("MTXM", Words({1, 2, 3})) + Section("MTXM", Words({9})), "MTXM",
       Words({9, 2, 3, 0})},
      {Section("MASK", "abcd") + Section("MASK", "x"), "MASK", "x\xFF\xFF\xFF"},
      {Section("ISOM", "ab"), "ISOM", "ab" + Zeros(46)},
      {"", "COLR", {0, 1, 2, 3, 4, 5, 6, 7}},
      {Section("COLR", "abcd"), "COLR", "abcd" + Zeros(4)},
      {Section("UNIT", unit + unit) + Section("UNIT", unit + "rest"), "UNIT", unit},
      {Section("WAV ", Noise(2044)), "WAV", Zeros(2048)},
      {Section("MRGN", Noise(6000)), "MRGN", Noise(5100)},
      {"", "STR", Zeros(3)},
      // Without unit properties, those of a new map; with them, the used bytes follow them.
      {"", "UPRP", Zeros(64 * 20)},
      {"", "UPUS", Zeros(64)},
      {Section("UPRP", Noise(50)), "UPUS", Zeros(2)},
      // The walk neither goes backwards nor past the end.
      {"UNIT" + Raw(-8) + unit, "UNIT", unit},
      {"JUNK" + Raw(INT32_MAX) + Section("UNIT", unit), "UNIT", ""},
      {Section("UNIT", unit) + "UNIT\1", "UNIT", unit},
  };
  for (const Case& c : cases) {
    const MapHandle map = OpenWith(c.Sections);
    EXPECT_EQ(Saved(map, FormatBroodWar | FormatEditorSections)[c.Name], c.Expected)
        << "case " << &c - cases;
  }
}

TEST_F(Opening, ReadsWhatAStringTableReallyHolds) {
  // Into the offsets, beyond the section, overlapping, and without a terminator.
  MapHandle map = OpenWith(Section("STR ", Words({5, 2, 900, 12, 13, 16}) + "one" + '\0' + "end") +
                           Section("JUNK", ""));
  // The six words take 12 bytes, so the text starts at offset 12. Offset 2 points into the offsets
  // and 900 past the end, and both read as empty; 13 starts inside "one". The last string has no
  // terminator, so reading past the section would run into the JUNK header.
  std::vector<std::string> texts;
  for (StringId id = 1; id <= 5; ++id) texts.push_back(StringOf(map, id));
  EXPECT_THAT(texts, ElementsAre("", "", "one", "ne", "end"));
  // Strings 3 and 4 share bytes in the file, so a change made in place would alter both.
  StringSetString(map, 3, "two");
  EXPECT_EQ(StringOf(map, 4), "ne");

  // The table claims 1000 strings but holds one offset, and that offset, 4, is where the section
  // ends.
  map = OpenWith(Section("STR ", Words({1000, 4})));
  EXPECT_EQ(StringSetString(map, 1000, "still a number"), 1);
  EXPECT_EQ(StringOf(map, 1), "");
}

TEST_F(Opening, DoesNotMultiplyOverlappingStrings) {
  // A copy for each would take 120 GB.
  std::string table = Words({30000});
  // The count and the offsets take 2 + 2 * 30000 = 60002 bytes, so all the strings start at the
  // one text behind them.
  for (int i = 0; i < 30000; ++i) table += Words({60002});
  const std::string text(4 << 20, 'x');
  // Comparing inside EXPECT_TRUE keeps a failure from printing texts of 4 MiB.
  EXPECT_TRUE(StringOf(OpenWith(Section("STR ", table + text)), 30000) == text);
}

TEST_F(Opening, RefusesWhatItCannotEdit) {
  const std::string size = Section("DIM ", Words({2, 2}));
  // The empty UNIT section after the 1651 units does not rescue the file, although a later UNIT
  // section otherwise replaces an earlier one.
  const std::pair<std::string, std::string> cases[] = {
      {"", "does not state its size"},
      {Section("DIM ", Words({0, 64})), "0 x 64"},
      {Section("DIM ", Words({64, 1025})), "64 x 1025"},
      {size + Section("STRx", Zeros(4)), "format is newer"},
      {size + Section("UNIT", Zeros(36 * 1651)) + Section("UNIT", ""),
       "This map contains more units than are allowed by Quorvane's MAX_UNIT setting.\r\n"
       "Please increase this setting in the options window and restart Quorvane."},
      {size + Section("THG2", Zeros(10 * 1025)),
       "more sprites than are allowed by Quorvane's MAX_THG2"},
      {size + Section("TRIG", Zeros(2400 * 2049)),
       "more triggers than are allowed by Quorvane's MAX_TRIG"},
      {size + Section("MBRF", Zeros(2400 * 257)),
       "more mission briefings than are allowed by Quorvane's MAX_MBRF"},
  };
  for (const auto& [file, text] : cases) {
    EXPECT_EQ(OpenScenario(file), NoMap) << text;
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, text)));
  }

  EXPECT_EQ(OpenWith(Section("ERA ", Words({8}))), NoMap);
  EXPECT_THAT(messages.Take(),
              testing::Contains(IsMessage("MapClass Debug", "TerainLoad failed!")));

  // With the setting raised to 1651 the same number of units fits. The empty STRx section is let
  // through here, where an STR section follows it.
  SetRegistry(EditorKey, "MAX_UNIT", "1651");
  EXPECT_EQ(OpenWith(Section("UNIT", Zeros(36 * 1651)) + Section("STRx", "") + Section("STR ", "")),
            1);
}

// Every refusal says why, so that Open never seems to do nothing.
TEST_F(Opening, ReportsEveryFileThatIsNoMap) {
  MakeArchive("map.scm", {{ScenarioMember, Section("DIM ", Words({2, 2}))}});
  const std::string map = Contents("map.scm");
  // Reads a 32-bit field of the MPQ header. Words 4 and 5 are the positions of the hash and block
  // tables, and 6 and 7 are their entry counts. Copying with memcpy avoids reading an integer
  // through a pointer that may be misaligned.
  const auto word = [&map](int index) {
    std::uint32_t value = 0;
    std::memcpy(&value, map.data() + 4 * index, sizeof(value));
    return value;
  };
  // Works on a copy, so that one kind of damage does not carry over to the next file.
  const auto overwritten = [&map](std::size_t at, std::size_t size) {
    return std::string(map).replace(at, size, std::string(size, '\x55'));
  };
  constexpr std::size_t headerSize = 32;
  constexpr std::size_t hashEntrySize = 16;
  constexpr char notOpened[] = "MapOpen - Could not open file";

  MakeArchive("sounds.scm", {{"a.wav", "sound"}});
  Put("text.scm", "not an archive");
  Put("empty.scm", "");
  Put("headless.scm", map.substr(headerSize));
  Put("hashes.scm", overwritten(word(4), word(6) * hashEntrySize));
  Put("blocks.scm", overwritten(word(5), word(7) * hashEntrySize));
  Put("data.scm", overwritten(headerSize, 16));
  // An archive without a scenario and those with damaged tables get the error title, while damaged
  // member data gets the same title as a file that is no archive.
  const std::pair<const char*, const char*> cases[] = {
      {"missing.scm", notOpened},  {".", notOpened},
      {"text.scm", notOpened},     {"empty.scm", notOpened},
      {"headless.scm", notOpened}, {"sounds.scm", ErrorTitle},
      {"hashes.scm", ErrorTitle},  {"blocks.scm", ErrorTitle},
      {"data.scm", notOpened}};
  for (const auto& [path, title] : cases) {
    EXPECT_EQ(OpenMap(path), NoMap) << path;
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(title, path))) << path;
  }
}

TEST_F(Opening, SaysWhenThereIsNotEnoughMemory) {
  constexpr std::size_t memoryLeft = 1 << 20;
  MakeArchive("large.scm", {{ScenarioMember, Section("DIM ", Words({2, 2})) +
                                                 Section("JUNK", Zeros(8 * memoryLeft))}});
  // The section of 8 MiB cannot fit into the 1 MiB that is left. The limit ends with the inner
  // block, so the checks on the messages can allocate again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    {
      const AllocationLimit limit(memoryLeft);
      EXPECT_EQ(OpenMap("large.scm"), NoMap);
    }
    EXPECT_THAT(messages.Take(),
                ElementsAre(IsMessage(
                    ErrorTitle, "large.scm\r\nThere is not enough memory to open this map.")));
  }
  // The entry that each failure had is free again, and with memory enough the map opens.
  EXPECT_EQ(OpenMap("large.scm"), hMap + 1);
}

TEST_F(Opening, DerivesEachGamesBlocksFromTheOthers) {
  const std::pair<std::string, std::size_t> starCraft[] = {
      {"UPGR", 1748}, {"PTEC", 912}, {"UNIS", 4048}, {"UPGS", 598}, {"TECS", 216}};
  std::string file;
  for (const auto& [name, size] : starCraft) file += Section(name, Noise(size));
  const MapHandle map = OpenWith(file);

  // Player 2's row moves to its place among the longer rows, and the rest are defaults.
  const SavedScenario wide = Saved(map, FormatBroodWar);
  // Rows grow from 46 upgrades to 61, so the second row moves from byte 46 to byte 61 and ends in
  // 15 default bytes.
  EXPECT_EQ(wide["PUPx"].substr(61, 61), Noise(1748).substr(46, 46) + std::string(15, '\xFF'));
  // The row at 24 * 24 = 576 in PTEC goes to 24 * 44 = 1056 in PTEx and gains 20 ones.
  EXPECT_EQ(wide["PTEx"].substr(1056, 44), Noise(912).substr(576, 24) + std::string(20, '\1'));
  // Weapon values start at 3648 and the first 100 take two bytes each, so the 30 added ones begin
  // at 3848 and fill 60 bytes.
  EXPECT_EQ(wide["UNIx"].substr(3848, 60), GameTable(BrooDatName, "weapons").substr(3840, 60));

  // The way back: after a round trip through the expansion's format, the StarCraft blocks must
  // still hold the noise they began with.
  const SavedScenario narrow = Saved(SaveAndReopen(map, FormatBroodWar));
  for (const auto& [name, size] : starCraft) EXPECT_EQ(narrow[name], Noise(size)) << name;
}

TEST_F(Creating, SetsUpPlayersStringsAndAnywhere) {
  ASSERT_EQ(MapNew(&hMap, "Name", "", 96, 64, Jungle, 0, 0), 1);
  const SavedScenario saved = Saved(hMap);
  EXPECT_EQ(saved["OWNR"], std::string(8, '\6') + Zeros(4));
  EXPECT_EQ(saved["SIDE"], Zeros(8) + "\7\7\7\4");
  EXPECT_EQ(saved["FORC"], Zeros(8) + Words({4, 5, 6, 7}) + std::string(4, 15));
  EXPECT_EQ(saved["SPRP"], Words({1, 0}));
  // The 64th location covers the whole map at 32 pixels a tile, 96 * 32 = 3072 by 64 * 32 = 2048,
  // and takes string 3 as its name.
  EXPECT_EQ(saved["MRGN"], Zeros(63 * 20) + Raw(LocationRecord{0, 0, 3072, 2048, 3, 0}));
  EXPECT_EQ(saved["MASK"], std::string(96 * 64, '\xFF'));
  EXPECT_EQ(saved["MTXM"], Zeros(96 * 64 * 2));
  EXPECT_EQ(saved["VCOD"].substr(0, 4), Raw(0x77CA1934));
  std::vector<std::string> texts;
  // The ids in the sections above must lead to these texts: 1 for the map's name, 3 for the
  // location and 4 to 7 for the forces, which get separate strings although their text is the
  // same.
  for (StringId id = 1; id <= 8; ++id) texts.push_back(StringOf(hMap, id));
  EXPECT_THAT(texts, ElementsAre("Name", "", "Anywhere", "Force", "Force", "Force", "Force", ""));
}

TEST_F(Creating, TakesItsSettingsFromTheGame) {
  const SavedScenario saved = Saved(hMap);
  const auto ones = [](std::size_t count) { return std::string(count, '\1'); };
  // The game's table has its arrays in another order than the block, hence the jumps back and
  // forth in the offsets. The part before the weapons takes 3648 bytes for 228 units in both
  // games. Weapons add four bytes each, which gives 4048 bytes for 100 and 4168 for 130.
  const auto unitBlock = [&](const char* archive, std::size_t damage, std::size_t weapons) {
    const std::string units = GameTable(archive, "units");
    return ones(228) + units.substr(3156, 912) + units.substr(2700, 456) + units.substr(8856, 228) +
           units.substr(15772, 456) + units.substr(14860, 912) + Zeros(456) +
           GameTable(archive, "weapons").substr(damage, 4 * weapons);
  };
  // Twelve rows of 0xFF and twelve of zeros come first, then two single rows and twelve rows of
  // ones. That makes 38 rows, or 1748 bytes for 46 upgrades and 2318 for 61.
  const auto levelBlock = [&](const char* archive, std::size_t maxLevel, std::size_t count) {
    return std::string(12 * count, '\xFF') + Zeros(12 * count) +
           GameTable(archive, "upgrades").substr(maxLevel, count) + Zeros(count) + ones(12 * count);
  };
  EXPECT_EQ(saved["UNIS"], unitBlock(StarDatName, 2800, 100));
  EXPECT_EQ(saved["UNIx"], unitBlock(BrooDatName, 3640, 130));
  EXPECT_EQ(saved["UPGR"], levelBlock(StarDatName, 874, 46));
  EXPECT_EQ(saved["PUPx"], levelBlock(BrooDatName, 1159, 61));
  EXPECT_EQ(saved["UPGS"], ones(46) + GameTable(StarDatName, "upgrades").substr(0, 552));
  // A zero follows the 61 flag bytes so that the two-byte values after them start at an even
  // offset. TECx has 44 flags and needs no such byte.
  EXPECT_EQ(saved["UPGx"], ones(61) + '\0' + GameTable(BrooDatName, "upgrades").substr(0, 732));
  EXPECT_EQ(saved["TECS"], ones(24) + GameTable(StarDatName, "techdata").substr(0, 192));
  EXPECT_EQ(saved["TECx"], ones(44) + GameTable(BrooDatName, "techdata").substr(0, 352));
  EXPECT_EQ(saved["PUNI"], Zeros(2736) + ones(228 + 2736));
  EXPECT_EQ(saved["PTEC"], Zeros(576) + ones(24) + Zeros(24) + ones(288));
}

TEST_F(Creating, WithoutTheExpansionTakesItsBlocksFromStarCraft) {
  // This must be saved before the registry changes below, while new maps still get the expansion's
  // values.
  const SavedScenario withIt = Saved(hMap);
  const Path game = sandbox / "starcraft";
  std::filesystem::create_directory(game);
  std::filesystem::copy_file(AppFolder() / "game" / StarDatName, game / StarDatName);
  SetRegistry(GameKey, "InstallPath", game.native());
  SetRegistry(GameKey, "Brood War", "n");
  const SavedScenario plain = Saved(NewMap());
  EXPECT_THAT(messages.Take(), IsEmpty());
  for (const char* name : {"UNIS", "UPGR", "UPGS", "TECS", "PTEx"})
    EXPECT_EQ(plain[name], withIt[name]) << name;

  // Each array of StarCraft's items in a block, and the items that only the expansion has.
  using Run = std::pair<std::size_t, std::size_t>;
  // Builds the expected wide block from the narrow one: a run gives the size of an array in both,
  // and zeros fill the difference. For example, {200, 260} keeps 100 weapon values and adds 30
  // zero ones.
  const auto widened = [&](const char* name, const std::vector<Run>& runs) {
    std::string block;
    std::size_t at = 0;
    for (const auto& [size, wideSize] : runs) {
      block += plain[name].substr(at, size) + Zeros(wideSize - size);
      at += size;
    }
    // The runs have to use up the narrow block, or its last arrays would be left out of the
    // comparison.
    EXPECT_EQ(at, plain[name].size()) << name;
    return block;
  };
  EXPECT_EQ(plain["UNIx"], widened("UNIS", {{3648, 3648}, {200, 260}, {200, 260}}));
  EXPECT_EQ(plain["PUPx"], widened("UPGR", std::vector<Run>(38, {46, 61})));
  // The expansion's own upgrades and technologies, whose costs are unknown, take the game's.
  std::string upgrades =
      widened("UPGS", {{46, 62}, {92, 122}, {92, 122}, {92, 122}, {92, 122}, {92, 122}, {92, 122}});
  // Just 15 of the 16 added bytes become ones, since the last is the padding before the two-byte
  // values.
  std::fill_n(upgrades.begin() + 46, 15, '\1');
  EXPECT_EQ(plain["UPGx"], upgrades);
  std::string techs = widened("TECS", {{24, 44}, {48, 88}, {48, 88}, {48, 88}, {48, 88}});
  std::fill_n(techs.begin() + 24, 20, '\1');
  EXPECT_EQ(plain["TECx"], techs);
}

TEST_F(Creating, GoesOnWithoutTheGamesTables) {
  // The tileset stays loaded from the first map.
  SetRegistry(GameKey, "InstallPath", sandbox.Work());
  SetRegistry(GameKey, "Brood War", "n");
  // The 24 flags do not come from the table and stay ones, while the 192 bytes that do come from
  // it fall back to zero. The map is created all the same.
  EXPECT_EQ(Saved(NewMap())["TECS"], std::string(24, '\1') + Zeros(192));
  const auto missing = IsMessage((sandbox / StarDatName).native(), "Open archive failed!");
  // The missing archive is reported five times, and ElementsAre also pins the DefaultUPGR message
  // to second place.
  EXPECT_THAT(messages.Take(),
              ElementsAre(missing, IsMessage("DefaultUPGR", "Reading data file failed!"), missing,
                          missing, missing, missing));
}

}  // namespace
}  // namespace quorvane
