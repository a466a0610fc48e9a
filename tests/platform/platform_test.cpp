#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "platform/files.h"
#include "platform/folders.h"
#include "platform/installation.h"
#include "platform/open_file.h"
#include "platform/registry.h"
#include "platform/replacement.h"
#include "platform/system.h"
#include "support/message_recorder.h"
#include "support/other_users.h"
#include "support/sandbox.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class Platform : public testing::Test {
 protected:
  Sandbox sandbox;
};

TEST_F(Platform, ReplacingFollowsALinkAndKeepsPermissions) {
  Put("real", "old");
  fs::permissions("real", fs::perms(0640));
  fs::create_symlink("real", "link");

  EXPECT_FALSE(ReplaceFile("link", AsBytes("new")));

  EXPECT_TRUE(fs::is_symlink("link"));
  EXPECT_EQ(Contents("real"), "new");
  EXPECT_EQ(fs::status("real").permissions(), fs::perms(0640));
  EXPECT_THAT(Listing("."), ElementsAre("link", "real"));
}

TEST_F(Platform, AFailedReplacementLeavesTheOldFileAndNoLitter) {
  Put("map", "old");
  fs::create_directory("folder");
  fs::create_symlink("loop", "loop");
  {
    const FileSizeLimit limit(4);
    EXPECT_TRUE(ReplaceFile("map", AsBytes("too long")));
  }
  for (const char* target : {"folder", "loop", "missing/map", ""}) {
    EXPECT_TRUE(ReplaceFile(target, AsBytes("new"))) << target;
  }
  EXPECT_EQ(Contents("map"), "old");
  EXPECT_THAT(Listing("."), ElementsAre("folder", "loop", "map"));
}

TEST_F(Platform, NamesMatchInAnyCase) {
  Put("STARDAT.MPQ", "");
  EXPECT_EQ(FindIgnoringCase(sandbox.Work(), "StarDat.mpq"), sandbox / "STARDAT.MPQ");
  EXPECT_EQ(FindIgnoringCase(sandbox.Work(), "BrooDat.mpq"), sandbox / "BrooDat.mpq");
}

TEST_F(Platform, AFolderHasOneHolderAtATime) {
  {
    const FolderLock first(sandbox.Work());
    EXPECT_FALSE(first.HeldElsewhere());
    EXPECT_TRUE(FolderLock(sandbox.Work()).HeldElsewhere());
  }
  EXPECT_FALSE(FolderLock(sandbox.Work()).HeldElsewhere());
}

// An own folder is the one that was made, wherever it goes: what is at its name later is not it.
TEST_F(Platform, AnOwnFolderIsTheOneThatWasMade) {
  std::error_code error;
  OwnFolder folder = OwnFolder::Make(sandbox / "own", error);
  ASSERT_FALSE(error);
  Put(folder.Reach() / "file", "mine");
  fs::create_symlink(sandbox / "elsewhere", folder.Reach() / "link");
  fs::create_directory(folder.Reach() / "sub");
  ASSERT_EQ(mkfifo((folder.Reach() / "pipe").c_str(), 0600), 0);
  Put("elsewhere", "not in it");
  EXPECT_EQ(folder.Files(), std::vector<std::string>({"file", "link", "pipe"}));
  EXPECT_TRUE(folder.Open("file"));
  for (const char* name : {"link", "pipe", "sub", "../elsewhere", "", "missing"}) {
    EXPECT_FALSE(folder.Open(name)) << name;
  }

  fs::remove(sandbox / "own" / "sub");
  fs::rename("own", "moved");
  fs::create_directory("own");
  EXPECT_EQ(folder.Files(), std::vector<std::string>({"file", "link", "pipe"}));
  // What is written by its name reaches it too, and not the folder that took its old name.
  ASSERT_FALSE(ReplaceFile(folder.Reach() / "written", AsBytes("mine")));
  EXPECT_EQ(Contents(sandbox / "moved" / "written"), "mine");
  EXPECT_THAT(Listing("own"), testing::IsEmpty());
  fs::remove(sandbox / "moved" / "written");
  folder.Remove();
  EXPECT_FALSE(folder.Held());
  EXPECT_THAT(Listing("."), ElementsAre("elsewhere", "moved", "own"));
  EXPECT_THAT(Listing("moved"), testing::IsEmpty());

  // Only a folder of this user's that is closed to others is kept, with what it holds.
  EXPECT_TRUE(OwnFolder::Existing("moved").Held());
  fs::permissions("moved", fs::perms::all);
  EXPECT_FALSE(OwnFolder::Existing("moved").Held());
  fs::create_directory_symlink("own", "link to own");
  EXPECT_FALSE(OwnFolder::Existing("link to own").Held());
}

// Between the making of the folder and its opening, another user may put theirs at the name.
TEST_F(Platform, AnOwnFolderIsNeverOneThatAnotherUserSlippedIn) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  fs::create_directory("shared");
  fs::permissions("shared", fs::perms::all);
  const int shared = open("shared", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(shared, 0);
  int made = 0;
  {
    // In one step, their folder takes the name and the one there takes theirs.
    const OtherUsersLoop taker(OtherUser, [shared] {
      renameat(shared, "theirs", shared, "gone");
      if (mkdirat(shared, "theirs", 0777) == 0) {
        renameat2(shared, "theirs", shared, "own", RENAME_EXCHANGE);
      }
    });
    ASSERT_TRUE(taker.Runs());
    for (int time = 0; time < 3000; ++time) {
      std::error_code error;
      OwnFolder folder = OwnFolder::Make(sandbox / "shared/own", error);
      if (!error) {
        ++made;
        struct stat status {};
        ASSERT_EQ(stat(folder.Reach().c_str(), &status), 0);
        ASSERT_EQ(status.st_uid, geteuid()) << "time " << time;
        folder.Remove();
      }
      // Their folders, put aside, would only make each new name longer to find.
      for (const std::string& name : Listing("shared")) {
        if (name.starts_with("own.set-aside-")) fs::remove(sandbox / "shared" / name);
      }
    }
  }
  close(shared);
  EXPECT_GT(made, 0);
}

// Where others may rename what is in a folder, any folder of the user's may stand at the name of
// one that the program keeps for itself there: a member folder or the sound cache. Only what this
// run made is emptied; anything else is set aside whole. Where nobody else may rename, the user's
// own leftover goes, as before.
TEST_F(Platform, AFolderOfTheUsersThatAnotherUserRenamedIsNeverEmptied) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  for (const auto mode : {fs::perms::all, fs::perms::all | fs::perms::sticky_bit,
                          fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
    const bool othersRename = mode == fs::perms::all;
    SCOPED_TRACE(testing::Message() << "others may rename: " << othersRename);
    fs::remove_all("data");
    fs::create_directory("data");
    fs::permissions("data", mode);
    const int data = open("data", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(data, 0);
    for (const char* name : {"0", "sounds"}) {
      // The user's folder, with files that the other user may not delete.
      fs::create_directory("data/mine");
      fs::permissions("data/mine", fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
      Put("data/mine/a", "kept");
      Put("data/mine/b", "kept");
      // Where they may, the other user gives it the name; elsewhere it is the user's own leftover.
      if (othersRename) {
        ASSERT_TRUE(RunAs(OtherUser, [&] { return renameat(data, "mine", data, name) == 0; }));
      } else {
        fs::rename("data/mine", sandbox / "data" / name);
      }

      std::error_code error;
      OwnFolder made = std::string(name) == "0" ? OwnFolder::Make(sandbox / "data" / name, error)
                                                : OwnFolder::Keep(sandbox / "data" / name, error);
      ASSERT_FALSE(error) << error.message();
      const Path aside = sandbox / "data" / (std::string(name) + ".set-aside-1");
      if (othersRename) {
        EXPECT_THAT(Listing(aside), ElementsAre("a", "b")) << name;
        EXPECT_THAT(Listing(made.Reach()), testing::IsEmpty()) << name;
      } else {
        EXPECT_FALSE(fs::exists(aside)) << name;
      }
      // At the end of a run: the member folder goes, and the cache goes where it could not be
      // known again; what it holds is the program's own.
      Put(made.Reach() / "member", "the program's");
      std::string(name) == "0" ? made.Remove() : made.Finish();
      EXPECT_EQ(fs::exists(sandbox / "data" / name), !othersRename && std::string(name) != "0")
          << name;
      if (othersRename) {
        EXPECT_EQ(Contents(aside / "a"), "kept") << name;
      }
      fs::remove_all(aside);
      fs::remove_all(sandbox / "data" / name);
    }
    close(data);
  }
}

// A link in a folder's place is taken away as a link: nothing is listed or deleted through it.
TEST_F(Platform, EmptyingALinkToAFolderLeavesTheFolderWhole) {
  fs::create_directory("folder");
  Put("folder/file", "kept");
  fs::create_directory_symlink(sandbox / "folder", "link");
  EmptyFolder(sandbox / "link");
  EXPECT_FALSE(fs::exists(fs::symlink_status("link")));
  EXPECT_EQ(Contents("folder/file"), "kept");
}

// The system's own links, as those of /proc, say that they are 64 bytes long, whatever they hold.
TEST_F(Platform, ALinkOfTheSystemsLeadsWhereItSaysHoweverLong) {
  const Path deep = sandbox / std::string(100, 'd') / std::string(100, 'e') / std::string(100, 'f');
  fs::create_directories(deep);
  const int folder = open(deep.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folder, 0);
  const Path through = "/proc/self/fd/" + std::to_string(folder) + "/file";
  EXPECT_FALSE(ReplaceFile(through, AsBytes("written")));
  EXPECT_EQ(Contents(deep / "file"), "written");
  EXPECT_EQ(ReadFile(through), std::optional(Bytes{'w', 'r', 'i', 't', 't', 'e', 'n'}));
  close(folder);
}

TEST_F(Platform, RegistryValuesComeBackWhateverTheyHold) {
  for (const char* text : {"/maps/a=b;c#d", " padded ", "two\n[lines]\nPathData=x", "한글", ""}) {
    RegistryKey key(EditorKey);
    key.Set("PathOpen", text);
    key.Set("MAX_UNIT", 3000);
    ASSERT_EQ(key.Save(), std::error_code());
    EXPECT_EQ(RegistryKey(EditorKey).Text("pathopen"), text);
    EXPECT_EQ(ReadDataPath(), "");
  }
  EXPECT_EQ(ReadLimit(UnitLimit), 3000);
  EXPECT_THAT(Contents(ConfigFolder() / "registry.ini"), HasSubstr("\nMAX_UNIT=3000\n"));
}

TEST_F(Platform, AnotherProgramsChangeToTheRegistryIsReadAtOnce) {
  RegistryKey key(EditorKey);
  key.Set("MAX_UNIT", 3000);
  ASSERT_EQ(key.Save(), std::error_code());
  ASSERT_EQ(ReadLimit(UnitLimit), 3000);
  // Rewritten in place, to the same length, as a text editor might; its clock has moved on.
  const Path file = ConfigFolder() / "registry.ini";
  const auto written = fs::last_write_time(file);
  std::string contents = Contents(file);
  contents.replace(contents.find("3000"), 4, "2999");
  std::ofstream(file, std::ios::in | std::ios::out | std::ios::binary) << contents;
  fs::last_write_time(file, written + std::chrono::seconds(1));
  EXPECT_EQ(ReadLimit(UnitLimit), 2999);
  key.Set("MAX_UNIT", 2998);
  ASSERT_EQ(key.Save(), std::error_code());
  EXPECT_EQ(ReadLimit(UnitLimit), 2998);
}

TEST_F(Platform, AMissingOrGarbledRegistryReadsAsEmpty) {
  EXPECT_EQ(ReadLimit(UnitLimit), 1650);
  fs::create_directories(ConfigFolder());
  for (const std::string& garbage :
       {std::string("\xff\xfe\0[[=\n=\x01", 9), "[" + std::string(EditorKey) + "]\nMAX_UNIT=9x"}) {
    Put(ConfigFolder() / "registry.ini", garbage);
    EXPECT_EQ(ReadLimit(UnitLimit), 1650);
    EXPECT_EQ(ReadInstallPath(), "");
    EXPECT_EQ(WriteInstallPath("/game"), std::error_code());
    EXPECT_EQ(ReadInstallPath(), "/game");
  }
}

TEST_F(Platform, TheExpansionFlagFollowsTheGameFolder) {
  WriteInstallPath(sandbox.Work());
  EXPECT_FALSE(ReadBroodWarFlag());
  Put("broodat.mpq", "");
  WriteInstallPath(sandbox.Work());
  EXPECT_TRUE(ReadBroodWarFlag());
}

TEST_F(Platform, PresentersNestAndTheLastResortSaysNo) {
  const Message question{"Sure?", "Test", MessageIcon::None, MessageButtons::YesNoCancel};
  {
    MessageRecorder outer;
    outer.WillAnswer({Answer::Cancel});
    const MessagePresenter inner([&inner](const Message& shown) { return inner.PassOn(shown); });
    EXPECT_EQ(ShowMessage(question), Answer::Cancel);
  }
  EXPECT_EQ(ShowMessage(question), Answer::No);
}

}  // namespace
}  // namespace quorvane
