/*
 * Checks the finished data and game folders beside the program: lists, sounds, weapon table,
 * palettes and fonts. The tests read the files as raw bytes and compare sizes, offsets and sample
 * values, with ItemsOf parsing the nested text lists for the tests that need them. The last test
 * runs the generating program in a sandbox and compares its output with those folders.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "archive/archive.h"
#include "platform/text.h"
#include "support/sandbox.h"

namespace quorvane {
namespace {

std::string DataFile(const std::string& name) { return Contents(AppFolder() / "data" / name); }

int Word(std::string_view bytes, std::size_t offset) {
  // Low byte first. The bytes are read as unsigned, since a char of 0x80 or more could be
  // negative.
  return AsBytes(bytes)[offset] | AsBytes(bytes)[offset + 1] << 8;
}

struct Item {
  std::vector<std::string> Folders;
  std::string Line;
};

std::vector<Item> ItemsOf(const std::string& list) {
  std::istringstream stream(DataFile(list));
  std::vector<Item> items;
  std::vector<std::string> folders;
  std::string line;
  // Skips indentation and blank lines, and stops at ###. The carriage return is still on the line
  // here, as getline removes just the newline.
  while (std::getline(stream >> std::ws, line) && line != "###\r") {
    EXPECT_TRUE(line.ends_with('\r')) << line;
    line.pop_back();
    // With no folder open, ## falls to the next branch and is pushed as a folder named #, so the
    // check for closed folders fails.
    if (line == "##" && !folders.empty()) {
      folders.pop_back();
    } else if (line.starts_with('#')) {
      folders.push_back(line.substr(1));
    } else {
      items.push_back({folders, line});
    }
  }
  EXPECT_EQ(line, "###\r") << list;
  EXPECT_THAT(folders, testing::IsEmpty()) << list;
  return items;
}

TEST(DataFolder, ListsHoldEveryNumberOnce) {
  const std::map<std::string, int> counts{
      {"units.lst", 228}, {"sprites.lst", 517}, {"upgrades.lst", 61}, {"techs.lst", 44}};
  for (const auto& [list, count] : counts) {
    std::vector<int> uses(count);
    // The number ends at the first character that is not a digit, and at throws for one beyond the
    // count.
    for (const Item& item : ItemsOf(list)) ++uses.at(std::stoi(item.Line));
    EXPECT_THAT(uses, testing::Each(1)) << list;
  }
}

TEST(DataFolder, UnitNamesStayDistinctInTriggerText) {
  const std::set keepRace{50, 145, 153, 158, 161, 191, 192, 193, 194, 195, 196, 197, 198, 199};
  std::set<std::string> names;
  for (const Item& item : ItemsOf("units.lst")) {
    std::string name = item.Line.substr(item.Line.find(':') + 1);
    for (const std::string_view race : {"Terran ", "Protoss ", "Zerg "}) {
      const std::size_t at = name.find(race);
      if (at != name.npos && !keepRace.contains(std::stoi(item.Line))) name.erase(at, race.size());
    }
    // Without these marks and without case, names such as A (b) and ab are the same, and the set
    // refuses the second.
    std::erase_if(name,
                  [](char c) { return std::string_view("(), ").find(c) != std::string::npos; });
    EXPECT_TRUE(names.insert(LowerCase(name)).second) << item.Line;
  }
}

TEST(DataFolder, EveryListedSoundIsInItsArchive) {
  const std::vector<Item> items = ItemsOf("sounds.lst");
  for (const std::string source : {"StarDat", "BrooDat"}) {
    const auto archive = Archive::OpenToRead(AppFolder() / "game" / (source + ".mpq"));
    ASSERT_TRUE(archive);
    int sounds = 0;
    for (const Item& item : items) {
      if (item.Folders.at(0) != source) continue;
      std::string member;
      // Folder 0 names the archive, so it is left out: folders X, a and b give a path of a and b,
      // each followed by a backslash.
      for (std::size_t i = 1; i < item.Folders.size(); ++i) member += item.Folders[i] + '\\';
      const Bytes wave = archive->Read(member + item.Line).value_or(Bytes());
      ASSERT_TRUE(AsText(wave).starts_with("RIFF")) << member << item.Line;
      // The size at offset 4 leaves out the first 8 bytes of the file. Word reads its low 16 bits,
      // so this holds for files whose size fits in them.
      EXPECT_EQ(Word(AsText(wave), 4) + 8, std::ssize(wave));
      ++sounds;
    }
    EXPECT_GT(sounds, 100);
  }
}

TEST(DataFolder, TanksAndGoliathsHaveTheWeaponsOfTheirTurrets) {
  const std::string file = DataFile("unitweap.dat");
  ASSERT_EQ(file.size(), 456);
  const auto weapons = [&](int unit) {
    return std::pair<int, int>(AsBytes(file)[unit], AsBytes(file)[228 + unit]);
  };
  EXPECT_EQ(weapons(3), std::pair(7, 8));
  EXPECT_EQ(weapons(5), std::pair(11, 130));
  EXPECT_EQ(weapons(227), std::pair(130, 130));
}

TEST(DataFolder, PalettesRunFromBlackToWhiteWithBlueFirst) {
  using namespace std::string_literals;
  for (const char* name : {"units.pal", "terrain.pal"}) {
    const std::string palette = DataFile(name);
    ASSERT_EQ(palette.size(), 1024);
    EXPECT_EQ(palette.substr(0, 3), "\0\0\0"s);
    // Entry 111 is nearly pure red, as the third byte is the red one; the first byte of owner.dat
    // has the same number.
    EXPECT_EQ(palette.substr(4 * 111, 3), "\x04\x04\xF4");
    EXPECT_EQ(palette.substr(4 * 255, 3), "\xFF\xFF\xFF");
  }
  const std::string owners = DataFile("owner.dat");
  ASSERT_EQ(owners.size(), 2048);
  EXPECT_EQ(owners[0], 111);
}

TEST(DataFolder, FontsGiveWidthToAllButControlCodes) {
  for (const char* name : {"small.qvl", "large.qvl"}) {
    const std::string font = DataFile(name);
    ASSERT_EQ(std::ssize(font), 1542 + Word(font, 0) * Word(font, 2));
    for (int c = 0; c < 256; ++c) {
      // A character ends where the next one starts, and the last, 255, ends at the total width in
      // word 0.
      const int width = Word(font, c == 255 ? 0 : 8 + 2 * c) - Word(font, 6 + 2 * c);
      EXPECT_EQ(width > 0, c >= ' ') << name << ' ' << c;
      EXPECT_LE(width, Word(font, 4));
    }
  }
}

TEST(DataFolder, RemakingGivesTheSameFilesAndKeepsTheUsers) {
  const Sandbox sandbox;
  std::filesystem::create_directory("data");
  Put("data/brushes.qvb", "mine");
  Put("data/units.pal", "stale");
  std::filesystem::create_directories("game/maps");
  Put("game/maps/mine.scm", "mine");
  ASSERT_EQ(std::system("'" STANDIN_PROGRAM "' '" STANDIN_SOURCES "' ."), 0);

  EXPECT_EQ(Contents("data/brushes.qvb"), "mine");
  EXPECT_EQ(Contents("game/maps/mine.scm"), "mine");
  // The user's files would not match the built folders, so they go before the two are compared.
  std::filesystem::remove("data/brushes.qvb");
  std::filesystem::remove("game/maps/mine.scm");
  EXPECT_THAT(Listing("game"), testing::ElementsAre("BrooDat.mpq", "StarDat.mpq", "maps"));
  for (const Path folder : {"data", "game"}) {
    for (const std::string& name : Listing(folder)) {
      // Compared with == so that a difference does not print whole archives.
      EXPECT_TRUE(Contents(folder / name) == Contents(AppFolder() / folder / name)) << name;
    }
  }
}

}  // namespace
}  // namespace quorvane
