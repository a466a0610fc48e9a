// The other members of an archive, and archives that are damaged.
#include <StormLib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "archive/unpacking.h"
#include "scenario_test.h"
#include "support/decoder_runs.h"
#include "support/other_users.h"

namespace quorvane {
namespace {

class Members : public ScenarioTest {
 protected:
  Members() {
    MakeArchive(Map, {{ScenarioMember, Section("DIM ", Words({2, 2}))}, {"a.wav", Sound}});
  }

  static int AddFile(const std::string& member, const std::string& contents) {
    Put("file", contents);
    return MapAddFile(Map, "file", member.c_str());
  }

  static std::string Extracted(const std::string& member) {
    return MapExtractFile(Map, member.c_str(), "out") ? Contents("out") : "(failed)";
  }

  std::string List() {
    EXPECT_EQ(MapGetListFile(Map), 1);
    return Contents(sandbox.Data() / ListFileMember);
  }

  // An archive as other programs write them: one member, packed as asked, and no list.
  static void MakeForeign(const char* member, const std::string& contents, DWORD flags,
                          DWORD methods, DWORD entries = 2) {
    std::filesystem::remove(Map);
    SFILE_CREATE_MPQ settings{
        .cbSize = sizeof(settings), .dwSectorSize = 4096, .dwMaxFileCount = entries};
    HANDLE archive = nullptr;
    HANDLE file = nullptr;
    ASSERT_TRUE(SFileCreateArchive2(Map, &settings, &archive));
    EXPECT_TRUE(SFileCreateFile(archive, member, 0, contents.size(), 0, flags, &file) &&
                SFileWriteFile(file, contents.data(), contents.size(), methods) &&
                SFileFinishFile(file));
    EXPECT_TRUE(SFileCloseArchive(archive));
  }

  static void ForgeHashEntry(int slot, const TMPQHash& entry) {
    HANDLE handle = nullptr;
    ASSERT_TRUE(SFileOpenArchive(Map, 0, 0, &handle));
    auto* archive = static_cast<TMPQArchive*>(handle);
    archive->pHashTable[slot] = entry;
    archive->dwFlags |= MPQ_FLAG_CHANGED;
    EXPECT_TRUE(SFileCloseArchive(handle));
  }

  static void Patch(std::size_t offset, const std::string& bytes) {
    Put(Map, Contents(Map).replace(offset, bytes.size(), bytes));
  }

  static constexpr char Map[] = "map.scm";
  // The first sector packs well, the second not at all, and the third is short.
  const std::string Sound =
      Noise(300) + std::string(3796, 's') + Noise(4096) + Noise(40) + std::string(463, 't');
};

TEST_F(Members, AreAddedReplacedRenamedAndDeleted) {
  for (const std::size_t size : {0, 1, 3, 4096, 70001}) {
    EXPECT_EQ(AddFile("sound\\new.wav", Noise(size)), 1);
    EXPECT_EQ(MapRenameFile(Map, "SOUND\\NEW.WAV", "renamed.wav"), 1);
    EXPECT_EQ(Extracted("renamed.wav"), Noise(size));
    EXPECT_EQ(MapDeleteFile(Map, "renamed.wav"), 1);
  }
  EXPECT_EQ(AddFile("a.wav", "replaced"), 1);
  EXPECT_EQ(Extracted("a.wav"), "replaced");
  EXPECT_EQ(List(), "a.wav\r\nstaredit\\scenario.chk\r\n");
  EXPECT_THAT(messages.Take(), IsEmpty());
}

// One open of an archive serves the calls that follow it, but only while the file is unchanged.
TEST_F(Members, AreReadAfreshWhenTheArchiveIsRewrittenBetweenCalls) {
  const std::string sound = Contents(Map);
  std::string other = Sound;
  std::ranges::reverse(other);
  MakeArchive("other.scm", {{ScenarioMember, Section("DIM ", Words({2, 2}))}, {"a.wav", other}});

  EXPECT_EQ(Extracted("a.wav"), Sound);
  // In place, as by a program that writes over a file.
  Put(Map, Contents("other.scm"));
  EXPECT_EQ(Extracted("a.wav"), other);
  EXPECT_THAT(List(), testing::HasSubstr("a.wav"));
  Put(Map, sound);
  EXPECT_EQ(Extracted("a.wav"), Sound);
  // Replaced by another file.
  std::filesystem::rename("other.scm", Map);
  EXPECT_EQ(Extracted("a.wav"), other);
  EXPECT_THAT(messages.Take(), IsEmpty());
}

// As by a copy that keeps the times of what it copies: only the time of the change to the node
// tells. The open archive would read the new bytes, but find its members by the tables that it read
// before.
TEST_F(Members, AreFoundAfreshInAnArchiveRewrittenInPlaceToTheSameSizeAndTimes) {
  MakeArchive("renamed.scm", {{ScenarioMember, Section("DIM ", Words({2, 2}))}, {"b.wav", Sound}});
  const std::string archives[] = {Contents(Map), Contents("renamed.scm")};
  ASSERT_EQ(archives[0].size(), archives[1].size());
  const char* const names[] = {"a.wav", "b.wav"};

  EXPECT_EQ(Extracted("a.wav"), Sound);
  for (int step = 1; step <= 3; ++step) {
    const auto written = std::filesystem::last_write_time(Map);
    Put(Map, archives[step % 2]);
    std::filesystem::last_write_time(Map, written);
    EXPECT_EQ(Extracted(names[step % 2]), Sound) << step;
    EXPECT_THAT(List(), testing::HasSubstr(names[step % 2])) << step;
  }
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(Members, AreListedInAnArchiveThatHadNoList) {
  // Where only one entry is left, the new member gets it.
  for (const auto& [entries, list] : {std::pair(4, "new.wav\r\n"), std::pair(2, "")}) {
    MakeForeign("old.wav", Sound, MPQ_FILE_IMPLODE | MPQ_FILE_ENCRYPTED, 0, entries);
    EXPECT_EQ(AddFile("new.wav", "new"), 1);
    EXPECT_EQ(List(), list);
    EXPECT_EQ(Extracted("old.wav"), Sound);
  }
}

TEST_F(Members, ThatAreEmptyOutliveTheOnesBeforeThem) {
  ASSERT_EQ(AddFile("big.wav", Noise(5000)) + AddFile("empty", ""), 2);
  EXPECT_EQ(AddFile("big.wav", "small"), 1);
  EXPECT_EQ(Extracted("empty"), "");
  EXPECT_EQ(MapDeleteFile(Map, "big.wav"), 1);
  EXPECT_EQ(Extracted("empty"), "");
}

TEST_F(Members, KeepOddNamesWhileTheTableGrows) {
  std::vector<std::string> names = {
      " blank.wav", "\x03tint.wav",     "a~Pb.wav", "a;b.wav", "a/b.wav",
      "a\\b.wav",   "\xC7\xD1\xFF.wav", "*?.wav",   "end ",    std::string(250, 'n')};
  for (int i = 0; i < 60; ++i) names.push_back("sound " + std::to_string(i));
  for (const std::string& name : names) ASSERT_EQ(AddFile(name, name), 1) << name;

  const std::string list = "\r\n" + List();
  for (const std::string& name : names) {
    EXPECT_THAT(list, testing::HasSubstr("\r\n" + name + "\r\n"));
    EXPECT_EQ(Extracted(name), name);
  }
  EXPECT_EQ(Extracted("a.wav"), Sound);
}

TEST_F(Members, ReportEachFailureAndChangeNothing) {
  const std::string before = Contents(Map);
  Put("out", "kept");
  const auto expect = [&](int result, const std::string& title, const std::string& text) {
    EXPECT_EQ(result, 0) << title;
    EXPECT_THAT(messages.Take(), ElementsAre(testing::AllOf(IsMessage(title, ""),
                                                            testing::Field(&Message::Text, text))));
  };
  expect(MapGetListFile("none"), "MapGetListFile Error", "Failed to open archive \r\nnone");
  expect(MapAddFile("none", "out", "x"), "MapAddFile - Open Archive Failed", "none");
  expect(MapAddFile("out", Map, "x"), "MapAddFile - Open Archive Failed", "out");
  expect(MapAddFile(Map, "none", "x"), "MapAddFile - Add File Failed", "none");
  expect(MapAddFile(Map, "out", ListFileMember), "MapAddFile - Add File Failed", "out");
  expect(MapExtractFile("none", "x", "out"), "MapExtractFile - Failed to open archive", "none");
  expect(MapExtractFile(Map, "x", "out"), "MapExtractFile - Failed to extract file", "x");
  expect(MapDeleteFile("none", "x"), "Failed to open archive", "none");
  expect(MapDeleteFile(Map, "x"), "Failed to delete file", "x");
  expect(MapRenameFile("none", "x", "y"), "MapRenameFile Error", "Failed to open archive \r\nnone");
  expect(MapRenameFile(Map, "a.wav", ScenarioMember), "MapRenameFile Error",
         "Failed to rename file \r\na.wav");
  {
    const FileSizeLimit limit(5000);
    expect(MapExtractFile(Map, "a.wav", "out"), "MapExtractFile - Failed to extract file", "a.wav");
  }
  EXPECT_EQ(Contents(Map), before);
  EXPECT_EQ(Contents("out"), "kept");
  EXPECT_THAT(Listing("."), ElementsAre(Map, "out"));
}

TEST_F(Members, LeaveTheArchiveWhereverTheDiskFills) {
  const std::string before = Contents(Map);
  ASSERT_EQ(AddFile("b.wav", Noise(500)), 1);
  const std::size_t needed = Contents(Map).size();
  Put(Map, before);
  for (std::size_t room = before.size() - 20; room < needed; room += 7) {
    {
      const FileSizeLimit limit(room);
      EXPECT_EQ(MapAddFile(Map, "file", "b.wav"), 0) << room;
    }
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage("MapAddFile - Add File Failed", "file")));
    ASSERT_EQ(Contents(Map), before);
  }
  EXPECT_THAT(Listing("."), ElementsAre("file", Map));
}

TEST_F(Members, AreFoundByTheScenariosStringsWhenThereIsNoList) {
  EXPECT_THAT(List(), testing::HasSubstr("a.wav"));
  const char* texts[] = {"hidden.wav", "HIDDEN.WAV", "absent.wav", "STAREDIT\\scenario.chk",
                         "File00000000.xxx"};
  for (int i = 0; i < std::ssize(texts); ++i) StringSetString(hMap, 10 + i, texts[i]);
  MapSave(hMap, Map, FormatHybrid);
  MakeForeign(ScenarioMember, MemberOf(Map, ScenarioMember), 0, 0);
  EXPECT_EQ(List(), "staredit\\scenario.chk\r\n");

  EXPECT_EQ(AddFile("hidden.wav", Sound), 1);
  EXPECT_FALSE(Archive::OpenToRead(Map).value().Has(ListFileMember));
  EXPECT_EQ(List(), "hidden.wav\r\nstaredit\\scenario.chk\r\n");

  MakeForeign("a.wav", Sound, 0, 0);
  EXPECT_EQ(List(), "");
  EXPECT_EQ(AddFile("a.wav", "replaced"), 1);
}

TEST_F(Members, ThatShareANameDoNotCrashAChange) {
  // Two entries for "(listfile)", of which the later one is the real list.
  ForgeHashEntry(10, {.dwName1 = 0xFD657910, .dwName2 = 0x4E9B98A7, .dwBlockIndex = 2});
  ForgeHashEntry(9, {.dwName1 = 0xFD657910, .dwName2 = 0x4E9B98A7, .dwBlockIndex = 0});
  const std::string before = Contents(Map);
  EXPECT_EQ(AddFile("b.wav", ""), 0);
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage("MapAddFile - Add File Failed", "file")));
  EXPECT_EQ(Contents(Map), before);
}

TEST_F(Members, AreReadHoweverTheyArePackedAndSurviveDamage) {
  constexpr DWORD secret = MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY;
  const std::pair<DWORD, DWORD> packings[] = {
      {0, 0},
      {secret, 0},
      {MPQ_FILE_IMPLODE, 0},
      {MPQ_FILE_COMPRESS | MPQ_FILE_SECTOR_CRC | secret, MPQ_COMPRESSION_PKWARE},
      {MPQ_FILE_COMPRESS | MPQ_FILE_SINGLE_UNIT | secret, MPQ_COMPRESSION_ZLIB},
      {MPQ_FILE_COMPRESS, MPQ_COMPRESSION_BZIP2},
      {MPQ_FILE_COMPRESS, MPQ_COMPRESSION_HUFFMANN},
  };
  constexpr std::size_t sectorTable = 32;
  constexpr std::size_t firstSector = sectorTable + 16;
  for (const auto& [flags, methods] : packings) {
    MakeForeign("a.wav", Sound, flags, methods);
    EXPECT_EQ(Extracted("a.wav"), Sound) << flags << ' ' << methods;

    // Each of these crashes or stalls StormLib's own reader for some packing.
    const std::string sound = Contents(Map);
    const std::pair<std::size_t, std::string> damages[] = {{sectorTable, Raw(27)},
                                                           {sectorTable + 4, Raw(100)},
                                                           {firstSector, "\x12"},
                                                           {firstSector + 2, Noise(300)}};
    for (const auto& [offset, bytes] : damages) {
      Put(Map, sound);
      Patch(offset, bytes);
      const std::string damaged = Extracted("a.wav");
      EXPECT_TRUE(damaged == "(failed)" || damaged.size() == Sound.size());
    }
  }
}

TEST_F(Members, OfAProtectedArchiveAreRead) {
  const std::string sound = Contents(Map);
  const std::pair<std::size_t, std::string> disguises[] = {
      {4, Raw(0x12345678)},   // Header size
      {8, Raw(0)},            // Archive size
      {12, Words({3})},       // Format
      {14, Words({0xAB03})},  // Sector size
      {24, Raw(0x10000010)},  // Hash entries
      {28, Raw(5000)},        // Block entries
  };
  for (const auto& [offset, bytes] : disguises) {
    Put(Map, std::string(1024, 'x') + sound);
    Patch(1024 + offset, bytes);
    EXPECT_NE(OpenMap(Map), NoMap) << offset;
    EXPECT_EQ(Extracted("a.wav"), Sound) << offset;
  }
}

TEST_F(Members, OfAnArchiveWithAWildHeaderAreRefused) {
  const std::string sound = Contents(Map);
  const std::pair<std::size_t, std::string> damages[] = {{14, Words({23})},
                                                         {14, Words({0xFFFF})},
                                                         {16, Raw(INT32_MAX)},
                                                         {24, Raw(0x08000000)},
                                                         {28, Raw(-1)}};
  for (const auto& [offset, bytes] : damages) {
    Put(Map, sound);
    Patch(offset, bytes);
    EXPECT_EQ(OpenMap(Map), NoMap) << offset;
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage("MapOpen - Could not open file", Map)));
    EXPECT_EQ(MapGetListFile(Map) + AddFile("b.wav", "") + MapDeleteFile(Map, "a.wav"), 0);
    messages.Take();
  }
}

TEST_F(Members, OfASignedArchiveAreReadButNotChanged) {
  // StormLib cannot sign, but a member can be given the name "(signature)" behind its back.
  constexpr DWORD lastMember = 3;
  ASSERT_EQ(AddFile("b.wav", std::string(72, '\0')), 1);
  ForgeHashEntry(1, {.dwName1 = 0xD895D551, .dwName2 = 0x63278D4B, .dwBlockIndex = lastMember});
  EXPECT_TRUE(Archive::OpenToRead(Map).value().Has(SIGNATURE_NAME));
  EXPECT_EQ(AddFile("c.wav", ""), 0);
  // A signature without a block would end the process.
  Patch(28, Raw(lastMember));
  EXPECT_EQ(OpenMap(Map), NoMap);
}

// The list is the data folder's own file: what stands at its name is replaced, never opened.
TEST_F(Members, AreListedOverWhateverStandsAtTheListsName) {
  namespace fs = std::filesystem;
  const Path list = sandbox.Data() / ListFileMember;
  const Path precious = sandbox.Root() / "precious";
  Put(precious, "another user's");
  chmod(precious.c_str(), 0600);
  [[maybe_unused]] const int owned = chown(precious.c_str(), OtherUser, OtherUser);
  List();
  const std::vector<std::string> dataFolder = Listing(sandbox.Data());
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a link to another user's file", [&] { fs::create_symlink(precious, list); }},
      {"a link that leads nowhere", [&] { fs::create_symlink(sandbox.Root() / "nowhere", list); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(list.c_str(), 0600), 0); }},
      {"a list cut short", [&] { Put(list, "a.w"); }},
  };
  for (const auto& [what, plant] : cases) {
    fs::remove(list);
    plant();
    for (int time = 0; time < 2; ++time) {
      const Deadline deadline(20);  // A pipe would wait for a reader for ever.
      EXPECT_EQ(List(), "a.wav\r\nstaredit\\scenario.chk\r\n") << what;
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(list))) << what;
    }
    EXPECT_THAT(messages.Take(), IsEmpty()) << what;
    EXPECT_EQ(Contents(precious), "another user's") << what;
    EXPECT_FALSE(fs::exists(sandbox.Root() / "nowhere")) << what;
    EXPECT_EQ(Listing(sandbox.Data()), dataFolder) << what;
  }

  // A folder cannot be replaced, so the list is not written, and the folder stays as it was.
  fs::remove(list);
  fs::create_directory(list);
  Put(list / "kept", "");
  EXPECT_EQ(MapGetListFile(Map), 0);
  EXPECT_THAT(messages.Take(),
              ElementsAre(IsMessage(
                  ErrorTitle, "Could not write " + list.native() + "\r\nA folder has that name.")));
  EXPECT_THAT(Listing(list), ElementsAre("kept"));
}

// The list and the scratch copy of a saved scenario belong in the data folder, and nowhere else.
TEST_F(Members, WithoutADataFolderNothingIsWrittenInTheCurrentOne) {
  SetRegistry(EditorKey, "PathData", "");
  EXPECT_EQ(MapGetListFile(Map), 0);
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "no data folder")));
  EXPECT_EQ(MapSave(hMap, "saved.scm", FormatHybrid), 1);
  EXPECT_NE(OpenMap("saved.scm"), NoMap);
  EXPECT_THAT(Listing("."), ElementsAre(Map, "saved.scm"));
}

}  // namespace
}  // namespace quorvane

namespace quorvane {
namespace {

// A child of `parent` that runs this program, or -1.
pid_t ChildNamed(pid_t parent, std::string_view program) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    // "pid (name) state ppid ...", where the name may hold blanks and parentheses.
    std::string status;
    std::getline(std::ifstream(entry.path() / "stat"), status);
    const std::size_t nameEnd = status.rfind(") ");
    if (nameEnd == std::string::npos) continue;
    const std::size_t nameStart = status.find(" (") + 2;
    int ppid = 0;
    std::istringstream(status.substr(nameEnd + 4)) >> ppid;
    if (ppid == parent && status.substr(nameStart, nameEnd - nameStart) == program) {
      return std::stoi(status);
    }
  }
  return -1;
}

class SoundMembers : public Members {
 protected:
  SoundMembers() { WatchDecoder(sandbox.Root() / "decoder"); }

  // What StormLib reads, which unpacks through a decoder of its own.
  static std::string ReadByStormLib(const char* member) {
    HANDLE archive = nullptr;
    HANDLE file = nullptr;
    std::string contents;
    if (SFileOpenArchive(Map, 0, MPQ_OPEN_READ_ONLY, &archive) &&
        SFileOpenFileEx(archive, member, SFILE_OPEN_FROM_MPQ, &file)) {
      contents.resize(SFileGetFileSize(file, nullptr));
      DWORD read = 0;
      SFileReadFile(file, contents.data(), contents.size(), &read, nullptr);
      SFileCloseFile(file);
    }
    SFileCloseArchive(archive);
    return contents;
  }

  // 16-bit stereo samples of a tone, as the game's sounds hold, which every packing makes smaller.
  static std::string Tone() {
    std::string samples;
    for (int i = 0; i < WaveSectors * 4096 / 2; ++i) {
      samples += Raw(static_cast<std::int16_t>(i % 64 * 256 - 8192 + i % 7));
    }
    return samples;
  }

  // As the game's tools pack a sound.
  void MakeGameSound() const {
    MakeForeign("a.wav", Wave, MPQ_FILE_COMPRESS,
                MPQ_COMPRESSION_ADPCM_STEREO | MPQ_COMPRESSION_HUFFMANN);
  }

  static constexpr int WaveSectors = 6;
  const std::string Wave = Tone();
};

// The Huffman decoder runs in the unpacking program, which answers the member: nothing is unpacked
// twice, and nothing of it here.
TEST_F(SoundMembers, AreUnpackedOnceApartWhereTheDecoderCouldCrash) {
  struct Packing {
    DWORD Methods;
    bool Apart;
  };
  const Packing packings[] = {{MPQ_COMPRESSION_ADPCM_STEREO | MPQ_COMPRESSION_HUFFMANN, true},
                              {MPQ_COMPRESSION_ADPCM_MONO | MPQ_COMPRESSION_HUFFMANN, true},
                              {MPQ_COMPRESSION_HUFFMANN, true},
                              {MPQ_COMPRESSION_ZLIB, false}};
  for (const auto& [methods, apart] : packings) {
    MakeForeign("a.wav", Wave, MPQ_FILE_COMPRESS, methods);
    const std::string expected = ReadByStormLib("a.wav");
    ASSERT_EQ(expected.size(), Wave.size());
    for (int time = 0; time < 2; ++time) {
      const DecoderRuns before = DecoderRunsSoFar();
      EXPECT_EQ(Extracted("a.wav"), expected) << methods;
      EXPECT_EQ(DecoderRunsSoFar().Apart - before.Apart, apart ? WaveSectors : 0) << methods;
      EXPECT_EQ(DecoderRunsSoFar().Here - before.Here, apart ? 0 : WaveSectors) << methods;
    }
  }
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(SoundMembers, ThatCrashTheDecoderApartAreRefusedAndNeverUnpackedHere) {
  MakeGameSound();
  const std::string expected = ReadByStormLib("a.wav");
  const int runsHere = DecoderRunsSoFar().Here;
  {
    const CrashingDecoderApart crashing;
    for (int time = 0; time < 2; ++time) {
      EXPECT_EQ(MapExtractFile(Map, "a.wav", "out"), 0);
      EXPECT_FALSE(std::filesystem::exists("out"));
      EXPECT_THAT(messages.Take(),
                  ElementsAre(IsMessage("MapExtractFile - Failed to extract file", "a.wav")));
    }
    EXPECT_EQ(DecoderRunsSoFar().Here, runsHere);
  }
  // The program that crashed is replaced by a new one.
  EXPECT_EQ(Extracted("a.wav"), expected);
  EXPECT_THAT(messages.Take(), IsEmpty());
}

// As under a limit on processes, which root is not held to.
TEST_F(SoundMembers, AreUnpackedHereWhereNoProgramCanBeStarted) {
  MakeGameSound();
  const std::string expected = ReadByStormLib("a.wav");
  const uid_t user = geteuid() == 0 ? OtherUser : geteuid();
  // Another user's process may read the map, and write only into a folder of that user's own.
  const Path folder = sandbox.Root() / "limited";
  std::filesystem::create_directory(folder);
  [[maybe_unused]] const int owned = chown(folder.c_str(), user, user);
  chmod(sandbox.Root().c_str(), 0755);
  const auto readUnderLimit = [&] {
    const int before = DecoderRunsSoFar().Here;
    const rlimit none{.rlim_cur = 0, .rlim_max = 0};
    if (setrlimit(RLIMIT_NPROC, &none) != 0) return false;
    const Path out = folder / "out";
    for (int time = 0; time < 2; ++time) {
      if (!MapExtractFile((sandbox / Map).c_str(), "a.wav", out.c_str()) ||
          Contents(out) != expected) {
        return false;
      }
    }
    return DecoderRunsSoFar().Here - before == 2 * WaveSectors;
  };
  EXPECT_TRUE(RunAs(user, readUnderLimit));
}

// Whatever ends the engine's process, the program that it started goes too: it is told when its
// input ends, and when its starter ends while another process still holds that input open.
TEST_F(SoundMembers, TheUnpackingProgramEndsWithTheProcessThatStartedIt) {
  MakeGameSound();
  // Orphans come to this process, which can then wait for them to end.
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  for (const bool inputHeldOpen : {false, true}) {
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t engine = fork();
    if (engine == 0) {
      // Should the test fail before it kills this process.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      close(release[1]);
      const bool extracted = Extracted("a.wav").size() == Wave.size();
      // A copy of the process holds the input too, until the test lets it go.
      if (inputHeldOpen && fork() == 0) {
        char byte = 0;
        [[maybe_unused]] const ssize_t ended = read(release[0], &byte, 1);
        _exit(EXIT_SUCCESS);
      }
      [[maybe_unused]] const ssize_t told = write(ready[1], &extracted, 1);
      pause();
    }
    close(ready[1]);
    close(release[0]);
    bool extracted = false;
    ASSERT_EQ(read(ready[0], &extracted, 1), 1);
    ASSERT_TRUE(extracted);
    const pid_t program = ChildNamed(engine, UnpackingProgramName);
    ASSERT_GT(program, 0) << inputHeldOpen;
    kill(engine, SIGKILL);
    {
      const Deadline deadline(20);
      EXPECT_EQ(waitpid(engine, nullptr, 0), engine);
      EXPECT_EQ(waitpid(program, nullptr, 0), program) << inputHeldOpen;
    }
    close(release[1]);
    close(ready[0]);
    while (waitpid(-1, nullptr, WNOHANG) > 0) continue;
  }
}

}  // namespace
}  // namespace quorvane
