/*
 * Drives the file import window against a map's member folder, its string table and a choice of
 * sound outputs, and checks that lists, files, strings and messages agree. A test prepares members
 * and strings, works in the window inside Manage, and looks at the results there or after the
 * window has closed. The derived fixtures differ in the sound output they hand to the window: a
 * fake device, a program that is absent, one that crashes, or the system's device with a sound
 * server behind it. The tests of the sound cache act as a second user as well, and are skipped
 * where that is not possible. Messages pile up until they are taken, so a test that takes them too
 * late sees those of earlier steps too.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "driver/fake_sound.h"
#include "driver/sound_program.h"
#include "driver/sound_server.h"
#include "driver/window_test.h"
#include "settings/frm_file_import.h"
#include "support/other_users.h"
#include "support/wave_files.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Samples = std::vector<std::int16_t>;

// This is the name proposed for an added boom.wav. On disk each backslash becomes a caret, so the
// member is the file staredit^wav^boom.wav.
constexpr char Boom[] = "staredit\\wav\\boom.wav";

class FileImport : public WindowTest {
 protected:
  // Plays through the system's sound device, or through a fake one that the test controls.
  explicit FileImport(bool fakeSound = false)
      : FileImport(fakeSound ? sound.Output() : SystemSoundOutput()) {}
  // The derived fixtures that need neither the fake device nor the system's default pass their own
  // output through here.
  explicit FileImport(std::unique_ptr<SoundOutput> output) : window(host, std::move(output)) {}

  // Loading opens the window as a modal one, so the steps of a test have to run inside the
  // callback. Escape closes the window afterwards, which lets a test call this again to see what a
  // fresh load shows.
  void Manage(const std::function<void()>& use) {
    WhileModal(
        "frmFileImport", [this] { window.Load(hMap); },
        [&](QWidget&) {
          use();
          Press(window, Qt::Key_Escape);
        });
  }

  // Answers the input box that a button opens; with no name, accepts its proposal.
  void ClickAndName(const QString& button, const std::optional<QString>& name) {
    WhileModal(
        "InputBox", [&] { Click(window, button); },
        [&](QWidget& box) {
          // No name at all and an empty name differ: the first accepts the proposal, while the
          // second clears the box and accepts that.
          if (name) Enter(box, "txtAnswer", *name);
          Press(box, Qt::Key_Return);
        });
  }

  // The file is written to the sandbox first and then offered as the answer to the file dialog, so
  // its own name is what the input box bases its proposal on.
  void Add(const Path& file, const std::string& contents, const std::optional<QString>& name = {}) {
    Put(sandbox / file, contents);
    host.FilesToChoose = {sandbox / file};
    ClickAndName("cmdAdd", name);
  }

  // What Extract writes; empty when it writes nothing.
  std::string Extracted() {
    // A copy left by an earlier call would otherwise be taken for the result of an extraction that
    // failed.
    std::filesystem::remove(sandbox / "copy");
    host.FilesToChoose = {sandbox / "copy"};
    Click(window, "cmdExtract");
    return Contents(sandbox / "copy");
  }

  // The names come in the order of this list, whatever the window's layout, so an expected list
  // has to keep to that order.
  QStringList EnabledCommands() const {
    QStringList enabled;
    for (const QString name : {"Extract", "Rename", "Delete", "Play", "Stop", "AddMPQ"}) {
      if (Find(window, "cmd" + name).isEnabled()) enabled << name;
    }
    return enabled;
  }

  // Looks at each id from 1 to 1024 and returns the matches in ascending order. Several ids may
  // hold the same text, so the size of the result shows whether a name was stored twice. The
  // comparison heeds case.
  std::vector<StringId> StringsOf(const std::string& text) const {
    std::vector<StringId> ids;
    for (StringId id = 1; id <= 1024; ++id) {
      if (StringOf(hMap, id) == text) ids.push_back(id);
    }
    return ids;
  }

  MemberFolder& members = host.Members(hMap);
  FakeSoundDevice sound;
  // Members are built in the order they are declared: the window has to come before the lists
  // below, which are looked up in it, and after the fake device, which thereby outlives it.
  frmFileImport window;
  QListWidget& files = Find<QListWidget>(window, "lstFiles");
  QListWidget& wavs = Find<QListWidget>(window, "lstWavs");
  TreeView& tree = Find<TreeView>(window, "tvwMPQ");
};

class FileImportHeard : public FileImport {
 protected:
  FileImportHeard() : FileImport(true) {}
};

class FileImportWithoutItsProgram : public FileImport {
 protected:
  FileImportWithoutItsProgram() : FileImport(SoundProgramOutput(AppFolder() / "absent")) {}
};

// Its program, in the work folder, ends by a signal once it has read the sound's header.
class FileImportWithACrashingProgram : public FileImport {
 protected:
  // The path is relative, so the program is looked for in the folder where CrashWith writes it.
  FileImportWithACrashingProgram() : FileImport(SoundProgramOutput(Path(".") / Program)) {}

  static void CrashWith(const std::string& signal) {
    // The limit of 0 keeps a crash from leaving a core file in the work folder. The script reads
    // 12 bytes, the length of a wave file's RIFF header, before it sends the signal to itself.
    Put(Program, "#!/bin/sh\nulimit -c 0\nhead -c 12 >/dev/null\nkill -" + signal + " $$\n");
    // Without the right to execute, the script would not start at all, and the test would get the
    // message it expects without any crash.
    std::filesystem::permissions(Program, std::filesystem::perms::owner_all);
  }

  static constexpr char Program[] = "crashing-sound";
};

// Plays through the system's device, which a sound server of the test's own provides.
class FileImportOnAServer : public FileImport {
 protected:
  // The server and the test's wave files share this rate and a single channel, so what is heard
  // can be compared sample by sample, with no conversion between.
  static constexpr int Rate = 22050;

  // What is shown, waiting for the first message.
  std::vector<Message> Told() {
    // The sound program works beside the test, so its message may come at any later moment.
    // Messages are moved into a list that outlasts the single polls, because a poll that takes
    // them removes them from the queue.
    std::vector<Message> shown;
    EXPECT_TRUE(WaitFor([&] {
      std::ranges::move(messages.Take(), std::back_inserter(shown));
      return !shown.empty();
    }));
    return shown;
  }

  // Being a member of the derived fixture, the server is built after the window and its sound
  // output, so the output has to find it when a sound is played.
  SoundServer server{1, Rate};
};

// LOUD.WAV keeps its plain name and gets no string, since its extension is in capitals. The third
// file is given boom.wav's full name in another case: it replaces the contents, while the first
// spelling stays. An empty name adds nothing.
TEST_F(FileImport, AddingKeepsOneMemberAndOneRowForAName) {
  Manage([&] {
    Add("LOUD.WAV", "loud");
    EXPECT_THAT(Rows(wavs), IsEmpty());
    Add("boom.wav", "old");
    Add("other.wav", "new", "StarEdit\\WAV\\Boom.wav");
    Add("unnamed.wav", "never", "");
    EXPECT_THAT(Rows(files), ElementsAre("LOUD.WAV", Boom));
    EXPECT_THAT(Rows(wavs), ElementsAre(Boom));
  });
  EXPECT_THAT(Listing(members.Location()), ElementsAre("LOUD.WAV", "staredit^wav^boom.wav"));
  EXPECT_EQ(Contents(members.FileOf(Boom)), "new");
  EXPECT_EQ(StringsOf(Boom).size(), 1);
  // A fresh load builds the list from the map's strings, which shows that the row was more than an
  // entry in the widget.
  Manage([&] { EXPECT_THAT(Rows(wavs), ElementsAre(Boom)); });
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(FileImport, ATypedNameStaysInsideTheFolder) {
  // Taken before the window opens, so a file that escaped the member folder into the data folder
  // would show as a difference.
  const auto outside = Listing(sandbox.Data());
  Manage([&] {
    Add("file", "contents", "../escaped");
    ClickRow(files, 0);
    ClickAndName("cmdRename", "../../again");
    EXPECT_THAT(Rows(files), ElementsAre("../../again"));
    EXPECT_EQ(Extracted(), "contents");
    // The member keeps the whole typed name, but the name proposed for its copy is just the last
    // part.
    EXPECT_EQ(host.FileRequests.back().InitFile, "again");
    // The sound cache lies in the data folder and would show in the listing. This call removes a
    // folder only if it is empty, and throws if something was put in it.
    std::filesystem::remove(SoundCacheFolder().Location());
  });
  EXPECT_EQ(Listing(sandbox.Data()), outside);
  EXPECT_EQ(Listing(members.Location()).size(), 1);
}

TEST_F(FileImport, RenamingChangesNoStringAndReplacesNothing) {
  Put(members.FileOf("a.wav"), "first");
  Put(members.FileOf("b.txt"), "second");
  StringSetString(hMap, 100, "a.wav");
  Manage([&] {
    ClickRow(files, 0);
    // B.TXT is the existing b.txt in another case. The other three belong to no member here and
    // are refused because they are reserved.
    for (const char* taken :
         {"B.TXT", "(ListFile)", "staredit\\scenario.chk", "File00000007.wav"}) {
      ClickAndName("cmdRename", taken);
      EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, taken)));
    }
    // A new spelling of the file's own name is no clash, though the names are equal when case is
    // ignored.
    ClickAndName("cmdRename", "A.WAV");
    EXPECT_THAT(Rows(files), ElementsAre("A.WAV", "b.txt"));
    ClickRow(wavs, 0);
    Click(window, "cmdRename");  // Only files are renamed.
    // The chosen row is still the string a.wav, while the file is now A.WAV: the member is found
    // without regard to case.
    EXPECT_EQ(Extracted(), "first");
  });
  EXPECT_EQ(Contents(members.FileOf("b.txt")), "second");
  EXPECT_EQ(StringOf(hMap, 100), "a.wav");
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(FileImport, AFileTakesAllItsNamesWithItAndANameOnlyItself) {
  Put(members.FileOf("a.wav"), "sound");
  Put(members.FileOf("b.txt"), "text");
  // The strings get the ids 100 to 104, so a.wav has 100 and 102, and Z.wav has 101 and 103.
  for (StringId id = 100; const char* name : {"a.wav", "Z.wav", "a.wav", "Z.wav", "c.WAV"}) {
    StringSetString(hMap, id++, name);
  }
  Manage([&] {
    EXPECT_THAT(EnabledCommands(), IsEmpty());
    // The order ignores case, since by character codes Z.wav would come first. The string c.WAV is
    // missing because only names with a lower-case extension are listed.
    EXPECT_THAT(Rows(wavs), ElementsAre("a.wav", "a.wav", "Z.wav", "Z.wav"));
    ClickRow(files, 1);
    EXPECT_THAT(EnabledCommands(), ElementsAre("Extract", "Rename", "Delete"));

    // The second click of each pair finds nothing chosen.
    for (const auto& [list, row] : {std::pair(&wavs, 3), std::pair(&files, 0)}) {
      // Row 3 is one of two equal Z.wav rows, and deleting it frees just one string. Row 0 is the
      // file a.wav, and deleting it takes both of its strings along.
      ClickRow(*list, row);
      EXPECT_THAT(EnabledCommands(), ElementsAre("Extract", "Rename", "Delete", "Play", "Stop"));
      Click(window, "cmdDelete");
      Click(window, "cmdDelete");
    }
    EXPECT_THAT(Rows(files), ElementsAre("b.txt"));
    EXPECT_THAT(Rows(wavs), ElementsAre("Z.wav"));

    ClickRow(wavs, 0);
    EXPECT_EQ(Extracted(), "");
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "Could not extract file.")));
  });
  EXPECT_THAT(Listing(members.Location()), ElementsAre("b.txt"));
  EXPECT_THAT(StringsOf("a.wav"), IsEmpty());
  // The two rows cannot be told apart by their text: the string with the lower id, 101, is the one
  // that went, and 103 stays.
  EXPECT_THAT(StringsOf("Z.wav"), ElementsAre(103));
}

TEST_F(FileImport, AFailureIsReportedAndLeavesTheListsTrue) {
  Put(members.FileOf(Boom), "old");
  const auto expectError = [&](const char* text) {
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, text)));
  };
  Manage([&] {
    // The 8 bytes are written before the limit of 4 is set. Add would write this file itself,
    // under the limit, and fail before the window had anything to do; so its steps are spelled out
    // here.
    Put(sandbox / "boom.wav", "too long");
    {
      const FileSizeLimit fullDisk(4);
      host.FilesToChoose = {sandbox / "boom.wav"};
      ClickAndName("cmdAdd", {});
    }
    expectError("Could not write");
    // A write that fails halfway must leave the earlier member whole, not cut to the 4 bytes that
    // fitted.
    EXPECT_EQ(Contents(members.FileOf(Boom)), "old");
    Add("file", "contents", "(signature)");
    expectError("(signature)");
    FillStringTable(hMap);
    // With the string table full the file itself is still added, and only its string is refused.
    // This is why z.wav shows among the files and not among the sounds.
    Add("new.wav", "contents", "z.wav");
    expectError("no free string");
    EXPECT_THAT(Rows(files), ElementsAre(Boom, "z.wav"));
    EXPECT_THAT(Rows(wavs), IsEmpty());

    ClickRow(files, 1);
    // The member vanishes behind the window's back, so its row is out of date. Extracting reports
    // that and leaves the row; after the failed renaming the list is expected without it.
    std::filesystem::remove(members.FileOf("z.wav"));
    EXPECT_EQ(Extracted(), "");
    expectError("Could not read");
    ClickAndName("cmdRename", "y.wav");
    expectError("Could not rename");
    EXPECT_THAT(Rows(files), ElementsAre(Boom));

    ClickRow(files, 0);
    StringSetString(hMap, 100, Boom);
    std::filesystem::remove(members.FileOf(Boom));
    // A folder with something in it now stands where the file was, and deleting it as a file fails
    // whatever rights the user has.
    std::filesystem::create_directories(members.FileOf(Boom) / "obstacle");
    Click(window, "cmdDelete");
    expectError("Could not delete");
    // The string must outlive the failed deletion, or the map would lose the name of a member that
    // is still there.
    EXPECT_EQ(StringOf(hMap, 100), Boom);
  });
}

TEST_F(FileImport, AMapOpenedWithoutADataFolderTakesNoFile) {
  SetDataPath("");
  const MapHandle opened = NewMap();
  Put(sandbox / "boom.wav", "boom");
  WhileModal(
      "frmFileImport", [&] { window.Load(opened); },
      [&](QWidget&) {
        messages.Take();  // The search for the data folder, which was declined.
        host.FilesToChoose = {sandbox / "boom.wav"};
        // The refusal has to come before the input box: a user should not be asked to name a file
        // that cannot be stored.
        WithoutModal([&] { Click(window, "cmdAdd"); });
        EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "no data folder")));
        EXPECT_THAT(Rows(files), IsEmpty());
        Press(window, Qt::Key_Escape);
      });
  // A member name joined to a missing folder would become a path relative to the work folder, so a
  // stray file would turn up here.
  EXPECT_THAT(Listing("."), ElementsAre("boom.wav"));
}

TEST_F(FileImport, WithoutADataFolderNoSoundCacheIsMade) {
  // Where a cache would go: what the data folder would have been, or the root folder.
  const auto folders = [&] {
    std::vector<Path> found{std::filesystem::exists("/sounds") ? "/sounds" : ""};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sandbox.Root())) {
      if (entry.is_directory()) found.push_back(entry.path());
    }
    // The order in which a folder is walked is not fixed, so the two lists are comparable only
    // when sorted.
    std::ranges::sort(found);
    return found;
  };
  SetDataPath("");
  const MapHandle opened = NewMap();
  // The string has no member behind it. It provides the row in the sounds list that is played and
  // extracted below.
  StringSetString(opened, 1, Boom);
  const std::vector<Path> before = folders();
  WhileModal(
      "frmFileImport", [&] { window.Load(opened); },
      [&](QWidget&) {
        messages.Take();  // The search for the data folder, which was declined.
        ClickRow(wavs, 0);
        WithoutModal([&] {
          Click(window, "cmdPlay");
          Click(window, "cmdExtract");
        });
        EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "Could not extract")));
        Press(window, Qt::Key_Escape);
      });
  EXPECT_EQ(folders(), before);
}

// There is no sound server where the tests run. The sound program tells so after it has started.
TEST_F(FileImport, PlayingWithoutASoundDeviceSaysSo) {
  Put(members.FileOf(Boom), Contents(AppFolder() / "data/startup.wav"));
  // A line with # opens a folder, ## closes one and ### ends the list. The number before a name is
  // the id that ClickItem takes, so item 1 is sound\Bullet\BlastCan.wav.
  Put(DataFile("sounds.lst"), "#StarDat\n#sound/Bullet\n1:BlastCan.wav\n2:Blue.wav\n##\n##\n###");
  const auto noDevice = [](const std::string& name) {
    return ElementsAre(IsMessage(
        ProgramTitle, "The sound " + name + " cannot be played: no sound device could be opened."));
  };
  // What is shown until the sound programs have ended.
  const auto shown = [&] {
    // The message arrives once the sound program has ended, so taking the messages right after the
    // click could be too early.
    EXPECT_TRUE(WaitForChildProcesses());
    return messages.Take();
  };
  Manage([&] {
    ClickRow(files, 0);
    Click(window, "cmdPlay");
    EXPECT_THAT(shown(), noDevice(Boom));
    Click(window, "cmdPlay");
    EXPECT_THAT(shown(), noDevice(Boom));
    // Each click on a game sound plays it, but says so only once.
    ClickItem(tree, 1);
    EXPECT_THAT(shown(), noDevice("sound\\Bullet\\BlastCan.wav"));
    ClickItem(tree, 1);
    EXPECT_THAT(shown(), IsEmpty());
  });
}

TEST_F(FileImportWithoutItsProgram, ItIsNamedAtEachPlay) {
  Put(members.FileOf(Boom), Contents(AppFolder() / "data/startup.wav"));
  const auto missing = ElementsAre(
      IsMessage(ProgramTitle,
                "The sound staredit\\wav\\boom.wav cannot be played: quorvane-sound, the "
                "program in Quorvane's folder that plays sounds, is missing or would not run."));
  Manage([&] {
    ClickRow(files, 0);
    Click(window, "cmdPlay");
    // No waiting is needed, unlike where a program runs first: one that cannot be started is
    // reported within the click.
    EXPECT_THAT(messages.Take(), missing);
    Click(window, "cmdPlay");
    EXPECT_THAT(messages.Take(), missing);
  });
}

// A program that a signal ends has no exit code of its own, whatever number the system gives in its
// place: the signals of an illegal instruction and of a quit are 4 and 3, the program's codes for a
// lost and for a missing device.
TEST_F(FileImportWithACrashingProgram, ItIsNamedAtEachPlay) {
  Put(members.FileOf(Boom), Contents(AppFolder() / "data/startup.wav"));
  Manage([&] {
    ClickRow(files, 0);
    for (const char* signal : {"ILL", "QUIT", "SEGV", "KILL"}) {
      // The script is written anew for each signal, and the window starts whatever stands there at
      // the next play.
      CrashWith(signal);
      Click(window, "cmdPlay");
      EXPECT_TRUE(WaitForChildProcesses());
      EXPECT_THAT(messages.Take(),
                  ElementsAre(IsMessage(ProgramTitle, "is missing or would not run.")))
          << signal;
    }
  });
}

TEST_F(FileImportHeard, ADeviceThatFailsToOpenOrToPlaySaysSoAtEachPlay) {
  Put(members.FileOf(Boom), Contents(AppFolder() / "data/startup.wav"));
  Put(DataFile("sounds.lst"), "#StarDat\n#sound/Bullet\n1:BlastCan.wav\n##\n##\n###");
  const auto noDevice = ElementsAre(IsMessage(
      ProgramTitle,
      "The sound staredit\\wav\\boom.wav cannot be played: no sound device could be opened."));
  const auto lost = [](const std::string& name) {
    return ElementsAre(IsMessage(ProgramTitle, "The sound " + name +
                                                   " stopped: the sound device was lost while "
                                                   "it played."));
  };
  Manage([&] {
    ClickRow(files, 0);
    for (int play = 0; play < 2; ++play) {
      Click(window, "cmdPlay");
      // The box runs the event loop, in which the device may tell of its failure again.
      std::vector<Message> shown;
      {
        // This presenter breaks the device a second time while the first message is still being
        // shown. A single entry in the list then proves that one loss is told once, even from
        // within the box.
        const MessagePresenter box([&](const Message& message) {
          shown.push_back(message);
          sound.Break();
          return Answer::Ok;
        });
        sound.Break();
      }
      EXPECT_THAT(shown, lost(Boom));
    }

    // Each play looks for the device afresh.
    sound.Opens = false;
    Click(window, "cmdPlay");
    EXPECT_THAT(messages.Take(), noDevice);
    Click(window, "cmdPlay");
    EXPECT_THAT(messages.Take(), noDevice);
    sound.Opens = true;
    Click(window, "cmdPlay");
    EXPECT_TRUE(sound.IsPlaying());
    // Two plays in the loop and this one make 3; the two attempts that could not open the device
    // do not count.
    EXPECT_EQ(sound.Starts, 3);

    // A click on a game sound tells once for the opening, however the device fails.
    sound.Opens = false;
    ClickItem(tree, 1);
    EXPECT_THAT(messages.Take(),
                ElementsAre(IsMessage(ProgramTitle,
                                      "The sound sound\\Bullet\\BlastCan.wav cannot "
                                      "be played: no sound device could be opened.")));
    sound.Opens = true;
    ClickItem(tree, 1);
    EXPECT_TRUE(sound.IsPlaying());
    // The click on item 1 above has already used up the one message for this opening of the
    // window, so the loss passes in silence. Play WAV, just below, reports it again.
    sound.Break();
    EXPECT_THAT(messages.Take(), IsEmpty());
    Click(window, "cmdPlay");
    sound.Break();
    EXPECT_THAT(messages.Take(), lost("sound\\Bullet\\BlastCan.wav"));
    Click(window, "cmdPlay");
  });
  EXPECT_FALSE(sound.IsPlaying());
  // After the first 3 starts come the second click on item 1 and two uses of cmdPlay, which make
  // 6. The last sound was still playing when the window closed, and closing stopped it.
  EXPECT_EQ(sound.Starts, 6);
}

TEST_F(FileImportHeard, ASoundThatCannotBePlayedIsNamedWithWhy) {
  // Cut to 30 or to 44 bytes this sound is refused as cut short, but cut to half its length it
  // still plays.
  const std::string startup = Contents(AppFolder() / "data/startup.wav");
  std::string noData = WaveFile(1, 1, 22050, 16, "");
  // With no samples the file ends in the data chunk's 4-byte name and 4-byte size. Overwriting
  // that name leaves a well-formed file in which no chunk holds sound.
  noData.replace(noData.size() - 8, 4, "fact");
  // No text for those that are merely unusual, and play.
  const std::pair<std::string, std::string> cases[] = {
      {"", "the file is empty"},
      {"ID3\4", "it is not a wave file"},
      {startup.substr(0, 30), "it is cut short"},
      {startup.substr(0, 44), "it is cut short"},
      {WaveFile(2, 1, 22050, 4, "adpcm"), "it is not an uncompressed wave file"},
      {WaveFile(1, 0, 22050, 16, "none"), "it has no channels"},
      {WaveFile(1, 1, 0, 16, "none"), "its sample rate of 0 Hz is out of range"},
      {WaveFile(1, 1, 22050, 0, "none"), "its samples have 0 bits"},
      {WaveFile(1, 2, 22050, 16, "frames", 3),
       "its frames of 3 bytes do not fit 2 channels of 16 bits"},
      {noData, "it has no sound data"},
      {WaveFile(1, 1, 192000, 16, "\1\2"), ""},
      {WaveFile(1, 8, 22050, 16, std::string(16, '\1')), ""},
      {startup.substr(0, startup.size() / 2), ""},
  };
  // The string gives the sounds list a row too, so that a play from there can be checked beside
  // one from the files list.
  StringSetString(hMap, 7, Boom);
  const auto strings = [&] {
    std::vector<std::string> texts;
    for (StringId id = 1; id <= 1024; ++id) texts.push_back(StringOf(hMap, id));
    return texts;
  };
  const std::vector<std::string> before = strings();
  // In the case with frames of 3 bytes, 2 channels of 16 bits would need 4. For each fault there
  // are three plays, two from the files list and one from the sounds list, so three equal messages
  // and no start; a playable file gives 3 starts and no message.
  for (const auto& [contents, fault] : cases) {
    Put(members.FileOf(Boom), contents);
    const int starts = sound.Starts;
    Manage([&] {
      ClickRow(files, 0);
      Click(window, "cmdPlay");
      Click(window, "cmdPlay");
      ClickRow(wavs, 0);
      Click(window, "cmdPlay");
    });
    const std::vector<Message> told = messages.Take();
    if (fault.empty()) {
      EXPECT_THAT(told, IsEmpty());
      EXPECT_EQ(sound.Starts, starts + 3);
    } else {
      const std::string text = "The sound staredit\\wav\\boom.wav cannot be played: " + fault + ".";
      EXPECT_THAT(told, ElementsAre(IsMessage(ProgramTitle, text), IsMessage(ProgramTitle, text),
                                    IsMessage(ProgramTitle, text)));
      EXPECT_EQ(sound.Starts, starts);
    }
    // Compared as a plain truth value, so a failure names the fault and does not print a whole
    // binary file.
    EXPECT_TRUE(Contents(members.FileOf(Boom)) == contents) << fault;
    EXPECT_THAT(Listing(members.Location()), ElementsAre("staredit^wav^boom.wav"));
  }
  EXPECT_EQ(strings(), before);
  // Playing is no edit: neither the strings nor the map's state may be touched by it.
  EXPECT_THAT(host.Changed, IsEmpty());

  // A click on a game sound says it once for the opening, Play WAV every time.
  Put(DataFile("sounds.lst"), "#StarDat\n#sound\n1:Bad.wav\n##\n##\n###");
  // An empty file placed in the cache beforehand is used in place of a fetched one, which makes
  // the game sound unplayable.
  Put(SoundCacheFolder().FileOf("sound\\Bad.wav"), "");
  Manage([&] {
    ClickItem(tree, 1);
    ClickItem(tree, 1);
    Click(window, "cmdPlay");
  });
  const auto empty = IsMessage(ProgramTitle, "The sound sound\\Bad.wav cannot be played: the file");
  EXPECT_THAT(messages.Take(), ElementsAre(empty, empty));
}

TEST_F(FileImportHeard, AGameSoundIsFetchedOnceAndOnlyFromASourceInReach) {
  Put(DataFile("sounds.lst"),
      "#StarDat\n#sound/Bullet\n1:BlastCan.wav\n2:Absent.wav\n##\n##\n"
      "#unknown\n3:lost.wav\n##\n#STARCRAFT\n4:disc.wav\n##\n5:loose.wav\n###");
  const std::string member = "sound\\Bullet\\BlastCan.wav";
  Manage([&] {
    // Item 3 lies under a source that is not known, item 4 under one that is not in reach, and
    // item 5 under none. The click and the extraction together give one message.
    for (const int unreachable : {3, 4, 5}) {
      ClickItem(tree, unreachable);
      EXPECT_EQ(Extracted(), "");
      EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ProgramTitle, "the proper CD")));
    }
    EXPECT_THAT(EnabledCommands(), ElementsAre("Extract", "Play", "Stop", "AddMPQ"));
    // Item 5 is still chosen. The next messages taken are about Absent.wav alone, so this click
    // neither adds nor reports anything.
    Click(window, "cmdAddMPQ");  // The item has no source.
    ClickItem(tree, 2);
    EXPECT_THAT(messages.Take(),
                ElementsAre(IsMessage("MapExtractFile - Failed to extract file", "Absent")));

    ClickItem(tree, 1);
    EXPECT_THAT(Extracted(), testing::StartsWith("RIFF"));
    EXPECT_EQ(host.FileRequests.back().InitFile, "BlastCan.wav");
    // The altered copy marks the cache: if the sound were fetched again, the extraction below
    // would begin with RIFF and not give this text.
    Put(SoundCacheFolder().FileOf(member), "cached");
    ClickItem(tree, 1);
    Click(window, "cmdAddMPQ");
    EXPECT_THAT(Rows(wavs), ElementsAre(member.c_str()));
    EXPECT_THAT(Rows(files), IsEmpty());

    Put(members.FileOf(member), "the map's own");
    ClickRow(wavs, 0);
    // The map now has a member of the same name, yet the cached game sound is what gets extracted.
    EXPECT_EQ(Extracted(), "cached");
  });
  EXPECT_EQ(StringsOf(member).size(), 1);
}

// In a data folder that others may write to, another user may make the sound cache's name first,
// or take it later, with a link where a fetched sound goes. The cache is a folder of the editor's
// own: theirs is put aside whole, and nothing is read or written through their link.
TEST_F(FileImportHeard, TheSoundCacheIsAFolderOfTheEditorsOwn) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  namespace fs = std::filesystem;
  const Secret secret(sandbox.Root() / "secrets");
  Put(DataFile("sounds.lst"), "#StarDat\n#sound/Bullet\n1:BlastCan.wav\n##\n##\n###");
  const std::string cached = "sound^Bullet^BlastCan.wav";
  const Path data = sandbox.Data();
  const Path cache = data / "sounds";
  // The other user acts relative to this descriptor, so it does not matter whether that user could
  // reach the sandbox by its path.
  const int dataFolder = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dataFolder, 0);
  const auto ownerOf = [](const Path& name) {
    // The name itself is examined, not what a link leads to, so a link in the folder's place would
    // show as such.
    struct stat status {};
    EXPECT_EQ(lstat(name.c_str(), &status), 0) << name;
    return std::pair(status.st_uid, status.st_mode & 07777);
  };
  const std::string link = "sounds/" + cached;
  const auto plant = [&] {
    return symlinkat(secret.File().c_str(), dataFolder, link.c_str()) == 0;
  };
  const auto takeName = [&](mode_t mode) {
    // The mode given when a folder is made is reduced by the process's mask, so it is set once
    // more to be exact.
    return mkdirat(dataFolder, "sounds", mode) == 0 &&
           fchmodat(dataFolder, "sounds", mode, 0) == 0 && plant();
  };

  const struct {
    bool Sticky;
    bool Theirs;  // Else the editor's user made it, and left it open to all.
    mode_t Mode;
  } cases[] = {{false, true, 0777}, {true, true, 0755}, {false, false, 0777}};
  for (const auto& [sticky, theirs, mode] : cases) {
    SCOPED_TRACE(testing::Message() << "sticky " << sticky << ", theirs " << theirs);
    fs::permissions(data, sticky ? fs::perms::all | fs::perms::sticky_bit : fs::perms::all);
    if (theirs) {
      ASSERT_TRUE(RunAs(OtherUser, [&] { return takeName(mode); }));
    } else {
      fs::create_directory(cache);
      fs::permissions(cache, fs::perms(mode));
      ASSERT_TRUE(RunAs(OtherUser, plant));
    }
    // What is set aside is theirs; where they may rename what is in the data folder, so is the
    // user's own folder there, which may be any of the user's.
    std::optional<uid_t> aside = theirs    ? std::optional(OtherUser)
                                 : !sticky ? std::optional(geteuid())
                                           : std::nullopt;
    int setAside = 0;
    // The first pass meets the prepared folder, the second what the other user managed in between.
    // In the sticky case nothing could be taken, so the second pass sets nothing aside and the
    // count stays at 1; in the others it reaches 2.
    for (int time = 0; time < 2; ++time) {
      SCOPED_TRACE(testing::Message() << "time " << time);
      Manage([&] {
        ClickItem(tree, 1);
        EXPECT_THAT(Extracted(), testing::StartsWith("RIFF"));
      });
      EXPECT_THAT(messages.Take(), IsEmpty());
      EXPECT_EQ(ownerOf(cache), std::pair(geteuid(), 0700u));
      EXPECT_THAT(Listing(cache), ElementsAre(cached));
      EXPECT_FALSE(fs::is_symlink(cache / cached));
      if (aside) {
        const Path folder = data / ("sounds.set-aside-" + std::to_string(++setAside));
        EXPECT_EQ(ownerOf(folder).first, *aside);
        EXPECT_THAT(Listing(folder), ElementsAre(cached));
        EXPECT_TRUE(fs::is_symlink(folder / cached));
      }
      // Into the editor's folder they cannot write, but without the sticky bit they can move it.
      const bool taken = RunAs(OtherUser, [&] {
        // Planting a link fails in a folder of mode 0700, so the other user tries to rename the
        // folder away and make a new one. The sticky bit allows that renaming only to the owner of
        // the folder or of the one around it.
        return plant() ||
               (renameat(dataFolder, "sounds", dataFolder, "sounds.moved") == 0 && takeName(0777));
      });
      EXPECT_EQ(taken, !sticky);
      aside = taken ? std::optional(OtherUser) : std::nullopt;
      // Left in place, the moved folder would stand in the way of the same renaming in the next
      // pass.
      if (taken) fs::remove_all(data / "sounds.moved");
    }
    fs::remove_all(cache);
    for (; setAside > 0; --setAside) {
      fs::remove_all(data / ("sounds.set-aside-" + std::to_string(setAside)));
    }
  }
  close(dataFolder);
  secret.ExpectKept();
}

// Where their folder can be put aside by no one but them, no sound is fetched into it.
TEST_F(FileImportHeard, NoSoundIsFetchedIntoAFolderThatCannotBeMadeTheEditorsOwn) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  namespace fs = std::filesystem;
  const Path precious = sandbox.Root() / "precious";
  Put(precious, "kept");
  Put(DataFile("sounds.lst"), "#StarDat\n#sound/Bullet\n1:BlastCan.wav\n##\n##\n###");
  const Path data = sandbox.Data();
  // The sticky bit lets the owner of an item or of the folder around it rename the item. With both
  // belonging to the other user, the editor has no right to put the cache's name aside.
  ASSERT_EQ(chown(data.c_str(), OtherUser, OtherUser), 0);
  fs::permissions(data, fs::perms::all | fs::perms::sticky_bit);
  const int dataFolder = open(data.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dataFolder, 0);
  ASSERT_TRUE(RunAs(OtherUser, [&] {
    return mkdirat(dataFolder, "sounds", 0777) == 0 &&
           fchmodat(dataFolder, "sounds", 0777, 0) == 0 &&
           symlinkat(precious.c_str(), dataFolder, "sounds/sound^Bullet^BlastCan.wav") == 0;
  }));
  close(dataFolder);

  {
    // A test that can change owners runs with root's rights, which would override the sticky bit.
    // They are given up for as long as the window is used.
    const WithoutOverride asAnyUser;
    Manage([&] {
      for (int time = 0; time < 2; ++time) {
        ClickItem(tree, 1);
        EXPECT_THAT(
            messages.Take(),
            ElementsAre(IsMessage(ErrorTitle, "Could not create " + (data / "sounds").native())));
      }
    });
  }
  EXPECT_EQ(Contents(precious), "kept");
  // The other user's folder must be left just as it was, link included, and the file behind the
  // link unwritten.
  EXPECT_TRUE(fs::is_symlink(data / "sounds/sound^Bullet^BlastCan.wav"));
}

// Nor is a sound fetched into a cache whose way passes a link that another user planted.
TEST_F(FileImportHeard, NoSoundIsFetchedThroughALinkThatAnotherUserPlanted) {
  if (const std::string why = WhyNotOtherUsers(); !why.empty()) GTEST_SKIP() << why;
  namespace fs = std::filesystem;
  Put(DataFile("sounds.lst"), "#StarDat\n#sound/Bullet\n1:BlastCan.wav\n##\n##\n###");
  // A cache of the editor's own, as an earlier run left it.
  const Path cache = sandbox.Data() / "sounds";
  fs::create_directory(cache);
  fs::permissions(cache, fs::perms::owner_all);
  Put(cache / "sound^Bullet^BlastCan.wav", "an old copy");
  const Path shared = sandbox.Root() / "shared";
  fs::create_directory(shared);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  // The link leads to the sandbox's root, so the path set next ends at the real data folder. The
  // list of sounds does exist there, and the refusal is due to the way and not to a missing file.
  ASSERT_TRUE(LinkAs(OtherUser, sandbox.Root(), shared / "d"));
  SetDataPath(shared / "d" / "data");

  // Nothing is read through their link either, the list of sounds first: the window says so,
  // and opens no further.
  for (int time = 0; time < 2; ++time) {
    // Manage is of no use here, because it waits for a modal window and this one does not open.
    window.Load(hMap);
    EXPECT_FALSE(window.isVisible());
    EXPECT_THAT(messages.Take(),
                ElementsAre(testing::Field(&Message::Text, testing::HasSubstr("sounds.lst"))));
  }
  EXPECT_EQ(Contents(cache / "sound^Bullet^BlastCan.wav"), "an old copy");
  EXPECT_THAT(Listing(cache), ElementsAre("sound^Bullet^BlastCan.wav"));
}

TEST_F(FileImportOnAServer, AMapsSoundIsHeardAsItsSamples) {
  const Samples sound = Signal(Rate / 4);
  // Each sample's bits lie at the top of its container: 12 play as 16, and 20 as 24.
  const Samples twelveBits = Signal(Rate / 4, 0xFFF0);
  std::string twentyBits;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // A sample takes 3 bytes, lowest first: one whose low four bits are zero, then the 16-bit
    // sample. For i = 3 the first byte is 0x30. Heard as 16 bits, the sample is the same as in the
    // plain file.
    twentyBits += static_cast<char>(i << 4);
    twentyBits += BytesOf({sound[i]});
  }
  Put(members.FileOf("a.wav"), WaveFile(1, 1, Rate, 16, BytesOf(sound)));
  Put(members.FileOf("b.wav"), WaveFile(1, 1, Rate, 12, BytesOf(twelveBits)));
  Put(members.FileOf("c.wav"), WaveFile(1, 1, Rate, 20, twentyBits));
  Manage([&] {
    for (const auto& [row, heard] : {std::pair(0, &sound), {1, &twelveBits}, {2, &sound}}) {
      ClickRow(files, row);
      Click(window, "cmdPlay");
      // Waiting for one sound before the next play keeps the sounds apart, and a failure names the
      // file.
      EXPECT_TRUE(server.Hears(*heard)) << Rows(files)[row].toStdString();
    }
  });
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(FileImportOnAServer, ASoundServerThatGoesIsToldOfAndOneThatComesIsHeard) {
  const Samples sound = Signal(Rate / 4);
  // Ten seconds, 220500 samples, are enough for the sound to be still playing when the server is
  // stopped. The short one lasts a quarter of a second.
  Put(members.FileOf("long.wav"), WaveFile(1, 1, Rate, 16, BytesOf(Signal(Rate * 10))));
  Put(members.FileOf("short.wav"), WaveFile(1, 1, Rate, 16, BytesOf(sound)));
  server.Stop();
  Manage([&] {
    ClickRow(files, 1);
    Click(window, "cmdPlay");
    EXPECT_THAT(Told(), ElementsAre(IsMessage(ProgramTitle,
                                              "The sound short.wav cannot be played: "
                                              "no sound device could be opened.")));
    // A server that starts after the editor's first sound is heard at the next.
    server.Start();
    Click(window, "cmdPlay");
    EXPECT_TRUE(server.Hears(sound));

    ClickRow(files, 0);
    Click(window, "cmdPlay");
    // The server has to be receiving the sound before it is stopped, or the message would be that
    // no device could be opened instead of that it was lost.
    EXPECT_TRUE(server.Hearing());
    server.Stop();
    EXPECT_THAT(Told(), ElementsAre(IsMessage(ProgramTitle,
                                              "The sound long.wav stopped: the sound "
                                              "device was lost while it played.")));
    server.Start();
    ClickRow(files, 1);
    Click(window, "cmdPlay");
    EXPECT_TRUE(server.Hears(sound));
  });
  // Told returns at the first message, so a repeated one that came later would be found here.
  EXPECT_THAT(messages.Take(), IsEmpty());
}

}  // namespace
}  // namespace quorvane
