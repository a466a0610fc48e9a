/*
 * Tests the list files, settings, recent maps, member folders and terrain codes. The tests on the
 * fixture work in a sandbox and read messages from a queue, which taking empties, so each check
 * sees what came since the last one. Several tests build on state that their earlier steps left
 * behind, so the order of those steps matters.
 */
#include <sys/stat.h>

#include "common/terrain_types.h"
#include "driver/window_test.h"
#include "platform/registry.h"
#include "support/damage.h"
#include "support/other_users.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Common : public WindowTest {};

// "text", "text=number" and "parent/text", separated by blanks.
std::string Outline(const TreeList& list) {
  // Only the direct parent is written before a node, so M inside G inside T appears as "G/M".
  // Parent is an index into the same list.
  std::string outline;
  for (const TreeNode& node : list.Nodes) {
    if (node.Parent) outline += list.Nodes[*node.Parent].Text + '/';
    outline += node.Text + (node.Number ? '=' + std::to_string(*node.Number) : "") + ' ';
  }
  return outline + (list.Error ? "error" : "end");
}

TEST(TreeList, ReadsFoldersItemsAndFaults) {
  // An item without a number takes the one after the last: C follows 5 and becomes 6. Only the
  // first colon divides, and 2.5 is cut to 2. "Item #2" comes out as "tem #2" without a number, as
  // folders do. The faults are a missing "###", a number or folder used twice, and a "##" with
  // nothing open. 1e99 is held at 2147483647, which leaves no number for B. Nodes read before a
  // fault are kept.
  const std::pair<const char*, const char*> cases[] = {
      {"A\r\n5:B:b\r\nC\r\n2.5:D\r\n\t###\r\nafter", "A=1 B:b=5 C=6 D=2 end"},
      {"#T\n\t#G\n1:M\n##\n2:N\n##\nx###\n\nItem #2\n###", "T T/G G/M=1 T/N=2 tem #2 end"},
      {"1:A\n", "A=1 error"},
      {"1:A\n1:B\n###", "A=1 error"},
      {"#F\n##\n#F\n###", "F error"},
      {"##\n###", "error"},
      {"1e99:A\nB\n###", "A=2147483647 error"},
  };
  for (const auto& [text, outline] : cases) EXPECT_EQ(Outline(ParseTreeList(text)), outline);
}

TEST_F(Common, AMissingListIsSearchedForAndADamagedOneEndsTheProgram) {
  TreeView tree("tvw");
  // No file is lined up to be chosen yet, so the search fails. That gives two messages but still
  // counts as success.
  EXPECT_TRUE(LoadTreeFromList(host, tree, "mine.lst"));
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "could not locate"),
                                           IsMessage(ProgramTitle, "cannot proceed")));

  Put("MINE.LST", "4:Found\n###");
  host.FilesToChoose = {sandbox / "MINE.LST"};
  EXPECT_TRUE(LoadTreeFromList(host, tree, "mine.lst"));
  // The data path follows the file that was chosen, whose name differs from the wanted one in
  // case.
  EXPECT_EQ(GetDataPath(), sandbox.Work());
  EXPECT_EQ(TreeView::TextOf(tree.Item(4)), "Found");
  EXPECT_FALSE(host.Closed);
  // Drops what the search reported, so that the next check sees the damaged file's message alone.
  messages.Take();

  Put("MINE.LST", "4:Cut short");
  EXPECT_FALSE(LoadTreeFromList(host, tree, "mine.lst"));
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "Error occured")));
  EXPECT_TRUE(host.Closed);
}

TEST_F(Common, ARandomlyDamagedListIsLoadedOrReported) {
  TreeView tree("tvw");
  ForEachSeed(100, [&](Dice& dice) {
    const char* name =
        dice.Pick({"units.lst", "sprites.lst", "upgrades.lst", "techs.lst", "sounds.lst"});
    const std::string list = Contents(sandbox.Data() / name);
    // One list in four has arbitrary bytes damaged. The others are damaged with characters that
    // mean something in a list, which reach deeper into the parser.
    Put(sandbox.Data() / "damaged.lst",
        dice.OneIn(4) ? DamagedBytes(list, dice) : DamagedText(list, "#:\t\r\n-.e", dice));
    const bool loaded = LoadTreeFromList(host, tree, "damaged.lst");
    // A load that succeeds is silent, and one that fails reports exactly once.
    EXPECT_EQ(messages.Take().size(), loaded ? 0u : 1u);
    return loaded;
  });
}

TEST_F(Common, DefaultsAreWrittenOncePerVersion) {
  InitSettings();
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "first time")));
  Settings settings = LoadSettings();
  EXPECT_EQ(settings.PathOpen.Folder, AppFolder() / "game/maps");

  settings.MaxUnits = 3000;
  // A grid of 0 is not usable and must come back as 32.
  settings.GridX = 0;
  settings.PathSave.UseLast = false;
  SaveSettings(settings);
  RememberFolder(&Settings::PathOpen, "/here/a.scm");
  // Saving has UseLast off, so this folder is not remembered, while the one for opening is.
  RememberFolder(&Settings::PathSave, "/here/a.scm");
  InitSettings();
  EXPECT_THAT(messages.Take(), IsEmpty());
  // The version has not changed, so the second start leaves the user's limit alone.
  EXPECT_EQ(ReadLimit(UnitLimit), 3000);
  EXPECT_EQ(LoadSettings().GridX, 32);
  EXPECT_EQ(LoadSettings().PathOpen.Folder, "/here");
  EXPECT_EQ(LoadSettings().PathSave.Folder, settings.PathSave.Folder);

  RegistryKey key(EditorKey);
  // Another version makes the next start write the defaults again, which undoes the limit of 3000.
  key.Set("Version", "0.0.1");
  key.Save();
  InitSettings();
  EXPECT_EQ(ReadLimit(UnitLimit), 1650);
}

// A first start that cannot write the defaults says where and why, and so does every start after
// it: greeting the new version each time would tell of settings that were never added.
TEST_F(Common, DefaultsThatCannotBeWrittenAreReportedWithWhy) {
  namespace fs = std::filesystem;
  const Path file = RegistryKey::File();
  const Path folder = file.parent_path();
  const Path elsewhere = sandbox.Root() / "elsewhere.ini";
  const std::string settings = Contents(file);
  // The link case points here. The copy shows at the end that nothing was written through the
  // link.
  Put(elsewhere, settings);
  struct Case {
    const char* What;
    std::function<bool()> Make;  // False when it cannot be tried here.
    std::string Reason;
  };
  const Case cases[] = {
      {"a folder", [&] { return fs::create_directory(file); }, "A folder has that name."},
      // Opened, a pipe would wait for a writer for ever.
      {"a pipe", [&] { return mkfifo(file.c_str(), 0600) == 0; },
       "It is not a plain file but a device, a pipe or the like, which is not replaced."},
      {"another user's link",
       [&] {
         // Open to everyone with the sticky bit set, like a shared temporary folder: the setting
         // in which another user's link is refused.
         fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
         return WhyNotOtherUsers().empty() && LinkAs(OtherUser, elsewhere, file);
       },
       "The link " + file.native() +
           " was made by another user in a folder that others may write to, so Quorvane does not "
           "follow it."},
      {"in a folder that cannot be written",
       [&] {
         // The file has to be made before the folder loses its write permission.
         Put(file, "");
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         return true;
       },
       "The folder cannot be written to."},
  };
  std::string untried;
  for (const Case& each : cases) {
    fs::remove_all(file);
    if (!each.Make()) {
      // The attempt may already have changed the folder's mode, and the next round must be able to
      // remove and create files in it.
      fs::permissions(folder, fs::perms::owner_all);
      untried += std::string(each.What) + ": " + WhyNotOtherUsers() + '\n';
      continue;
    }
    // Looks at the link itself and not at its target, so a link replaced by a plain file would
    // show.
    const auto before = fs::symlink_status(file).type();
    // The second start must give the same error again, not a greeting and not silence.
    for (int start = 0; start < 2; ++start) {
      const Deadline deadline(30);
      const WithoutOverride asAnyUser;
      InitSettings();
      EXPECT_THAT(messages.Take(),
                  ElementsAre(IsMessage(ErrorTitle,
                                        "Could not save " + file.native() + "\r\n" + each.Reason)))
          << each.What;
    }
    // Needed before the next round can clear the folder.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(fs::symlink_status(file).type(), before) << each.What;
    // No draft of the failed write may stay beside the obstacle.
    EXPECT_THAT(Listing(folder), ElementsAre("registry.ini")) << each.What;
  }
  EXPECT_EQ(Contents(elsewhere), settings);

  fs::remove_all(file);
  InitSettings();
  // With the obstacle gone the greeting comes at last, so the failed starts did not count as the
  // first.
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "first time")));
  // Skips only at the end, so the cases that could be tried have been checked by then.
  if (!untried.empty()) GTEST_SKIP() << "Not tried, " << untried;
}

TEST_F(Common, RecentMapsKeepFiveDistinctFileNames) {
  for (const char* path : {"/a/1", "/a/2", "/a/3", "/b/2", "/a/4", "/a/5", "/a/6"}) {
    AddRecentMap(path);
  }
  // "/b/2" shares its file name with "/a/2" and changes nothing: the list stays 3, 2, 1. Adding 4,
  // 5 and 6 then pushes out 1, the oldest.
  EXPECT_THAT(LoadRecentMaps(), ElementsAre("/a/6", "/a/5", "/a/4", "/a/3", "/a/2"));
}

TEST_F(Common, AnyMemberNameStaysInsideItsFolderAndComesBack) {
  // Names that climb out of the folder, are absolute, or are longer than the 255 bytes a Linux
  // file name may have. "a^b", "a\b" and "%5E" must stay apart although a backslash is written as
  // '^' on disk.
  std::vector<std::string> names = {"sound\\intro.wav",
                                    "../../up",
                                    "/etc/root",
                                    "..",
                                    ".",
                                    "a^b",
                                    "a\\b",
                                    "%5E",
                                    "\xC7\xD1\x01",
                                    std::string(600, '\xB1')};
  MemberFolder& folder = host.Members(hMap);
  for (const std::string& name : names) {
    EXPECT_EQ(folder.FileOf(name).parent_path(), folder.Location());
    Put(folder.FileOf(name), name);
  }
  // Members come back in sorted order, so the expected names are sorted as well.
  std::ranges::sort(names);
  EXPECT_EQ(folder.Members(), names);
  EXPECT_EQ(folder.FileOf("sound\\intro.wav").filename(), "sound^intro.wav");
  // The search ignores case but answers with the stored spelling.
  EXPECT_EQ(folder.Find("SOUND\\Intro.wav"), "sound\\intro.wav");
}

TEST(TerrainTypes, CellsGiveEachTilesetsCodes) {
  // A row is tileset, cell and expected code. -1 is the answer for a cell that has no code, and
  // for tileset 8.
  const int cases[][3] = {{0, 7, 12}, {0, 8, 16}, {0, 11, -1}, {1, 1, 1},   {1, 12, -1},
                          {2, 1, 2},  {3, 9, 16}, {7, 14, 26}, {7, 15, -1}, {8, 0, -1}};
  for (const auto& [tileset, cell, code] : cases) EXPECT_EQ(GetTerrainCode(tileset, cell), code);
}

}  // namespace
}  // namespace quorvane
