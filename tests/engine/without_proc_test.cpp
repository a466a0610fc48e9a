// What the engine needs of /proc, as in a chroot or a small container that has none, and what it
// does where /dev/fd is not the system's: maps are opened and saved all the same where nobody else
// may change their folder, and no save is ever said to be done when anything but the map stands at
// its name.
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "platform/folders.h"
#include "platform/open_file.h"
#include "scenario_test.h"
#include "support/archives.h"
#include "support/other_users.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr char Sound[] = "staredit\\wav\\tune.wav";

enum class Loss {
  ProcFromTheStart,  // As in a chroot.
  ProcLater,         // Unmounted while the editor runs.
  DevFdAnEmptyFolder,
};

class WithoutProc : public testing::Test {
 protected:
  ~WithoutProc() override { DLLClose(); }

  // Mounts what takes the loss's place; false, with the test skipped, where that cannot be done.
  bool Lose(Loss loss) {
    if (loss == Loss::DevFdAnEmptyFolder) {
      mount_.emplace("/dev", PrivateMount::Access::Writable);
      if (mount_->Failure().empty()) fs::create_directory("/dev/fd");
    } else {
      mount_.emplace("/proc", PrivateMount::Access::ReadOnly);
    }
    return mount_->Failure().empty();
  }

  // Opens a map, saves it twice, adds a member to it, takes it out again and opens the map anew,
  // all in a folder of the user's own, as a map maker alone in a container does. Where others may
  // change the folder, the save is refused and says why.
  void Journey(Loss loss) {
    sandbox.Install();
    if (loss == Loss::ProcFromTheStart && !Lose(loss)) GTEST_SKIP() << mount_->Failure();
    ASSERT_EQ(DLLOpen(), OpenSucceeded);
    const MapHandle hMap = NewMap();
    const Path map = sandbox / "map.scm";
    ASSERT_EQ(MapSave(hMap, map.c_str(), FormatHybrid), 1);
    if (loss != Loss::ProcFromTheStart && !Lose(loss)) GTEST_SKIP() << mount_->Failure();

    for (int time = 0; time < 2; ++time) {
      EXPECT_EQ(MapSave(hMap, map.c_str(), FormatHybrid), 1) << time;
      EXPECT_THAT(Said(), IsEmpty()) << time;
    }
    Put(sandbox / "tune.wav", "a tune");
    EXPECT_EQ(MapAddFile(map.c_str(), (sandbox / "tune.wav").c_str(), Sound), 1);
    EXPECT_EQ(MapExtractFile(map.c_str(), Sound, (sandbox / "again.wav").c_str()), 1);
    EXPECT_EQ(Contents(sandbox / "again.wav"), "a tune");
    // As the editor does with a map's member folder: by the names of what it holds open.
    std::error_code error;
    OwnFolder members = OwnFolder::Make(sandbox.Data() / "0", error);
    ASSERT_FALSE(error) << error.message();
    EXPECT_EQ(MapExtractFile(map.c_str(), Sound, (members.Reach() / "tune.wav").c_str()), 1);
    const auto member = members.Open("tune.wav");
    ASSERT_TRUE(member);
    EXPECT_EQ(MapAddFile(map.c_str(), member->Reach().c_str(), "staredit\\wav\\again.wav"), 1);
    EXPECT_EQ(MemberOf(map, "staredit\\wav\\again.wav"), "a tune");
    members.Remove();
    EXPECT_THAT(Said(), IsEmpty());
    const MapHandle reopened = OpenMap(map);
    EXPECT_NE(reopened, NoMap);
    EXPECT_THAT(Listing(sandbox.Work()), ElementsAre("again.wav", "map.scm", "tune.wav"));

    // There the draft could be handed to StormLib only by a name that others may change.
    const Path shared = sandbox / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all);
    Put(shared / "map.scm", "the old map");
    EXPECT_EQ(MapSave(hMap, (shared / "map.scm").c_str(), FormatHybrid), 0);
    EXPECT_THAT(Said(), ElementsAre(testing::Field(&Message::Text, HasSubstr("needs /proc"))));
    EXPECT_EQ(Contents(shared / "map.scm"), "the old map");
    EXPECT_THAT(Listing(shared), ElementsAre("map.scm"));
  }

  // What was said but the question that a new map's players raise at each save.
  std::vector<Message> Said() {
    std::vector<Message> said = messages.Take();
    std::erase_if(said, [](const Message& message) { return message.Title == "Save Warning"; });
    return said;
  }

  Sandbox sandbox;
  MessageRecorder messages;

 private:
  std::optional<PrivateMount> mount_;
};

TEST_F(WithoutProc, AMapIsOpenedAndSavedFromTheStart) { Journey(Loss::ProcFromTheStart); }

TEST_F(WithoutProc, AMapIsSavedWhenProcGoesAfterTheStart) { Journey(Loss::ProcLater); }

// Root may write there. The library would create a file at a draft's name in that folder, and the
// empty draft would take the map's place.
TEST_F(WithoutProc, AFolderAtDevFdIsNeverTakenForTheSystems) {
  Journey(Loss::DevFdAnEmptyFolder);
  EXPECT_THAT(Listing("/dev/fd"), IsEmpty());
}

// Without names for open files, StormLib opens the map by its path, after the engine has vetted
// the file there: a map put in its place in the meantime is not read as if it were the one vetted.
TEST_F(WithoutProc, AMapReplacedWhileItIsOpenedIsNotTakenForTheOneVetted) {
  sandbox.Install();
  if (!Lose(Loss::ProcFromTheStart)) GTEST_SKIP() << "cannot hide /proc";
  ASSERT_EQ(DLLOpen(), OpenSucceeded);
  const auto scenario = [](const std::string& title) {
    return Section("DIM ", Words({2, 2})) +
           Section("STR ", Words({1, 4}) + title + std::string(1, '\0'));
  };
  MakeArchive("map.scm", {{ScenarioMember, scenario("old!")}});
  MakeArchive("new.scm", {{ScenarioMember, scenario("new!")}});
  bool replaced = false;
  OpenFile::AfterEachRead([&] {
    if (!std::exchange(replaced, true)) fs::rename("new.scm", "map.scm");
  });
  EXPECT_EQ(OpenMap("map.scm"), NoMap);
  OpenFile::AfterEachRead({});
  ASSERT_TRUE(replaced);
  EXPECT_THAT(Said(),
              ElementsAre(testing::Field(&Message::Title, "MapOpen - Could not open file")));
  // The map that stands there now, once it stays put.
  const MapHandle opened = OpenMap("map.scm");
  ASSERT_NE(opened, NoMap);
  EXPECT_EQ(StringOf(opened, 1), "new!");
}

}  // namespace
}  // namespace quorvane
