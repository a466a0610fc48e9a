// What the engine needs of /proc, as in a chroot or a small container that has none, and what it
// does where /dev/fd is not the system's: maps are opened and saved all the same where nobody else
// may change their folder, and no save is ever said to be done when anything but the map stands at
// its name.
#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "support/archives.h"
#include "support/engine_test.h"
#include "support/other_users.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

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

}  // namespace
}  // namespace quorvane
