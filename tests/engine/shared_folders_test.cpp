// What another user can do beside the engine's writes, in folders that others may write to: swap
// a draft, plant a link on the way, leave a file of theirs at the name; and what the engine reads
// when a map is replaced while it reads it.
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <span>

#include "platform/open_file.h"
#include "platform/registry.h"
#include "scenario_test.h"
#include "support/archives.h"
#include "support/other_users.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr mode_t SharedMode = 0777;

enum Owner { Mine, Others };
uid_t UidOf(Owner owner) { return owner == Mine ? geteuid() : OtherUser; }
constexpr mode_t StickyMode = 01777;
constexpr mode_t GroupMode = 0775;
constexpr mode_t GroupStickyMode = 01775;

struct stat StatusOf(const Path& file) {
  struct stat status {};
  EXPECT_EQ(lstat(file.c_str(), &status), 0) << file;
  return status;
}

class SharedFolders : public ScenarioTest {
 protected:
  // A folder that the user owns and everyone may write to.
  Path MakeShared(const std::string& name, mode_t mode) {
    const Path folder = sandbox / name;
    fs::create_directory(folder);
    EXPECT_EQ(chmod(folder.c_str(), mode), 0);
    return folder;
  }

  // A file that `owner` makes in `folder`, as that user would.
  static bool PutAs(uid_t owner, const Path& folder, const std::string& name,
                    const std::string& contents) {
    const int at = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool made = RunAs(owner, [&] {
      const int file = openat(at, name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
      return file >= 0 && fchmod(file, 0666) == 0 &&
             write(file, contents.data(), contents.size()) == std::ssize(contents) &&
             close(file) == 0;
    });
    close(at);
    return made;
  }

  // Lets an ordinary user reach the work folder, and keeps the data folder, which is not theirs,
  // out of a save.
  void OpenToOrdinaryUsers() {
    fs::permissions(sandbox.Root(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    SetRegistry(EditorKey, "PathData", "");
  }

  // A folder of that user's in the work folder.
  Path FolderOf(uid_t user, const std::string& name) {
    const Path folder = sandbox / name;
    fs::create_directory(folder);
    EXPECT_EQ(chown(folder.c_str(), user, user), 0);
    return folder;
  }

  const Path privateFolder = sandbox / "private";
};

// Root may write anything, so some rules show only to an ordinary user: the tests' own when it is
// one, and otherwise the one that root can become.
uid_t OrdinaryUser() { return geteuid() == 0 ? OtherUser : geteuid(); }

// The other user's step: every draft in the folder is taken away, and a link to the user's secret
// file, or a pipe, stands at its name instead. A folder of drafts is moved aside, and one of theirs
// with a link or a pipe at each name that a draft might have takes its place.
std::function<void()> SwapDrafts(int folder, const Path& secret, bool pipe) {
  const auto plant = [=](int at, const char* name) {
    return pipe ? mkfifoat(at, name, 0666) : symlinkat(secret.c_str(), at, name);
  };
  return [=] {
    DIR* listing = fdopendir(dup(folder));
    if (!listing) return;
    rewinddir(listing);
    while (const dirent* entry = readdir(listing)) {
      const std::string name = entry->d_name;
      if (!name.starts_with(".quorvane-") || name.ends_with(".taken")) continue;
      struct stat status {};
      if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
          status.st_uid == OtherUser) {
        continue;
      }
      if (!S_ISDIR(status.st_mode)) {
        if (unlinkat(folder, name.c_str(), 0) == 0) plant(folder, name.c_str());
      } else if (renameat(folder, name.c_str(), folder, (name + ".taken").c_str()) == 0 &&
                 mkdirat(folder, name.c_str(), 0777) == 0) {
        const int theirs = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY);
        plant(theirs, "new");
        close(theirs);
      }
    }
    closedir(listing);
  };
}

TEST_F(SharedFolders, ADraftThatAnotherUserSwapsLeadsThemNowhere) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    const char* What;
    mode_t Mode;
    uid_t Owner;
    // The map's: in a folder open to all, another user's file is not replaced at all.
    uid_t MapOwner;
  };
  const Case cases[] = {
      {"a folder that everyone may write to", SharedMode, geteuid(), geteuid()},
      {"a folder of the other user's", 0755, OtherUser, OtherUser},
  };
  const Secret secret(privateFolder);
  Put("sound.wav", "a sound");
  const MapHandle hMap = OpenWith("");
  for (const Case& each : cases) {
    const Path shared = MakeShared(each.What, each.Mode);
    ASSERT_EQ(chown(shared.c_str(), each.Owner, 0), 0);
    const Path map = shared / "map.scm";
    if (each.MapOwner == OtherUser) {
      ASSERT_TRUE(PutAs(OtherUser, shared, "map.scm", ""));
    } else {
      Put(map, "");
      ASSERT_EQ(chmod(map.c_str(), 0666), 0);
    }
    // The map that the saves below replace and add members to.
    ASSERT_EQ(MapSave(hMap, map.c_str(), FormatHybrid), 1);

    for (const bool pipe : {false, true}) {
      const int folder = open(shared.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      int saved = 0;
      {
        const OtherUsersLoop swapper(OtherUser, SwapDrafts(folder, secret.File(), pipe));
        ASSERT_TRUE(swapper.Runs());
        const Deadline deadline(120);
        for (int save = 0; save < 30; ++save) {
          // A save, and a member added to the saved map: both build a draft beside it.
          const bool done = MapSave(hMap, map.c_str(), FormatHybrid) == 1;
          MapAddFile(map.c_str(), "sound.wav", "sound.wav");
          EXPECT_THAT(messages.Take(), IsEmpty()) << each.What;
          if (!done) continue;
          ++saved;
          // A save that says it succeeded left a map at the name, still its owner's.
          const struct stat status = StatusOf(map);
          EXPECT_TRUE(S_ISREG(status.st_mode)) << each.What << pipe;
          EXPECT_EQ(status.st_uid, each.MapOwner);
          EXPECT_EQ(status.st_mode & 07777, 0666U);
          EXPECT_THAT(Contents(map), testing::StartsWith("MPQ"));
        }
      }
      close(folder);
      secret.ExpectKept();
      // Each save took place, whatever the other user did to its drafts.
      EXPECT_EQ(saved, 30) << each.What << pipe;
      const std::vector<std::string> names = Listing(shared);
      const auto taken = std::ranges::count_if(
          names, [](const std::string& name) { return name.ends_with(".taken"); });
      EXPECT_GT(taken, 0) << each.What << ": the other user never caught a draft.";
      for (const std::string& name : names) {
        if (name != "map.scm") fs::remove_all(shared / name);
      }
    }
  }
}

// Where others may change the folder, the draft has a folder of its own, which a killed save leaves
// behind like a draft.
TEST_F(SharedFolders, TheNextSaveRemovesTheDraftsOfAKilledSaveThere) {
  const MapHandle hMap = OpenWith("");
  // Without a data folder, the map is the only file that a save writes.
  RegistryKey key(EditorKey);
  key.Set("PathData", "");
  ASSERT_FALSE(key.Save());
  for (const auto& [mode, folderOfDrafts] :
       {std::pair(SharedMode, true), {StickyMode, false}, {mode_t{0755}, false}}) {
    const Path shared = MakeShared("shared" + std::to_string(mode), mode);
    const Path map = shared / "map.scm";
    ASSERT_EQ(MapSave(hMap, map.c_str(), FormatHybrid), 1);
    const std::string whole = Contents(map);
    const pid_t child = fork();
    if (child == 0) {
      // Its first write ends it: a write cut short, as at a larger limit, would only fail it.
      std::signal(SIGXFSZ, SIG_DFL);
      const rlimit limit{.rlim_cur = 0, .rlim_max = RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &limit);
      MapSave(hMap, map.c_str(), FormatHybrid);
      _exit(EXIT_SUCCESS);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    const std::string draft = ".quorvane-" + std::to_string(child) + "-0.tmp";
    EXPECT_THAT(Listing(shared), ElementsAre(draft, "map.scm")) << mode;
    EXPECT_EQ(fs::is_directory(shared / draft), folderOfDrafts) << mode;
    EXPECT_EQ(Contents(map), whole);

    EXPECT_EQ(MapSave(hMap, map.c_str(), FormatHybrid), 1);
    EXPECT_THAT(Listing(shared), ElementsAre("map.scm")) << mode;
  }
}

// Where others may rename what is in a folder, they may give any folder or file of the user's the
// name of a dead save's draft: only a folder that holds nothing but its draft is surely one.
TEST_F(SharedFolders, WhatAnotherUserNamedAsADraftIsNotTakenForOne) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const pid_t dead = fork();
  if (dead == 0) _exit(EXIT_SUCCESS);
  ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
  const std::string draft = ".quorvane-" + std::to_string(dead) + "-0.tmp";
  const Path shared = MakeShared("shared", SharedMode);
  fs::create_directory(shared / "keep");
  ASSERT_EQ(chmod((shared / "keep").c_str(), 0700), 0);
  Put(shared / "keep" / "new", "kept");
  Put(shared / "notes", "kept");
  const MapHandle hMap = OpenWith("");
  const Path map = shared / "map.scm";
  for (const char* name : {"keep", "notes"}) {
    const int folder = open(shared.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_TRUE(RunAs(OtherUser, [&] {
      return renameat(folder, name, folder, draft.c_str()) == 0;
    })) << name;
    close(folder);
    EXPECT_EQ(MapSave(hMap, map.c_str(), FormatHybrid), 1) << name;
    EXPECT_EQ(Contents(fs::is_directory(shared / draft) ? shared / draft / "new" : shared / draft),
              "kept")
        << name;
    fs::rename(shared / draft, shared / name);
  }
}

// A disk that keeps no modes, as one shared with Windows, shows every folder as open to all, so a
// folder of drafts that others could not change cannot be had there.
TEST_F(SharedFolders, ASaveOnADiskThatKeepsNoModesLeavesOnlyTheMap) {
  const Path disk = sandbox / "disk";
  fs::create_directory(disk);
  const DiskWithoutModes mounted(disk);
  if (!mounted.Failure().empty()) GTEST_SKIP() << mounted.Failure();
  constexpr char Sound[] = R"(staredit\wav\sound.wav)";
  Put("sound.wav", "a sound");
  const MapHandle hMap = OpenWith("");
  const Path map = disk / "map.scm";
  for (int save = 0; save < 2; ++save) {
    EXPECT_EQ(MapSave(hMap, map.c_str(), FormatHybrid), 1) << save;
    EXPECT_EQ(MapAddFile(map.c_str(), "sound.wav", Sound), 1) << save;
    EXPECT_THAT(messages.Take(), IsEmpty()) << save;
    EXPECT_THAT(Listing(disk), ElementsAre("map.scm")) << save;
  }
  EXPECT_NE(OpenMap(map), NoMap);
  EXPECT_EQ(MemberOf(map, Sound), "a sound");
}

// A map that nobody else may read is not shown to them in its draft either.
TEST_F(SharedFolders, NoOtherUserReadsAPrivateMapWhileItIsWritten) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const mode_t umaskBefore = umask(022);  // As most users have it.
  Put("sound.wav", "a sound");
  const MapHandle hMap = OpenWith("");
  const Path folder = MakeShared("maps", 0755);
  const Path map = folder / "map.scm";
  ASSERT_EQ(MapSave(hMap, map.c_str(), FormatHybrid), 1);
  ASSERT_EQ(chmod(map.c_str(), 0600), 0);
  // The other user marks each draft that they could open in a folder that they may write to.
  const int watched = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int marks = open(MakeShared("marks", SharedMode).c_str(), O_RDONLY | O_DIRECTORY);
  const auto caught = [&] { return !Listing(sandbox / "marks").empty(); };
  {
    const OtherUsersLoop reader(OtherUser, [=] {
      DIR* listing = fdopendir(dup(watched));
      if (!listing) return;
      rewinddir(listing);
      while (const dirent* entry = readdir(listing)) {
        const int draft = openat(watched, entry->d_name, O_RDONLY | O_NONBLOCK);
        if (draft >= 0 && std::string_view(entry->d_name).starts_with(".quorvane-")) {
          mkdirat(marks, entry->d_name, 0777);
        }
        if (draft >= 0) close(draft);
      }
      closedir(listing);
    });
    ASSERT_TRUE(reader.Runs());
    for (int save = 0; save < 100 && !caught(); ++save) {
      EXPECT_EQ(MapSave(hMap, map.c_str(), FormatHybrid), 1);
      EXPECT_EQ(MapAddFile(map.c_str(), "sound.wav", "sound.wav"), 1);
    }
  }
  close(watched);
  close(marks);
  umask(umaskBefore);
  EXPECT_FALSE(caught()) << "the other user read a draft";
  EXPECT_EQ(StatusOf(map).st_mode & 07777, 0600U);
  EXPECT_THAT(messages.Take(), IsEmpty());
}

// Whatever takes the name of a dead save's draft, in any folder, is not waited for.
TEST_F(SharedFolders, APipeNamedLikeADeadSavesDraftHoldsNoSaveUp) {
  const pid_t dead = fork();
  if (dead == 0) _exit(EXIT_SUCCESS);
  ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
  const MapHandle hMap = OpenWith("");
  for (const mode_t mode : {SharedMode, StickyMode, mode_t{0755}}) {
    const Path folder = MakeShared("folder" + std::to_string(mode), mode);
    const std::string pipe = ".quorvane-" + std::to_string(dead) + "-0.tmp";
    ASSERT_EQ(mkfifo((folder / pipe).c_str(), 0666), 0);
    const Deadline deadline(10);
    for (int save = 0; save < 2; ++save) {
      EXPECT_EQ(MapSave(hMap, (folder / "map.scm").c_str(), FormatHybrid), 1) << mode;
    }
    EXPECT_THAT(Listing(folder), ElementsAre(pipe, "map.scm")) << mode;
  }
  EXPECT_THAT(messages.Take(), IsEmpty());
}

// The system would not let the user write into such a file, so neither does a save replace it.
TEST_F(SharedFolders, AnOrdinaryUsersWriteProtectedMapIsNotReplaced) {
  const uid_t user = OrdinaryUser();
  OpenToOrdinaryUsers();
  const Path map = FolderOf(user, "theirs") / "map.scm";
  Put(map, "protected");
  ASSERT_EQ(chown(map.c_str(), user, user), 0);
  ASSERT_EQ(chmod(map.c_str(), 0444), 0);
  const MapHandle hMap = OpenWith("");
  EXPECT_TRUE(RunAs(user, [&] {
    bool refused = true;
    for (int save = 0; save < 2; ++save) {
      refused =
          refused && MapSave(hMap, map.c_str(), FormatHybrid) == 0 && !messages.Take().empty();
    }
    return refused && Contents(map) == "protected";
  }));
  EXPECT_EQ(StatusOf(map).st_mode & 07777, 0444U);
}

// The system's temporary folder is root's, sticky and open to all, and what an ordinary user keeps
// there is theirs: their map is saved again, and their link is followed.
TEST_F(SharedFolders, AnOrdinaryUsersOwnMapAndLinkInTheSystemsTemporaryFolderAreTheirs) {
  const uid_t user = OrdinaryUser();
  const Path temporary = "/tmp";
  struct stat folder {};
  if (stat(temporary.c_str(), &folder) != 0 ||
      (folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH) || folder.st_uid == user) {
    GTEST_SKIP() << "/tmp is not another user's, sticky and open to all";
  }
  OpenToOrdinaryUsers();
  const Path theirs = FolderOf(user, "theirs");
  const std::string stem = "quorvane-test-" + std::to_string(getpid());
  const Path map = temporary / (stem + ".scm");
  const Path link = temporary / (stem + "-link.scm");
  const MapHandle hMap = OpenWith("");
  const bool saved = RunAs(user, [&] {
    std::error_code error;
    fs::create_symlink(theirs / "linked.scm", link, error);
    bool done = !error;
    for (int save = 0; save < 2; ++save) {
      done = done && MapSave(hMap, map.c_str(), FormatHybrid) == 1 &&
             MapSave(hMap, link.c_str(), FormatHybrid) == 1;
    }
    return done && messages.Take().empty() && fs::is_regular_file(theirs / "linked.scm") &&
           fs::is_symlink(link);
  });
  fs::remove(map);
  fs::remove(link);
  EXPECT_TRUE(saved);
}

// Another editor in a set of process ids of its own, as in a container, takes this one's drafts for
// those of a process that is gone; what keeps them is that their writer holds them.
TEST_F(SharedFolders, AnEditorWithOtherProcessIdsLeavesTheDraftsOfThisOne) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may start a set of process ids of its own";
  const MapHandle hMap = OpenWith("");
  for (const mode_t mode : {mode_t{0755}, SharedMode}) {
    const Path folder = MakeShared("folder" + std::to_string(mode), mode);
    const pid_t outer = fork();
    if (outer == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (unshare(CLONE_NEWPID) != 0) _exit(EXIT_FAILURE);
      const pid_t inner = fork();
      if (inner == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (;;) MapSave(hMap, (folder / "other.scm").c_str(), FormatHybrid);
      }
      waitpid(inner, nullptr, 0);
      _exit(EXIT_FAILURE);
    }
    ASSERT_GT(outer, 0);
    int saved = 0;
    for (int save = 0; save < 150; ++save) {
      saved += MapSave(hMap, (folder / "map.scm").c_str(), FormatHybrid);
    }
    kill(outer, SIGKILL);
    waitpid(outer, nullptr, 0);
    EXPECT_EQ(saved, 150) << mode;
    EXPECT_TRUE(fs::exists(folder / "other.scm")) << "the other editor never saved";
  }
  messages.Take();
}

// A group's folder is written only by its members, and the system follows their links there, sticky
// or not; so does a save.
TEST_F(SharedFolders, AColleaguesLinkInAGroupsFolderIsFollowed) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Path maps = sandbox / "maps";
  fs::create_directory(maps);
  const MapHandle hMap = OpenWith("");
  for (const mode_t mode : {mode_t{01775}, mode_t{0775}}) {
    const Path group = sandbox / ("group" + std::to_string(mode));
    fs::create_directory(group);
    ASSERT_EQ(chown(group.c_str(), geteuid(), OtherUser), 0);
    ASSERT_EQ(chmod(group.c_str(), mode), 0);
    ASSERT_TRUE(LinkAs(OtherUser, maps, group / "maps"));
    ASSERT_TRUE(LinkAs(OtherUser, maps / "linked.scm", group / "linked.scm"));
    for (const Path& way : {group / "maps" / "Duel.scm", group / "linked.scm"}) {
      EXPECT_EQ(MapSave(hMap, way.c_str(), FormatHybrid), 1) << way;
      EXPECT_TRUE(fs::is_symlink(group / way.filename()) || way.filename() == "Duel.scm");
    }
    EXPECT_THAT(Listing(maps), ElementsAre("Duel.scm", "linked.scm")) << mode;
    EXPECT_THAT(messages.Take(), IsEmpty()) << mode;
    fs::remove_all(maps / "Duel.scm");
    fs::remove_all(maps / "linked.scm");
  }
}

TEST_F(SharedFolders, NoSavedFileTakesTheBitsThatSetIdsOrStick) {
  struct Case {
    const char* File;
    std::function<int(const char*)> Save;
  };
  const MapHandle hMap = OpenWith("");
  const Case cases[] = {
      {"map.scm", [&](const char* file) { return MapSave(hMap, file, FormatHybrid); }},
      {"map.bak.scx", [&](const char* file) { return MapSave(hMap, file, FormatBroodWar); }},
      {"players.qvp", [&](const char* file) { return SavePlayerSettings(hMap, file); }},
      {"units.qvu", [&](const char* file) { return SaveUnitSettings(hMap, file); }},
  };
  for (const Case& each : cases) {
    for (const mode_t mode : {06755, 01644, 02750}) {
      Put(each.File, "old");
      ASSERT_EQ(chmod(each.File, mode), 0);
      EXPECT_EQ(each.Save(each.File), 1) << each.File;
      EXPECT_EQ(StatusOf(each.File).st_mode & 07777, mode & 0777) << each.File << ' ' << mode;
      EXPECT_NE(Contents(each.File), "old");
    }
  }
  EXPECT_THAT(messages.Take(), IsEmpty());
}

// As the system's protection of regular files has it in a shared folder with the sticky bit, and
// in one open to all without it, where they could put a file of theirs in place of the user's: a
// file of someone who is neither the user nor the folder's owner is not the user's to replace. A
// group's folder is its members'.
TEST_F(SharedFolders, AnotherUsersFileInAFolderOpenToAllIsNotWrittenTo) {
  // Without another user, only the user's own file is tried: the user may even be OtherUser.
  const std::string whyAlone = WhyNotOtherUsers();
  struct Case {
    const char* What;
    mode_t Folder;
    Owner FolderOwner;
    Owner FileOwner;
    bool Written;
  };
  const Case cases[] = {
      {"another user's file in a shared sticky folder", StickyMode, Mine, Others, false},
      {"the folder owner's file there", StickyMode, Others, Others, true},
      {"the user's own file there", StickyMode, Mine, Mine, true},
      {"another user's file where everyone may replace it", SharedMode, Mine, Others, false},
      {"the folder owner's file there", SharedMode, Others, Others, true},
      {"a colleague's file in the group's folder", GroupStickyMode, Mine, Others, true},
      {"a colleague's file in the group's open folder", GroupMode, Mine, Others, true},
  };
  Put("sound.wav", "a sound");
  MakeArchive("sounds.scm", {{"sound.wav", "a sound"}});
  const MapHandle hMap = OpenWith("");
  struct Writer {
    const char* Name;
    std::function<int(const Path&)> Write;
  };
  const Writer writers[] = {
      {"Duel.scm", [&](const Path& file) { return MapSave(hMap, file.c_str(), FormatHybrid); }},
      {"Duel.bak.scm", [&](const Path& file) { return MapSave(hMap, file.c_str(), FormatHybrid); }},
      {"restrictions.qvr", [&](const Path& file) { return SaveRestrictions(hMap, file.c_str()); }},
      {"sound.wav",
       [&](const Path& file) { return MapExtractFile("sounds.scm", "sound.wav", file.c_str()); }},
  };
  for (const Case& each : cases) {
    if (!whyAlone.empty() && (each.FolderOwner == Others || each.FileOwner == Others)) continue;
    for (const Writer& writer : writers) {
      const Path folder = sandbox / "shared";
      fs::remove_all(folder);
      fs::create_directory(folder);
      // The other user is in the folder's group.
      ASSERT_EQ(chown(folder.c_str(), UidOf(each.FolderOwner), OtherGroup), 0);
      ASSERT_EQ(chmod(folder.c_str(), each.Folder), 0);
      const Path file = folder / writer.Name;
      if (each.FileOwner == Mine) {
        Put(file, "theirs");
      } else {
        ASSERT_TRUE(PutAs(OtherUser, folder, writer.Name, "theirs"));
      }

      EXPECT_EQ(writer.Write(file), each.Written ? 1 : 0) << each.What << ", " << writer.Name;
      const std::vector<Message> said = messages.Take();
      if (each.Written) {
        EXPECT_THAT(said, IsEmpty()) << each.What << ", " << writer.Name;
        EXPECT_NE(Contents(file), "theirs") << each.What << ", " << writer.Name;
      } else {
        EXPECT_THAT(said, testing::Contains(testing::Field(
                              &Message::Text, testing::HasSubstr("The file " + file.native() +
                                                                 " belongs to another user"))))
            << writer.Name;
        EXPECT_EQ(Contents(file), "theirs") << writer.Name;
      }
      EXPECT_EQ(StatusOf(file).st_uid, UidOf(each.FileOwner)) << each.What << ", " << writer.Name;
      EXPECT_THAT(Listing(folder), ElementsAre(writer.Name)) << each.What << ", " << writer.Name;
    }
  }
  if (!whyAlone.empty()) GTEST_SKIP() << "Only the user's own file was tried: " << whyAlone;
}

// The rule on links that another user planted holds for a folder's link on the way too.
TEST_F(SharedFolders, AnotherUsersFolderLinkOnTheWayIsNotFollowed) {
  // Without another user, only the user's own link is tried.
  const std::string whyAlone = WhyNotOtherUsers();
  const Secret secret(privateFolder);
  Put(privateFolder / "Duel.scm", "the old map");
  const Path shared = MakeShared("shared", StickyMode);
  if (whyAlone.empty()) {
    ASSERT_TRUE(LinkAs(OtherUser, privateFolder, shared / "d"));
  }
  fs::create_symlink(privateFolder, shared / "mine");
  MakeArchive("sounds.scm", {{"sound.wav", "a sound"}});
  const MapHandle hMap = OpenWith("");
  const std::vector<std::string> before = Listing(privateFolder);

  struct Writer {
    const char* What;
    std::function<int(const Path& folder)> Write;
  };
  const auto under = [](const Path& folder, const char* name) { return (folder / name).native(); };
  const Writer writers[] = {
      {"a save",
       [&](const Path& d) { return MapSave(hMap, under(d, "Duel.scm").c_str(), FormatHybrid); }},
      {"player settings",
       [&](const Path& d) { return SavePlayerSettings(hMap, under(d, "p.qvp").c_str()); }},
      {"restrictions",
       [&](const Path& d) { return SaveRestrictions(hMap, under(d, "r.qvr").c_str()); }},
      {"unit settings",
       [&](const Path& d) { return SaveUnitSettings(hMap, under(d, "u.qvu").c_str()); }},
      {"upgrade settings",
       [&](const Path& d) { return SaveUpgradeSettings(hMap, under(d, "g.qvg").c_str()); }},
      {"technology settings",
       [&](const Path& d) { return SaveTechSettings(hMap, under(d, "a.qva").c_str()); }},
      {"an extracted member",
       [&](const Path& d) {
         return MapExtractFile("sounds.scm", "sound.wav", under(d, "sound.wav").c_str());
       }},
      {"the data folder's member list",
       [&](const Path& d) {
         RegistryKey key(EditorKey);
         key.Set("PathData", d.native());
         key.Save();
         return MapGetListFile("sounds.scm");
       }},
      {"the settings folder",
       [&](const Path& d) {
         setenv("XDG_CONFIG_HOME", d.c_str(), 1);
         RegistryKey key(EditorKey);
         key.Set("PathOpen", "/maps");
         const bool saved = !key.Save();
         setenv("XDG_CONFIG_HOME", (sandbox.Root() / "config").c_str(), 1);
         return saved ? 1 : 0;
       }},
  };
  for (const Writer& writer : std::span(writers).first(whyAlone.empty() ? std::size(writers) : 0)) {
    EXPECT_EQ(writer.Write(shared / "d"), 0) << writer.What;
    EXPECT_EQ(Listing(privateFolder), before) << writer.What;
    secret.ExpectKept();
    EXPECT_EQ(Contents(privateFolder / "Duel.scm"), "the old map");
    // Whatever else a message says, such as the name of the member, it names the link.
    for (const Message& message : messages.Take()) {
      EXPECT_THAT(message.Text, testing::HasSubstr("The link " + (shared / "d").native()))
          << writer.What << ": " << message.Title;
    }
  }
  // The user's own link on the same way leads where it should.
  for (const Writer& writer : writers) EXPECT_EQ(writer.Write(shared / "mine"), 1) << writer.What;
  EXPECT_THAT(messages.Take(), IsEmpty());
  EXPECT_THAT(Contents(privateFolder / "Duel.scm"), testing::StartsWith("MPQ"));
  if (!whyAlone.empty()) GTEST_SKIP() << "Only the user's own link was tried: " << whyAlone;
}

// In a folder that everyone may write to, sticky or not, another user's link at the very name of a
// file is followed neither to write nor to read, as they could lead it to any file of the user's:
// the user's private file is never written, packed into a map or opened as one, and their link
// stays as it was. The user's own link there is followed.
TEST_F(SharedFolders, AnotherUsersLinkAtTheNameIsFollowedNeitherToWriteNorToRead) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Secret secret(privateFolder);
  const Path privateMap = privateFolder / "private.scm";
  const std::map<std::string, std::string> privateMembers = {
      {ScenarioMember, Section("DIM ", Words({2, 2}))}, {"secret.wav", "private"}};
  MakeArchive(privateMap, privateMembers);
  const std::string privateBytes = Contents(privateMap);
  const Path privateSettings = privateFolder / "private.qvr";
  const MapHandle hMap = OpenWith("");
  ASSERT_EQ(SaveRestrictions(hMap, privateSettings.c_str()), 1);
  ASSERT_EQ(chmod(privateSettings.c_str(), 0600), 0);
  MakeArchive("sounds.scm", {{"sound.wav", "a sound"}});
  Put("sound.wav", "a sound");

  struct Use {
    const char* What;
    Path Target;  // Where their link leads.
    std::function<int(const Path& link)> Run;
  };
  const auto mine = [](const char* name) { return (fs::current_path() / name).native(); };
  const Use uses[] = {
      {"a save", secret.File(),
       [&](const Path& link) { return MapSave(hMap, link.c_str(), FormatHybrid); }},
      {"an extraction", secret.File(),
       [&](const Path& link) { return MapExtractFile("sounds.scm", "sound.wav", link.c_str()); }},
      {"an addition to their map", privateMap,
       [&](const Path& link) { return MapAddFile(link.c_str(), "sound.wav", "sound.wav"); }},
      {"player settings", secret.File(),
       [&](const Path& link) { return SavePlayerSettings(hMap, link.c_str()); }},
      {"restrictions", secret.File(),
       [&](const Path& link) { return SaveRestrictions(hMap, link.c_str()); }},
      {"unit settings", secret.File(),
       [&](const Path& link) { return SaveUnitSettings(hMap, link.c_str()); }},
      {"upgrade settings", secret.File(),
       [&](const Path& link) { return SaveUpgradeSettings(hMap, link.c_str()); }},
      {"technology settings", secret.File(),
       [&](const Path& link) { return SaveTechSettings(hMap, link.c_str()); }},
      {"their map opened", privateMap, [&](const Path& link) { return OpenMap(link) != NoMap; }},
      {"a member's source", secret.File(),
       [&](const Path& link) {
         return MapAddFile(mine("sounds.scm").c_str(), link.c_str(), "boom.wav");
       }},
      {"an extraction from their map", privateMap,
       [&](const Path& link) {
         return MapExtractFile(link.c_str(), "secret.wav", mine("out.wav").c_str());
       }},
      {"settings loaded", privateSettings,
       [&](const Path& link) { return LoadRestrictions(hMap, link.c_str()); }},
  };
  for (const mode_t mode : {SharedMode, StickyMode}) {
    const Path shared = MakeShared("shared" + std::to_string(mode), mode);
    for (const Use& use : uses) {
      SCOPED_TRACE(testing::Message() << use.What << " in a folder of mode " << std::oct << mode);
      const Path link = shared / "m.scx";
      ASSERT_TRUE(LinkAs(OtherUser, use.Target, link));
      EXPECT_EQ(use.Run(link), 0);
      messages.Take();
      EXPECT_TRUE(fs::is_symlink(link));
      EXPECT_THAT(Listing(shared), ElementsAre("m.scx"));
      fs::remove(link);

      // The user's own link at the same name leads where it should.
      const Path target = use.Target == secret.File() ? sandbox / "own" : use.Target;
      if (use.Target == secret.File()) Put(target, "");
      fs::create_symlink(target, link);
      EXPECT_EQ(use.Run(link), 1);
      fs::remove(link);
      messages.Take();
      MakeArchive(privateMap, privateMembers);
    }
    secret.ExpectKept();
    EXPECT_EQ(Contents(privateMap), privateBytes);
    EXPECT_THAT(MemberOf("sounds.scm", "boom.wav"), testing::Not(testing::HasSubstr("secret")));
  }
}

// A folder on the way that they swap for their link between the look at it and the step into it
// leads nowhere: the step does not follow a link.
TEST_F(SharedFolders, AFolderSwappedForALinkOnTheWayIsNotFollowed) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Secret secret(privateFolder);
  const std::vector<std::string> before = Listing(privateFolder);
  const Path shared = MakeShared("shared", SharedMode);
  const int folder = open(shared.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_TRUE(RunAs(OtherUser, [&] {
    return mkdirat(folder, "d", 0777) == 0 &&
           symlinkat(privateFolder.c_str(), folder, "d.link") == 0;
  }));
  const MapHandle hMap = OpenWith("");
  const Path map = shared / "d" / "Duel.scm";
  int saved = 0;
  {
    const OtherUsersLoop swapper(
        OtherUser, [folder] { renameat2(folder, "d", folder, "d.link", RENAME_EXCHANGE); });
    ASSERT_TRUE(swapper.Runs());
    const Deadline deadline(120);
    for (int save = 0; save < 300; ++save) saved += MapSave(hMap, map.c_str(), FormatHybrid);
  }
  close(folder);
  messages.Take();
  EXPECT_GT(saved, 0);
  EXPECT_EQ(Listing(privateFolder), before);
  secret.ExpectKept();
}

// The copy of the scenario that a save leaves in the data folder is neither written nor deleted
// through their link on the way there.
TEST_F(SharedFolders, TheScratchCopyIsNotTouchedThroughTheirLinkToTheDataFolder) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Secret secret(privateFolder);
  Put(privateFolder / "temp.chk", "kept");
  const Path shared = MakeShared("shared", StickyMode);
  ASSERT_TRUE(LinkAs(OtherUser, privateFolder, shared / "d"));
  RegistryKey key(EditorKey);
  key.Set("PathData", (shared / "d").native());
  ASSERT_FALSE(key.Save());
  const MapHandle hMap = OpenWith("");
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(MapSave(hMap, "map.scm", FormatHybrid), 1);
    EXPECT_EQ(Contents(privateFolder / "temp.chk"), "kept");
  }
}

// The brush's trace is the engine's own file: whatever stands at its name is replaced unopened.
TEST_F(SharedFolders, TheBrushTraceOpensNothingThatStandsAtItsName) {
  Put("victim", "kept");
  struct Case {
    const char* What;
    std::function<void(const Path&)> Plant;
  };
  const Case cases[] = {
      {"a link", [&](const Path& trace) { fs::create_symlink(sandbox / "victim", trace); }},
      {"a pipe", [](const Path& trace) { ASSERT_EQ(mkfifo(trace.c_str(), 0666), 0); }},
      {"a file of old strokes", [](const Path& trace) { Put(trace, "old strokes"); }},
  };
  int round = 0;
  for (const Case& each : cases) {
    // The trace is opened when the library opens on a state folder that it has not opened yet.
    const Path state = sandbox.Root() / ("state" + std::to_string(++round));
    fs::create_directories(state / "Quorvane");
    const Path trace = state / "Quorvane" / "QVDebug.txt";
    each.Plant(trace);
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    {
      const Deadline deadline(10);
      EXPECT_EQ(DLLOpen(), OpenSucceeded) << each.What;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(trace))) << each.What;
    EXPECT_EQ(Contents(trace), "") << each.What;
    TerrainBrushIsom(hMap, 10, 10, 1, 1, 3, 0);
    EXPECT_NE(Contents(trace), "") << each.What;
    EXPECT_EQ(Contents(sandbox / "victim"), "kept") << each.What;
  }
}

// A map that is replaced while it is being opened: what comes next is read from the new file.
TEST_F(SharedFolders, AMapReplacedWhileItIsOpenedIsReadAfresh) {
  const auto scenario = [](const std::string& title) {
    return Section("DIM ", Words({2, 2})) +
           Section("STR ", Words({1, 4}) + title + std::string(1, '\0'));
  };
  MakeArchive("old.scm", {{ScenarioMember, scenario("old!")}, {"old.wav", "old"}});
  MakeArchive("new.scm", {{ScenarioMember, scenario("new!")}, {"new.wav", "new"}});
  fs::copy_file("old.scm", "map.scm");
  bool replaced = false;
  OpenFile::AfterEachRead([&] {
    if (!std::exchange(replaced, true)) fs::rename("new.scm", "map.scm");
  });
  const MapHandle opened = OpenMap("map.scm");
  OpenFile::AfterEachRead({});
  ASSERT_TRUE(replaced);
  ASSERT_NE(opened, NoMap);
  EXPECT_EQ(StringOf(opened, 1), "old!");

  ASSERT_EQ(MapExtractFile("map.scm", ScenarioMember, "scenario.chk"), 1);
  EXPECT_EQ(Contents("scenario.chk"), scenario("new!"));
  ASSERT_EQ(MapGetListFile("map.scm"), 1);
  EXPECT_THAT(Contents(sandbox.Data() / "(listfile)"), testing::HasSubstr("new.wav"));
  EXPECT_THAT(Contents(sandbox.Data() / "(listfile)"), testing::Not(testing::HasSubstr("old")));
}

// A change of an archive reads the one file that it opened, and replaces that very file or none: a
// map put at the name meanwhile, at whatever read, is neither changed nor replaced.
TEST_F(SharedFolders, AChangeReplacesOnlyTheArchiveThatItRead) {
  const std::string scenario = Section("DIM ", Words({2, 2}));
  Put("sound.wav", "a sound");
  struct Change {
    const char* What;
    std::function<int()> Run;
  };
  const Change changes[] = {
      {"an addition", [] { return MapAddFile("map.scm", "sound.wav", "new.wav"); }},
      {"a deletion", [] { return MapDeleteFile("map.scm", "old.wav"); }},
      {"a renaming", [] { return MapRenameFile("map.scm", "old.wav", "renamed.wav"); }},
  };
  for (const Change& change : changes) {
    bool replaced = true;
    for (int swapAt = 1; replaced; ++swapAt) {
      MakeArchive("map.scm", {{ScenarioMember, scenario}, {"old.wav", "old"}});
      MakeArchive("other.scm", {{ScenarioMember, scenario}, {"other.wav", "other"}});
      const std::string other = Contents("other.scm");
      int reads = 0;
      replaced = false;
      OpenFile::AfterEachRead([&] {
        if (++reads == swapAt) replaced = (fs::rename("other.scm", "map.scm"), true);
      });
      const int done = change.Run();
      OpenFile::AfterEachRead({});
      messages.Take();
      if (replaced) {
        EXPECT_EQ(Contents("map.scm"), other) << change.What << " at read " << swapAt;
      } else {
        EXPECT_EQ(done, 1) << change.What;
      }
      if (swapAt == 1) {
        EXPECT_EQ(done, 0) << change.What;
      }
    }
  }
}

// Their link to the user's private map, swapped in and out for the user's map as fast as they can
// while members are added to it, is never changed through, and nothing of the private map reaches
// a file in the shared folder.
TEST_F(SharedFolders, AnArchiveSwappedForTheirLinkDuringAChangeIsNotChangedThrough) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const std::string scenario = Section("DIM ", Words({2, 2}));
  const Secret secret(privateFolder);
  const Path privateMap = privateFolder / "private.scm";
  MakeArchive(privateMap, {{ScenarioMember, scenario}, {"private.wav", "private"}});
  const std::string privateBytes = Contents(privateMap);
  const Path shared = MakeShared("shared", SharedMode);
  const Path map = shared / "m.scx";
  MakeArchive(map, {{ScenarioMember, scenario}});
  Put("sound.wav", "a sound");
  const int folder = open(shared.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_TRUE(RunAs(OtherUser, [&] { return symlinkat(privateMap.c_str(), folder, "x") == 0; }));
  int changed = 0;
  {
    const OtherUsersLoop swapper(
        OtherUser, [folder] { renameat2(folder, "m.scx", folder, "x", RENAME_EXCHANGE); });
    ASSERT_TRUE(swapper.Runs());
    const Deadline deadline(240);
    for (int time = 0; time < 1000; ++time) {
      changed += MapAddFile(map.c_str(), "sound.wav", "sound.wav");
      messages.Take();
    }
  }
  close(folder);
  EXPECT_GT(changed, 0);
  EXPECT_EQ(Contents(privateMap), privateBytes);
  secret.ExpectKept();
  EXPECT_THAT(Listing(shared), ElementsAre("m.scx", "x"));
  const Path mine = fs::is_symlink(shared / "x") ? map : shared / "x";
  EXPECT_EQ(MemberOf(mine, "sound.wav"), "a sound");
  EXPECT_NE(MemberOf(mine, "private.wav"), "private");
}

}  // namespace
}  // namespace quorvane
