// A save that is cut off at any moment, as by a crash, leaves a whole map.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "main/files/map_archive.h"
#include "support/archives.h"
#include "support/damaged_maps.h"
#include "support/engine_test.h"

namespace quorvane {
namespace {

constexpr char File[] = "map.scm";

// A map with members, and the file that a whole save of it gives.
struct Version {
  Version(const Path& folder, int number) : Members(folder) {
    UnitAdd(Map, number, 0, 100, 100);
    Members.Create();
    Put(Members.FileOf("a.wav"), Noise(20'000, number));
    Put(Members.FileOf("b.wav"), Noise(5'000 * number));
    EXPECT_TRUE(Save());
    EXPECT_EQ(MemberOf(File, "b.wav").size(), 5'000u * number);
    Saved = Contents(File);
  }

  bool Save() { return WriteMapFile(Map, File, FormatHybrid | FormatEditorSections, Members); }

  MapHandle Map = NewSampleMap();
  MemberFolder Members;
  std::string Saved;
};

using KilledSave = EngineTest;

TEST_F(KilledSave, LeavesTheWholeOldMapOrTheWholeNewOne) {
  const auto start = std::chrono::steady_clock::now();
  Version first(sandbox.Data() / "first", 1);
  Version second(sandbox.Data() / "second", 2);
  const auto twoSaves = std::chrono::steady_clock::now() - start;

  int replaced = 0;
  ForEachSeed(20, [&](Dice& dice) {
    // The child saves the two in turn until it is killed, so that no moment is an idle one.
    Put(File, first.Saved);
    const pid_t child = fork();
    if (child == 0) {
      while (second.Save() && first.Save() && getppid() != 1) continue;
      _exit(EXIT_FAILURE);
    }
    if (child < 0) throw std::system_error(errno, std::generic_category());
    std::this_thread::sleep_for(twoSaves * dice.Below(1000) / 1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "a save failed";

    const std::string found = Contents(File);
    EXPECT_TRUE(found == first.Saved || found == second.Saved) << found.size() << " bytes";
    replaced += found == second.Saved;
    return true;
  });
  std::cout << replaced << " kills left the second map\n";

  // What the killed saves left behind goes with the next save.
  EXPECT_TRUE(first.Save());
  EXPECT_THAT(Listing("."), testing::ElementsAre(File));
}

}  // namespace
}  // namespace quorvane
