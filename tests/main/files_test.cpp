#include <StormLib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <fstream>
#include <random>

#include "archive/archive.h"
#include "main_window_test.h"
#include "support/archives.h"
#include "support/decoder_runs.h"
#include "support/other_users.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int Marine = 0;
constexpr int Medic = 34;  // Needs Brood War.
constexpr int MineralField = 176;
constexpr char PromptTitle[] = "Quorvane Editor";
constexpr char WarningTitle[] = "Save Warning";

// Without active players, saving asks no question.
void RetirePlayers(MapHandle hMap) {
  const std::array<std::uint8_t, PlayerCount> zeros{};
  SetPlayerSettings(hMap, zeros.data(), zeros.data(), zeros.data());
}

std::size_t UnitsIn(const Path& file) {
  const MapHandle hMap = OpenMap(file);
  const std::size_t units = UnitsOf(hMap).size();
  MapClose(hMap);
  return units;
}

std::string MemberOf(const Path& file, const std::string& member) {
  return std::string(AsText(Archive::OpenToRead(file).value().Read(member).value_or(Bytes())));
}

class Files : public EditorTest {
 protected:
  Files() { EXPECT_TRUE(StartEditor()); }

  Path MakeFile(const std::string& name, const std::map<std::string, std::string>& members = {}) {
    const MapHandle hMap = NewMap();
    RetirePlayers(hMap);
    Path file = sandbox / name;
    EXPECT_EQ(MapSave(hMap, file.c_str(), FormatHybrid), 1);
    MapClose(hMap);
    auto archive = Archive::OpenToChange(file).value();
    for (const auto& [member, contents] : members) {
      EXPECT_TRUE(archive.Write(member, AsBytes(contents)));
    }
    EXPECT_TRUE(archive.Close());
    return file;
  }

  void PlaceUnit(int type = Marine) {
    ClickItem(Find<TreeView>(*window, "tvwUnits"), type);
    Click(View());
  }

  void Save() { Press(*window, Qt::Key_S, Qt::ControlModifier); }
  void CloseMap() { ChooseMenu(*window, "mnuW_6"); }

  void SaveAs(const std::function<void()>& open, const Path& file) {
    WhileModal("frmSave", open, [&file](QWidget& dialog) {
      ChooseFile([&dialog] { Click(dialog, "cmdSave"); }, file);
      if (dialog.isVisible()) Click(dialog, "cmdCancel");
    });
  }

  void TenSecondsPass() {
    auto& timer = Find<QTimer>(*window, "timBackup");
    ASSERT_TRUE(timer.isActive());
    const bool blocked = timer.blockSignals(false);
    QTimerEvent tick(timer.timerId());
    QApplication::sendEvent(&timer, &tick);
    timer.blockSignals(blocked);
  }
};

double ResidentMebibytes() {
  long size = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The allocator would keep what the maps freed, for requests that may never come.
TEST_F(Files, ClosedMapsGiveTheirMemoryBack) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "The sanitizer's allocator holds freed memory back on purpose.";
#endif
  constexpr int side = 256;
  constexpr int mapsOpen = 5;
  auto& across = Find<QScrollBar>(*window, "hsbMap");
  auto& down = Find<QScrollBar>(*window, "vsbMap");
  const double before = ResidentMebibytes();
  for (int time = 0; time < 2; ++time) {
    for (int map = 0; map < mapsOpen; ++map) {
      CreateMap(side, side);
      // Every page of the terrain is seen.
      for (int y = 0; y <= down.maximum(); y += down.pageStep()) {
        down.setValue(y);
        for (int x = 0; x <= across.maximum(); x += across.pageStep()) {
          across.setValue(x);
          QApplication::processEvents();
        }
      }
    }
    EXPECT_GT(ResidentMebibytes() - before, 256);
    for (int map = 0; map < mapsOpen; ++map) CloseMap();
    EXPECT_EQ(window->CurrentMap(), NoMap);
    EXPECT_LT(ResidentMebibytes() - before, 64);
  }
}

// The game's tools pack the samples of a sound by ADPCM and then Huffman, whose decoder runs apart,
// in the unpacking program, lest damaged data crash the editor.
TEST_F(Files, ASoundPackedAsTheGamesToolsPackItIsUnpackedOnceOnOpening) {
  const Path file = MakeFile("sound.scm");
  std::string samples;
  for (int i = 0; i < 100'000; ++i) samples += Raw(static_cast<std::int16_t>(i % 90 * 300 - 13500));
  HANDLE archive = nullptr;
  HANDLE member = nullptr;
  ASSERT_TRUE(SFileOpenArchive(file.c_str(), 0, 0, &archive));
  EXPECT_TRUE(SFileCreateFile(archive, "sound\\music.wav", 0, samples.size(), 0, MPQ_FILE_COMPRESS,
                              &member) &&
              SFileWriteFile(member, samples.data(), samples.size(),
                             MPQ_COMPRESSION_ADPCM_STEREO | MPQ_COMPRESSION_HUFFMANN) &&
              SFileFinishFile(member));
  ASSERT_TRUE(SFileCloseArchive(archive));
  const std::string expected = MemberOf(file, "sound\\music.wav");
  ASSERT_EQ(expected.size(), samples.size());

  WatchDecoder(sandbox.Root() / "decoder");
  for (int time = 0; time < 2; ++time) {
    const DecoderRuns before = DecoderRunsSoFar();
    OpenFile(file);
    EXPECT_EQ(Contents(sandbox.Data() / "0" / "sound^music.wav"), expected);
    EXPECT_EQ(DecoderRunsSoFar().Here, before.Here);
    EXPECT_GT(DecoderRunsSoFar().Apart, before.Apart);
    CloseMap();
  }
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(Files, ANewMapTakesItsNameOnlyFromASaveThatSucceeded) {
  CreateMap();
  PlaceUnit();
  EXPECT_EQ(window->windowTitle(), "Quorvane - [Untitled.scm]");

  messages.WillAnswer({Answer::Cancel});
  SaveAs([this] { Save(); }, sandbox / "cancelled");
  EXPECT_EQ(window->windowTitle(), "Quorvane - [Untitled.scm]");
  EXPECT_EQ(Find<QAction>(*window, "mnuF_6").text(), "&1 (No File)");
  EXPECT_THAT(Listing("."), IsEmpty());
  EXPECT_TRUE(HasUnsavedChanges());

  SaveAs([this] { Press(*window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); },
         sandbox / "R&D v1.3");
  EXPECT_EQ(window->windowTitle(), "Quorvane - [R&D v1.3.scm]");
  EXPECT_EQ(Find<QAction>(*window, "mnuF_6").text(), "&1 R&&D v1.3.scm");
  EXPECT_FALSE(HasUnsavedChanges());

  CloseMap();
  ChooseMenu(*window, "mnuF_6");
  EXPECT_THAT(UnitsOf(window->CurrentMap()), SizeIs(1));
}

TEST_F(Files, YesAtThePromptClosesNothingUnlessTheSaveHappens) {
  const MapHandle hMap = CreateMap();
  PlaceUnit();
  messages.WillAnswer({Answer::Yes});
  SaveAs([this] { CloseMap(); }, "");
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(PromptTitle, "made to Untitled.scm?")));
  EXPECT_EQ(window->CurrentMap(), hMap);

  messages.WillAnswer({Answer::No});
  CloseMap();
  EXPECT_EQ(window->windowTitle(), "Quorvane");
  EXPECT_FALSE(fs::exists(sandbox.Data() / "0"));
}

TEST_F(Files, EveryMemberComesBackAndNoneLeavesItsFolder) {
  const std::map<std::string, std::string> members = {
      {"sound\\intro.wav", "a"}, {"../../escaped", "b"}, {"a^b", "c"}, {"..", "d"},
      {"\xC7\xD1.wav", "e"},     {"empty", ""}};
  const Path file = MakeFile("members.scm", members);
  OpenFile(file);
  EXPECT_THAT(Listing(sandbox.Data() / "0"), Contains("sound^intro.wav"));
  EXPECT_THAT(Listing(sandbox.Data() / "0"), SizeIs(members.size()));

  // The map keeps its member folder, and a stale scenario there never replaces the real one.
  Put(sandbox.Data() / "0/STAREDIT^Scenario.CHK", "stale");
  fs::create_directory(sandbox.Root() / "elsewhere");
  SetDataPath(sandbox.Root() / "elsewhere");
  PlaceUnit();
  Save();

  EXPECT_THAT(messages.Take(), IsEmpty());
  EXPECT_EQ(UnitsIn(file), 1u);
  for (const auto& [member, contents] : members) {
    EXPECT_TRUE(Archive::OpenToRead(file)->Has(member)) << member;
    EXPECT_EQ(MemberOf(file, member), contents);
  }
}

TEST_F(Files, WhatTheFileManagerAddsAndDeletesReachesTheSavedMap) {
  const Path file = MakeFile("sounds.scm", {{"a.txt", "deleted"}, {"b.txt", "kept"}});
  const std::string sound = "staredit\\wav\\boom.wav";
  Put(sandbox / "boom.wav", "boom");
  OpenFile(file);
  WhileModal(
      "frmFileImport", [this] { ChooseMenu(*window, "mnuS_2"); },
      [this](QWidget& manager) {
        ClickRow(Find<QListWidget>(manager, "lstFiles"), 0);
        Click(manager, "cmdDelete");
        // The question for the name comes after the file dialog, not on top of it.
        QTimer watcher;
        watcher.callOnTimeout([] {
          if (QWidget* box = ShownWindow("InputBox")) Press(*box, Qt::Key_Return);
        });
        watcher.start();
        ChooseFile([&manager] { Click(manager, "cmdAdd"); }, sandbox / "boom.wav");
        Click(manager, "cmdOK");
      });
  Save();

  EXPECT_THAT(messages.Take(), IsEmpty());
  EXPECT_EQ(MemberOf(file, sound), "boom");
  EXPECT_EQ(MemberOf(file, "b.txt"), "kept");
  EXPECT_FALSE(Archive::OpenToRead(file)->Has("a.txt"));
  EXPECT_THAT(MemberOf(file, ScenarioMember), testing::HasSubstr(sound));
}

// The editor reaches a member's file through the folder that it made, and names it as the user
// finds it.
TEST_F(Files, TheFileManagerNamesAMembersFileWhereTheUserFindsIt) {
  OpenFile(MakeFile("sounds.scm", {{"a.wav", "sound"}}));
  const Path gone = sandbox.Data() / "0" / "a.wav";
  WhileModal(
      "frmFileImport", [this] { ChooseMenu(*window, "mnuS_2"); },
      [&](QWidget& manager) {
        ClickRow(Find<QListWidget>(manager, "lstFiles"), 0);
        fs::remove(gone);
        QTimer watcher;
        watcher.callOnTimeout([] {
          if (QWidget* box = ShownWindow("InputBox")) {
            Enter(*box, "txtAnswer", "b.wav");
            Press(*box, Qt::Key_Return);
          }
        });
        watcher.start();
        Click(manager, "cmdRename");
        Click(manager, "cmdOK");
      });
  EXPECT_THAT(messages.Take(),
              ElementsAre(IsMessage(ErrorTitle, "Could not rename " + gone.native() + "\r\n")));
}

TEST_F(Files, AWriteThatFailsAtAnyStageLeavesTheOldMap) {
  std::string noise(300'000, '\0');
  std::ranges::generate(noise, std::minstd_rand());
  const Path file =
      MakeFile("full.scm", {{"one.wav", noise.substr(0, 150'000)}, {"two.wav", noise}});
  const std::string before = Contents(file);
  OpenFile(file);
  PlaceUnit();

  std::size_t limit = 0;
  for (; Contents(file) == before; limit += 30'011) {
    {
      const FileSizeLimit fullDisk(limit);
      Save();
    }
    const bool saved = Contents(file) != before;
    ASSERT_EQ(messages.Take().empty(), saved) << limit;
    ASSERT_EQ(HasUnsavedChanges(), !saved) << limit;
    ASSERT_THAT(Listing("."), ElementsAre("full.scm")) << limit;
  }
  EXPECT_GT(limit, before.size());
  EXPECT_EQ(UnitsIn(file), 1u);
  EXPECT_TRUE(MemberOf(file, "two.wav") == noise);
}

TEST_F(Files, MembersThatWereNotExtractedAreNotDroppedWithoutAsking) {
  const Path file = MakeFile("big.scm", {{"big.wav", std::string(50'000, 'x')}});
  const std::string before = Contents(file);
  {
    const FileSizeLimit fullDisk(10'000);
    OpenFile(file);
  }
  EXPECT_THAT(messages.Take(), SizeIs(1));
  Save();
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(WarningTitle, "without them")));
  EXPECT_TRUE(Contents(file) == before);
}

// Only a map that has members can lose them.
TEST_F(Files, ANewMapIsSavedWithoutAskingWhenItsMemberFolderCannotBeMade) {
  fs::permissions(sandbox.Data(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    const WithoutOverride asAnyUser;
    RetirePlayers(CreateMap());
    PlaceUnit();
    SaveAs([this] { Save(); }, sandbox / "new");
    PlaceUnit();
    Save();
  }
  fs::permissions(sandbox.Data(), fs::perms::owner_all);
  EXPECT_THAT(messages.Take(), IsEmpty());
  EXPECT_EQ(UnitsIn(sandbox / "new.scm"), 2u);
}

TEST_F(Files, WithoutADataFolderNothingOfItsIsWrittenElsewhere) {
  const Path file = MakeFile("sounds.scm", {{"a.wav", "sound"}});
  const std::string before = Contents(file);
  SetDataPath("");
  OpenFile(file);
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "no data folder")));
  OpenFile(file);
  EXPECT_THAT(messages.Take(), IsEmpty());
  PlaceUnit();
  Save();
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(WarningTitle, "without them")));
  EXPECT_TRUE(Contents(file) == before);
  messages.WillAnswer({Answer::Yes});
  Save();
  PlaceUnit();
  TenSecondsPass();
  EXPECT_THAT(Listing("."), ElementsAre("sounds.bak.scm", "sounds.scm"));
  SetDataPath(sandbox.Data());
  EXPECT_EQ(UnitsIn(file), 1u);
}

// Opening and saving write the member list and the scratch scenario over whatever stands at their
// names in the data folder: a pipe there would wait for ever, a link would lead to anybody's file.
TEST_F(Files, ReplaceWhateverStandsAtTheNamesOfTheDataFoldersOwnFiles) {
  const Path precious = sandbox.Root() / "precious";
  Put(precious, "another user's");
  chmod(precious.c_str(), 0600);
  [[maybe_unused]] const int owned = chown(precious.c_str(), OtherUser, OtherUser);
  ASSERT_EQ(mkfifo((sandbox.Data() / ListFileMember).c_str(), 0600), 0);
  fs::create_symlink(precious, sandbox.Data() / "temp.chk");
  const Path file = MakeFile("sounds.scm", {{"a.wav", "sound"}});

  for (int time = 0; time < 2; ++time) {
    const Deadline deadline(30);
    OpenFile(file);
    EXPECT_THAT(Listing(sandbox.Data() / std::to_string(window->CurrentMap())),
                ElementsAre("a.wav"));
    PlaceUnit();
    Save();
    EXPECT_THAT(messages.Take(), IsEmpty());
  }
  EXPECT_EQ(UnitsIn(file), 2u);
  EXPECT_EQ(Contents(precious), "another user's");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(sandbox.Data() / "temp.chk")));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(sandbox.Data() / ListFileMember)));
}

// A link in the place of a member folder, or of the sound cache, or inside one, goes as a link:
// nothing is listed or deleted where it leads.
TEST_F(Files, NoFolderIsEmptiedThroughALink) {
  const Path elsewhere = sandbox.Root() / "elsewhere";
  fs::create_directory(elsewhere);
  Put(elsewhere / "precious", "kept");
  const Path members = sandbox.Data() / "0";
  fs::create_symlink(elsewhere, members);
  const Path file = MakeFile("sounds.scm", {{"a.wav", "sound"}});

  OpenFile(file);
  EXPECT_THAT(messages.Take(), IsEmpty());
  EXPECT_FALSE(fs::is_symlink(members));
  EXPECT_THAT(Listing(members), ElementsAre("a.wav"));
  EXPECT_THAT(Listing(elsewhere), ElementsAre("precious"));

  fs::create_symlink(elsewhere / "precious", members / "file link");
  fs::create_symlink(elsewhere, members / "folder link");
  CloseMap();
  EXPECT_FALSE(fs::exists(fs::symlink_status(members)));
  EXPECT_THAT(Listing(elsewhere), ElementsAre("precious"));

  fs::create_symlink(elsewhere, sandbox.Data() / "sounds");
  ChooseMenu(*window, "mnuF_12");
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(fs::exists(fs::symlink_status(sandbox.Data() / "sounds")));
  EXPECT_THAT(Listing(elsewhere), ElementsAre("precious"));
  EXPECT_EQ(Contents(elsewhere / "precious"), "kept");
}

// In a folder that everyone may write to, as /tmp, another user's link to the user's map is not
// followed, as the system would not follow it: the map is not opened through it, and where they
// swap it in for the map while it is open, it is not saved through it.
TEST_F(Files, ASaveThroughALinkThatAnotherUserPlantedIsRefused) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Path mine = MakeFile("mine.scm");
  const std::string before = Contents(mine);
  const Path shared = sandbox.Root() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const Path link = shared / "map.scm";
  ASSERT_TRUE(LinkAs(OtherUser, mine, link));
  OpenFile(link);
  EXPECT_THAT(messages.Take(),
              testing::Contains(IsMessage("MapOpen - Could not open file", link.native())));
  EXPECT_EQ(window->CurrentMap(), NoMap);

  // Without the sticky bit they may rename the user's map away, and put their link in its place.
  fs::remove(link);
  fs::permissions(shared, fs::perms::all);
  fs::copy_file(mine, link);
  OpenFile(link);
  PlaceUnit();
  const int folder = open(shared.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_TRUE(RunAs(OtherUser, [&] {
    return renameat(folder, "map.scm", folder, "taken.scm") == 0 &&
           symlinkat(mine.c_str(), folder, "map.scm") == 0;
  }));
  close(folder);
  for (int time = 0; time < 2; ++time) {
    Save();
    EXPECT_THAT(
        messages.Take(),
        ElementsAre(IsMessage(ErrorTitle, "Could not save " + link.native() + "\r\nThe link " +
                                              link.native() + " was made by another user")));
  }
  EXPECT_TRUE(HasUnsavedChanges());
  EXPECT_EQ(Contents(mine), before);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_THAT(Listing(shared), ElementsAre("map.scm", "taken.scm"));
}

// As the system's protection of files has it, another user's map and backup in such a folder are
// theirs: neither a save nor a backup writes into them or replaces them.
TEST_F(Files, AnotherUsersFilesInASharedFolderAreNotReplaced) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Path shared = sandbox.Root() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  const Path map = shared / "map.scm";
  const Path backup = shared / "map.bak.scm";
  fs::rename(MakeFile("map.scm"), map);
  Put(backup, "their backup");
  for (const Path& file : {map, backup}) ASSERT_EQ(chown(file.c_str(), OtherUser, OtherUser), 0);
  const std::string before = Contents(map);

  OpenFile(map);
  PlaceUnit();
  for (int time = 0; time < 2; ++time) {
    Save();
    EXPECT_THAT(
        messages.Take(),
        ElementsAre(IsMessage(ErrorTitle, "Could not save " + map.native() + "\r\nThe file " +
                                              map.native() + " belongs to another user")));
    TenSecondsPass();
    // A failing backup is reported once.
    if (time == 0) {
      EXPECT_THAT(
          messages.Take(),
          ElementsAre(Field(&Message::Text, testing::HasSubstr("The file " + backup.native() +
                                                               " belongs to another user"))));
    } else {
      EXPECT_THAT(messages.Take(), IsEmpty());
    }
  }
  EXPECT_TRUE(HasUnsavedChanges());
  EXPECT_EQ(Contents(map), before);
  EXPECT_EQ(Contents(backup), "their backup");
  EXPECT_THAT(Listing(shared), ElementsAre("map.bak.scm", "map.scm"));
}

// In a folder that everyone may write to, with or without the sticky bit, the automatic backup
// follows no link of another user's at its name: with no save by the user, it would write the map
// wherever they chose.
TEST_F(Files, TheBackupFollowsNoLinkThatAnotherUserPlantedAtItsName) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Path precious = MakeFile("precious.scm");
  const std::string before = Contents(precious);
  for (const auto mode : {fs::perms::all, fs::perms::all | fs::perms::sticky_bit}) {
    const Path shared = sandbox.Root() / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, mode);
    const Path map = shared / "map.scm";
    const Path backup = shared / "map.bak.scm";
    fs::rename(MakeFile("map.scm"), map);
    ASSERT_TRUE(LinkAs(OtherUser, precious, backup));
    OpenFile(map);
    PlaceUnit();
    TenSecondsPass();
    EXPECT_THAT(messages.Take(),
                ElementsAre(Field(&Message::Text, HasSubstr("The link " + backup.native() +
                                                            " was made by another user"))));
    EXPECT_EQ(Contents(precious), before);
    EXPECT_TRUE(fs::is_symlink(backup));
    EXPECT_THAT(Listing(shared), ElementsAre("map.bak.scm", "map.scm"));
    CloseMap();
    messages.Take();
    fs::remove_all(shared);
  }
}

// In a data folder that others may write to, another user may make a member folder's name first,
// with a subfolder of theirs in it so that it cannot be removed, or take the name while the map is
// open. Their folder is put aside whole, and the editor keeps to the folder that it made itself.
TEST_F(Files, AMemberFolderIsOnlyTheOneThatTheEditorMade) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Secret secret(sandbox.Root() / "secrets");
  const Path file = MakeFile("sounds.scm", {{"a.wav", "sound"}});
  const Path data = sandbox.Data();
  const Path members = data / "0";
  const int dataFolder = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dataFolder, 0);
  const auto statusOf = [](const Path& name) {
    struct stat status {};
    EXPECT_EQ(lstat(name.c_str(), &status), 0) << name;
    return status;
  };
  // Where a folder is missing, the test goes on to the next case.
  const auto listed = [](const Path& folder) {
    std::error_code missing;
    return fs::is_directory(fs::symlink_status(folder, missing)) ? Listing(folder)
                                                                 : std::vector<std::string>();
  };

  int setAside = 0;
  std::size_t units = 0;
  for (const bool sticky : {false, true}) {
    fs::permissions(data, sticky ? fs::perms::all | fs::perms::sticky_bit : fs::perms::all);
    for (int time = 0; time < 2; ++time) {
      SCOPED_TRACE(testing::Message() << (sticky ? "sticky, " : "") << "time " << time);
      ASSERT_TRUE(RunAs(OtherUser, [&] {
        const bool made = mkdirat(dataFolder, "0", 0777) == 0 &&
                          fchmodat(dataFolder, "0", 0777, 0) == 0 &&
                          mkdirat(dataFolder, "0/theirs", 0777) == 0;
        const int theirs = openat(dataFolder, "0/theirs.txt", O_WRONLY | O_CREAT | O_EXCL, 0666);
        return made && theirs >= 0 && close(theirs) == 0;
      }));

      OpenFile(file);
      EXPECT_THAT(messages.Take(), IsEmpty());
      const struct stat made = statusOf(members);
      EXPECT_TRUE(S_ISDIR(made.st_mode));
      EXPECT_EQ(made.st_uid, geteuid());
      EXPECT_EQ(made.st_mode & 07777, 0700u);
      EXPECT_THAT(Listing(members), ElementsAre("a.wav"));
      const Path aside = data / ("0.set-aside-" + std::to_string(++setAside));
      EXPECT_EQ(statusOf(aside).st_uid, OtherUser);
      EXPECT_THAT(listed(aside), ElementsAre("theirs", "theirs.txt"));

      // Into the editor's folder they cannot write. Where the data folder has no sticky bit, they
      // can move it and put a folder of their own at its name.
      const bool planted = RunAs(OtherUser, [&] {
        if (symlinkat(secret.File().c_str(), dataFolder, "0/stolen.wav") == 0) return true;
        return renameat(dataFolder, "0", dataFolder, "0.moved") == 0 &&
               mkdirat(dataFolder, "0", 0777) == 0 &&
               symlinkat(secret.File().c_str(), dataFolder, "0/stolen.wav") == 0;
      });
      EXPECT_EQ(planted, !sticky);
      PlaceUnit();
      Save();
      EXPECT_THAT(messages.Take(), IsEmpty());
      EXPECT_FALSE(HasUnsavedChanges());
      EXPECT_EQ(UnitsIn(file), ++units);
      EXPECT_EQ(MemberOf(file, "a.wav"), "sound");
      EXPECT_EQ(MemberOf(file, "stolen.wav"), "");

      CloseMap();
      if (planted) {
        // Their folder stands as they left it; the editor's, moved, is emptied.
        EXPECT_EQ(statusOf(members).st_uid, OtherUser);
        EXPECT_THAT(Listing(members), ElementsAre("stolen.wav"));
        EXPECT_THAT(listed(data / "0.moved"), IsEmpty());
        fs::remove_all(members);
        fs::remove(data / "0.moved");
      } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(members)));
      }
      EXPECT_THAT(listed(aside), ElementsAre("theirs", "theirs.txt"));
    }
  }
  close(dataFolder);
  secret.ExpectKept();
}

// Where another user's folder at the name can be put aside by no one but them, as in a shared
// folder of theirs with the sticky bit, the map is not opened: its save would lose its sounds.
TEST_F(Files, AMapWhoseMemberFolderCannotBeMadeIsRefused) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Path file = MakeFile("sounds.scm", {{"a.wav", "sound"}});
  const Path data = sandbox.Data();
  ASSERT_EQ(chown(data.c_str(), OtherUser, OtherUser), 0);
  fs::permissions(data, fs::perms::all | fs::perms::sticky_bit);
  const int dataFolder = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dataFolder, 0);
  ASSERT_TRUE(RunAs(OtherUser, [&] { return mkdirat(dataFolder, "0", 0777) == 0; }));

  const auto refusal = IsMessage(ErrorTitle,
                                 "Could not make a folder for the map's sounds and "
                                 "other files, " +
                                     (data / "0").native() + "\r\nSomething stands");
  {
    const WithoutOverride asAnyUser;
    for (int time = 0; time < 2; ++time) {
      EXPECT_EQ(OpenFile(file), NoMap);
      EXPECT_THAT(messages.Take(), ElementsAre(refusal));
    }
    EXPECT_EQ(CreateMap(), NoMap);
    EXPECT_THAT(messages.Take(), ElementsAre(refusal));
    EXPECT_EQ(window->windowTitle(), "Quorvane");
    EXPECT_THAT(Listing(data / "0"), IsEmpty());

    ASSERT_TRUE(RunAs(OtherUser, [&] { return unlinkat(dataFolder, "0", AT_REMOVEDIR) == 0; }));
    EXPECT_EQ(OpenFile(file), 0);
    EXPECT_THAT(messages.Take(), IsEmpty());
    EXPECT_THAT(Listing(data / "0"), ElementsAre("a.wav"));
  }
  close(dataFolder);
}

// When the folder could not be made, none that another user makes at its name later is taken.
// The data folder's own way may pass through a link that another user planted in a shared
// folder: the member folder is not made through it, as the engine writes nothing through it.
TEST_F(Files, NoMemberFolderIsMadeThroughALinkThatAnotherUserPlanted) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Path file = MakeFile("sounds.scm", {{"a.wav", "sound"}});
  const Path shared = sandbox.Root() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  ASSERT_TRUE(LinkAs(OtherUser, sandbox.Root(), shared / "d"));
  const Path data = shared / "d" / "data";
  SetDataPath(data);
  const std::vector<std::string> before = Listing(sandbox.Data());

  for (int time = 0; time < 2; ++time) {
    OpenFile(file);
    const std::vector<Message> said = messages.Take();
    EXPECT_THAT(said,
                Contains(IsMessage(ErrorTitle, "Could not create " + (data / "0").native() +
                                                   "\r\nThe link " + (shared / "d").native())));
    for (const Message& message : said) {
      EXPECT_THAT(message.Text, HasSubstr("The link " + (shared / "d").native()));
    }
    EXPECT_EQ(Listing(sandbox.Data()), before);
    CloseMap();
  }
}

TEST_F(Files, AMemberFolderThatCouldNotBeMadeIsNotTakenLater) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Path file = MakeFile("sounds.scm", {{"a.wav", "sound"}});
  const Path data = sandbox.Data();
  ASSERT_EQ(chown(data.c_str(), OtherUser, OtherUser), 0);
  fs::permissions(data, fs::perms(0755));
  const int dataFolder = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dataFolder, 0);
  {
    const WithoutOverride asAnyUser;
    OpenFile(file);
    EXPECT_THAT(messages.Take(),
                ElementsAre(IsMessage(ErrorTitle, "Could not create " + (data / "0").native() +
                                                      "\r\nThe folder cannot be written to.")));
    ASSERT_TRUE(RunAs(OtherUser, [&] {
      const bool made = mkdirat(dataFolder, "0", 0755) == 0;
      const int theirs = openat(dataFolder, "0/theirs.wav", O_WRONLY | O_CREAT | O_EXCL, 0644);
      return made && theirs >= 0 && close(theirs) == 0;
    }));

    WhileModal(
        "frmFileImport", [this] { ChooseMenu(*window, "mnuS_2"); },
        [](QWidget& manager) {
          EXPECT_THAT(Rows(Find<QListWidget>(manager, "lstFiles")), IsEmpty());
          Click(manager, "cmdOK");
        });
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "Could not read")));
    PlaceUnit();
    messages.WillAnswer({Answer::Yes});
    Save();
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(WarningTitle, "without them")));
  }
  close(dataFolder);
  EXPECT_EQ(UnitsIn(file), 1u);
  EXPECT_EQ(MemberOf(file, "theirs.wav"), "");
  EXPECT_THAT(Listing(data / "0"), ElementsAre("theirs.wav"));
}

// At the end the editor empties its sound cache, but not a folder that another user put at its
// name.
TEST_F(Files, TheEndEmptiesNoSoundCacheButTheEditorsOwn) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Path data = sandbox.Data();
  fs::permissions(data, fs::perms::all);
  const int dataFolder = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dataFolder, 0);
  ASSERT_TRUE(RunAs(OtherUser, [&] {
    const bool made = mkdirat(dataFolder, "sounds", 0777) == 0;
    const int theirs = openat(dataFolder, "sounds/theirs.wav", O_WRONLY | O_CREAT | O_EXCL, 0666);
    return made && theirs >= 0 && close(theirs) == 0;
  }));
  close(dataFolder);
  ChooseMenu(*window, "mnuF_12");
  EXPECT_FALSE(window->isVisible());
  EXPECT_THAT(Listing(data / "sounds"), ElementsAre("theirs.wav"));
}

// Only the regular files that are in the member folder itself go into a save: a link would lead
// to anybody's file, and reading a pipe would wait for ever.
TEST_F(Files, ASaveTakesOnlyTheMemberFoldersOwnRegularFiles) {
  const Path elsewhere = sandbox.Root() / "elsewhere";
  fs::create_directory(elsewhere);
  Put(elsewhere / "precious", "not a member");
  const Path file = MakeFile("sounds.scm", {{"a.wav", "sound"}});
  OpenFile(file);
  const Path members = sandbox.Data() / "0";
  fs::create_symlink(elsewhere / "precious", members / "file link.wav");
  fs::create_symlink(elsewhere, members / "folder link");
  ASSERT_EQ(mkfifo((members / "pipe.wav").c_str(), 0600), 0);

  for (int time = 1; time <= 2; ++time) {
    const Deadline deadline(30);
    PlaceUnit();
    Save();
    EXPECT_THAT(messages.Take(), IsEmpty());
    EXPECT_EQ(UnitsIn(file), static_cast<std::size_t>(time));
  }
  const auto archive = Archive::OpenToRead(file).value();
  EXPECT_EQ(MemberOf(file, "a.wav"), "sound");
  for (const char* member : {"file link.wav", "folder link", "pipe.wav"}) {
    EXPECT_FALSE(archive.Has(member)) << member;
  }
  EXPECT_THAT(Listing(members), ElementsAre("a.wav", "file link.wav", "folder link", "pipe.wav"));
  EXPECT_EQ(Contents(elsewhere / "precious"), "not a member");
}

TEST_F(Files, ASaveThatCannotWriteSaysWhy) {
  const Path folder = sandbox / "maps";
  fs::create_directory(folder);
  const Path file = MakeFile("maps/map.scm");
  OpenFile(file);
  PlaceUnit();

  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  {
    const WithoutOverride asAnyUser;
    Save();
  }
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_THAT(messages.Take(),
              ElementsAre(IsMessage(ErrorTitle, "Could not save " + file.native() +
                                                    "\r\nThe folder cannot be written to.")));
  fs::remove_all(folder);
  Save();
  EXPECT_THAT(messages.Take(),
              ElementsAre(IsMessage(ErrorTitle, "Could not save " + file.native() +
                                                    "\r\nThe folder does not exist.")));
  EXPECT_TRUE(HasUnsavedChanges());
}

// As on a disk that is shared with Windows: every folder reads as open to all.
TEST_F(Files, AQuickSaveOnADiskThatKeepsNoModesLeavesOnlyTheMap) {
  const Path disk = sandbox / "disk";
  fs::create_directory(disk);
  const DiskWithoutModes mounted(disk);
  if (!mounted.Failure().empty()) GTEST_SKIP() << mounted.Failure();
  constexpr char Sound[] = R"(staredit\wav\a.wav)";
  const Path file = MakeFile("disk/map.scm", {{Sound, "a sound"}});
  OpenFile(file);
  for (std::size_t save = 1; save <= 2; ++save) {
    PlaceUnit();
    Save();
    EXPECT_THAT(messages.Take(), IsEmpty()) << save;
    EXPECT_THAT(Listing(disk), ElementsAre("map.scm")) << save;
    EXPECT_EQ(UnitsIn(file), save);
    EXPECT_EQ(MemberOf(file, Sound), "a sound") << save;
  }
}

TEST_F(Files, AQuickSaveAsksBeforeReplacingAnotherFile) {
  OpenFile(MakeFile("duel.SCM"));
  PlaceUnit();
  Save();
  EXPECT_THAT(Listing("."), ElementsAre("duel.SCM"));

  Put("duel.SCX", "another map");
  PlaceUnit(Medic);
  messages.WillAnswer({Answer::No, Answer::Yes});
  Save();
  EXPECT_EQ(Contents("duel.SCX"), "another map");
  EXPECT_TRUE(HasUnsavedChanges());
  Save();
  EXPECT_THAT(messages.Take(), SizeIs(2));
  Save();
  EXPECT_THAT(messages.Take(), IsEmpty());
  EXPECT_EQ(UnitsIn("duel.SCX"), 2u);
  EXPECT_EQ(UnitsIn("duel.SCM"), 1u);
  EXPECT_EQ(window->windowTitle(), "Quorvane - [duel.SCM]");
}

TEST_F(Files, UndoAndRedoAreChanges) {
  OpenFile(MakeFile("undo.scm"));
  PlaceUnit();
  for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Y}) {
    Save();
    Press(*window, key, Qt::ControlModifier);
    EXPECT_TRUE(HasUnsavedChanges());
  }
}

TEST_F(Files, FiveMapsAreOpenAtMostAndABadFileTakesNoSlot) {
  Put("bad.SCX", "no archive");
  EXPECT_EQ(OpenFile(sandbox / "bad.SCX"), NoMap);
  EXPECT_THAT(messages.Take(), Contains(IsMessage(ErrorTitle, "Error opening")));
  EXPECT_EQ(CreateMap(0, 64), NoMap);
  EXPECT_THAT(messages.Take(), Contains(IsMessage("Quorvane Debug", "Failed to create")));

  for (MapHandle hMap = 0; hMap < 5; ++hMap) EXPECT_EQ(CreateMap(), hMap);
  for (const char* entry : {"mnuF_0", "mnuF_1", "mnuF_10"}) {
    ChooseMenu(*window, entry);
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "Too many maps open.")));
  }
  ChooseMenu(*window, "mnuW_2");
  CloseMap();
  EXPECT_EQ(window->CurrentMap(), 0);
  EXPECT_FALSE(Find<QAction>(*window, "mnuW_2").isVisible());
  EXPECT_EQ(CreateMap(), 2);
}

// The dialog stays for the next request, which must find it as a new one.
TEST_F(Files, EachOpenDialogStartsAfreshAndLeavesNothingShown) {
  const auto othersShown = [this] {
    QStringList shown;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
      if (other != window.get() && other->isVisible()) shown << other->metaObject()->className();
    }
    return shown;
  };
  for (const char* name : {"first.scm", "second.scm"}) {
    const Path file = MakeFile(name);
    WhileModal(
        "cdlMain", [this] { Press(*window, Qt::Key_O, Qt::ControlModifier); },
        [&](QWidget& dialog) {
          auto& typed = *dialog.findChild<QLineEdit*>("fileNameEdit");
          EXPECT_EQ(typed.text(), "");
          EXPECT_TRUE(dialog.findChild<QAbstractItemView*>("listView")
                          ->selectionModel()
                          ->selectedIndexes()
                          .isEmpty());
          // Key by key, which brings up the list of completions.
          Type(dialog, ToText(file));
          Press(dialog, Qt::Key_Return);
        });
    EXPECT_EQ(window->windowTitle(), QString("Quorvane - [") + name + ']');
    EXPECT_THAT(othersShown(), IsEmpty());
  }
}

// A backup after a crash may hold the only copy of the work that was lost: an unchanged map leaves
// it alone, and a map is backed up once for each change that is in no file.
TEST_F(Files, OnlyChangesThatNoFileHoldsAreBackedUp) {
  const Path file = MakeFile("map.scm");
  const std::string lostWork = "the work of a run that crashed";
  Put("map.bak.scm", lostWork);
  Put("Untitled.bak.scm", lostWork);
  OpenFile(file);
  CreateMap();
  TenSecondsPass();
  TenSecondsPass();
  // The new map's players have no start locations, which only a backup would ask about.
  EXPECT_THAT(messages.Take(), IsEmpty());
  EXPECT_EQ(Contents("map.bak.scm"), lostWork);
  EXPECT_EQ(Contents("Untitled.bak.scm"), lostWork);

  ChooseMenu(*window, "mnuW_0");
  PlaceUnit();
  TenSecondsPass();
  EXPECT_EQ(UnitsIn("map.bak.scm"), 1u);
  EXPECT_EQ(Contents("Untitled.bak.scm"), lostWork);

  // Neither what a backup holds already nor what a save wrote is backed up again.
  const auto backedUp = FileStamp::Of("map.bak.scm");
  TenSecondsPass();
  Save();
  TenSecondsPass();
  PlaceUnit();
  Save();
  TenSecondsPass();
  EXPECT_EQ(FileStamp::Of("map.bak.scm"), backedUp);
  EXPECT_EQ(UnitsIn(file), 2u);

  // An undo after a save is a change that no file holds.
  Press(*window, Qt::Key_Z, Qt::ControlModifier);
  TenSecondsPass();
  EXPECT_EQ(UnitsIn("map.bak.scm"), 1u);
  EXPECT_THAT(messages.Take(), IsEmpty());
}

// A look at a window marks the map changed, as does a change that is undone: the backup stays as
// long as it would hold only what the map's file, or the backup itself, holds.
TEST_F(Files, WhatAFileHoldsAlreadyIsNotBackedUpAgain) {
  const Path file = MakeFile("map.scm");
  const std::string lostWork = "the work of a run that crashed";
  Put("map.bak.scm", lostWork);
  Put("Untitled.bak.scm", lostWork);
  const auto lookAtPlayers = [this] {
    WhileModal(
        "frmPlayerSettings", [this] { ChooseMenu(*window, "mnuS_0"); },
        [](QWidget& players) { Click(players, "cmdCancel"); });
  };
  for (const bool untitled : {false, true}) {
    untitled ? CreateMap() : OpenFile(file);
    for (int time = 0; time < 2; ++time) {
      lookAtPlayers();
      EXPECT_TRUE(HasUnsavedChanges());
      TenSecondsPass();
      PlaceUnit();
      Press(*window, Qt::Key_Z, Qt::ControlModifier);
      TenSecondsPass();
    }
    EXPECT_EQ(Contents(untitled ? "Untitled.bak.scm" : "map.bak.scm"), lostWork) << untitled;
  }
  EXPECT_THAT(messages.Take(), IsEmpty());

  // Once the backup holds a change, a look leaves that backup as it is.
  PlaceUnit();
  TenSecondsPass();
  const auto backedUp = FileStamp::Of("Untitled.bak.scm");
  lookAtPlayers();
  TenSecondsPass();
  EXPECT_EQ(FileStamp::Of("Untitled.bak.scm"), backedUp);
  EXPECT_EQ(UnitsIn("Untitled.bak.scm"), 1u);

  // Nor is the map's file read again until it changes: another program's save is what it holds.
  ChooseMenu(*window, "mnuW_0");
  PlaceUnit();
  TenSecondsPass();
  EXPECT_EQ(UnitsIn("map.bak.scm"), 1u);
  fs::copy_file("map.bak.scm", file, fs::copy_options::overwrite_existing);
  Put("map.bak.scm", lostWork);
  lookAtPlayers();
  TenSecondsPass();
  EXPECT_EQ(Contents("map.bak.scm"), lostWork);
}

// Each unsaved map has its own backup, the first one under the usual name, and keeps it while it
// is open; a name that a closed map gave up is taken again.
TEST_F(Files, EachMapWithoutANameHasABackupOfItsOwn) {
  const int widths[] = {96, 160, 64};
  for (const int width : widths) {
    CreateMap(width, 64);
    PlaceUnit();
  }
  ChooseMenu(*window, "mnuW_0");
  CloseMap();
  messages.WillAnswer({Answer::No});
  TenSecondsPass();
  EXPECT_THAT(Listing("."), ElementsAre("Untitled 2.bak.scm", "Untitled 3.bak.scm"));
  CreateMap(128, 64);
  PlaceUnit();
  TenSecondsPass();
  for (const auto& [name, width] :
       {std::pair("Untitled.bak.scm", 128), std::pair("Untitled 2.bak.scm", 160),
        std::pair("Untitled 3.bak.scm", 64)}) {
    const MapHandle hMap = OpenMap(name);
    std::int32_t across = 0;
    std::int32_t down = 0;
    GetDimensions(hMap, &across, &down);
    EXPECT_EQ(across, width) << name;
    EXPECT_EQ(UnitsOf(hMap).size(), 1u) << name;
    MapClose(hMap);
  }

  // A map that takes a name gives its number up.
  messages.WillAnswer({Answer::No});
  SaveAs([this] { Save(); }, sandbox / "named");
  CreateMap(192, 64);
  PlaceUnit();
  TenSecondsPass();
  std::int32_t across = 0;
  std::int32_t down = 0;
  const MapHandle hMap = OpenMap("Untitled.bak.scm");
  GetDimensions(hMap, &across, &down);
  MapClose(hMap);
  EXPECT_EQ(across, 192);
}

// Others may not read a backup of a map that they may not read, not even while it is written.
TEST_F(Files, ABackupTakesItsMapsOwnerAndPermissions) {
  const auto statusOf = [](const Path& file) {
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
    return status;
  };
  // Its players have no start locations, which the backup asks about while its draft is there.
  const Path file = sandbox / "map.scm";
  EXPECT_EQ(MapSave(NewMap(), file.c_str(), FormatHybrid), 1);
  const Path backup = sandbox / "map.bak.scm";
  fs::permissions(sandbox.Work(), fs::perms(0755));
  const uid_t owner = WhyNotOtherUsers().empty() ? OtherUser : geteuid();
  ASSERT_EQ(chown(file.c_str(), owner, owner), 0);
  ASSERT_EQ(chmod(file.c_str(), 06600), 0);
  OpenFile(file);
  for (const bool olderBackup : {false, true}) {
    if (olderBackup) {
      ASSERT_EQ(chmod(backup.c_str(), 0644), 0);
    }
    std::vector<std::string> readable;
    const MessagePresenter whileWritten([&](const Message&) {
      for (const auto& entry : fs::directory_iterator(sandbox.Work())) {
        if (entry.path() != backup && (statusOf(entry.path()).st_mode & 077) != 0) {
          readable.push_back(entry.path().filename());
        }
      }
      return Answer::No;
    });
    PlaceUnit();
    TenSecondsPass();
    EXPECT_THAT(readable, IsEmpty()) << olderBackup;
    const struct stat made = statusOf(backup);
    EXPECT_EQ(made.st_mode & 07777, 0600u) << olderBackup;
    EXPECT_EQ(made.st_uid, owner) << olderBackup;
  }
  EXPECT_EQ(UnitsIn(backup), 2u);
}

// In a folder that everyone may write to, the backup of another user's map is not given to them:
// there it would be theirs to do with as they like, and the user's changes with it.
TEST_F(Files, TheBackupOfAnotherUsersMapInAFolderOpenToAllStaysTheUsers) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  const Path shared = sandbox.Root() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all);
  const Path map = shared / "map.scm";
  fs::rename(MakeFile("map.scm"), map);
  ASSERT_EQ(chown(map.c_str(), OtherUser, OtherUser), 0);
  ASSERT_EQ(chmod(map.c_str(), 0640), 0);
  OpenFile(map);
  for (int time = 0; time < 2; ++time) {
    PlaceUnit();
    TenSecondsPass();
    messages.Take();
    struct stat backup {};
    ASSERT_EQ(lstat((shared / "map.bak.scm").c_str(), &backup), 0) << time;
    EXPECT_EQ(backup.st_uid, geteuid()) << time;
    EXPECT_EQ(backup.st_mode & 07777, 0640u) << time;
  }
}

TEST_F(Files, BackupsAskEachQuestionOnceAndAYesIsAChange) {
  OpenFile(MakeFile("named.scx"));
  PlaceUnit();
  CreateMap();
  PlaceUnit(MineralField);
  messages.WillAnswer({Answer::No, Answer::Yes});
  TenSecondsPass();
  const auto defaultsToNo = Field(&Message::Default, Answer::No);
  EXPECT_THAT(messages.Take(), ElementsAre(defaultsToNo, defaultsToNo));
  EXPECT_THAT(Listing("."), ElementsAre("Untitled.bak.scm", "named.bak.scx", "named.scx"));
  EXPECT_TRUE(HasUnsavedChanges());
  // The backup holds the repair that the Yes made while it was written.
  const auto repaired = FileStamp::Of("Untitled.bak.scm");
  TenSecondsPass();
  EXPECT_EQ(FileStamp::Of("Untitled.bak.scm"), repaired);

  PlaceUnit(MineralField);
  TenSecondsPass();
  EXPECT_THAT(messages.Take(), IsEmpty());
  EXPECT_EQ(UnitsIn("Untitled.bak.scm"), 2u);
}

TEST_F(Files, AFailingBackupIsReportedOnceUntilOneSucceeds) {
  OpenFile(MakeFile("map.scm"));
  for (int round = 0; round < 2; ++round) {
    PlaceUnit();
    {
      const FileSizeLimit fullDisk(100);
      TenSecondsPass();
      TenSecondsPass();
    }
    TenSecondsPass();
    EXPECT_THAT(messages.Take(), SizeIs(1));
    EXPECT_EQ(UnitsIn("map.bak.scm"), round + 1u);
  }
}

TEST_F(Files, ABackupWaitsForTheMouseAndForASave) {
  const MapHandle hMap = OpenFile(MakeFile("map.scm"));
  PlaceUnit();
  MouseDown(View(), {10, 10});
  TenSecondsPass();
  MouseUp(View(), {10, 10});

  UnitAdd(hMap, MineralField, 0, 100, 100);
  int questions = 0;
  {
    const MessagePresenter slowUser([&](const Message&) {
      ++questions;
      TenSecondsPass();
      return Answer::No;
    });
    Save();
  }
  EXPECT_EQ(questions, 1);
  EXPECT_THAT(Listing("."), ElementsAre("map.scm"));
}

TEST_F(Files, ExitPromptsForEachChangedMapAndCanBeCancelled) {
  const Path first = MakeFile("first.scm");
  OpenFile(first);
  PlaceUnit();
  CreateMap();
  CreateMap();
  PlaceUnit();
  SoundCacheFolder().Create();
  Put(SoundCacheFolder().FileOf("cached.wav"), "");

  messages.WillAnswer({Answer::Yes, Answer::Cancel});
  ChooseMenu(*window, "mnuF_12");
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(PromptTitle, "first.scm"),
                                           IsMessage(PromptTitle, "Untitled.scm")));
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(Find<QTimer>(*window, "timBackup").isActive());
  EXPECT_EQ(UnitsIn(first), 1u);

  ChooseMenu(*window, "mnuF_12");
  EXPECT_THAT(messages.Take(), SizeIs(1));
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(fs::exists(sandbox.Data() / "2"));
  EXPECT_THAT(Listing(sandbox.Data() / "sounds"), IsEmpty());
}

}  // namespace
}  // namespace quorvane
