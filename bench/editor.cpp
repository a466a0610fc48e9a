// The main window: starting it, opening a map in it, working in it, and the memory that it takes.
#include <StormLib.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "common/member_folder.h"
#include "common/paths.h"
#include "driver/input.h"
#include "main/frm_map.h"
#include "main/view/map_view.h"
#include "platform/registry.h"
#include "report.h"
#include "support/archives.h"
#include "support/engine_test.h"
#include "support/memory_context.h"

namespace quorvane {
namespace {

constexpr int MapSide = 256;
constexpr int MapPixels = MapSide * TileSize;
constexpr int UnitCount = 1650;
constexpr int HighDirt = 4;
constexpr double PageMebibytes = 320;  // Of five such maps.

// Answers the seconds from the end of the splash to the first picture of the main window.
double Start(frmMap& window) {
  RegistryKey key(EditorKey);
  key.Set("Version", ProgramVersion().toStdString());
  key.Save();
  DLLClose();

  QElapsedTimer clock;
  WhileModal(
      "frmSplash", [&window] { window.Start(); },
      [&clock](QWidget& splash) {
        splash.hide();
        clock.start();
      });
  window.repaint();
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;

  Find<QTimer>(window, "timBackup").stop();
  window.showNormal();
  QApplication::processEvents();
  window.resize(window.size() + QSize(ViewWidth, ViewHeight) - Find(window, "picMap").size());
  QApplication::processEvents();
  return seconds;
}

void CreateFullMap(frmMap& window) {
  window.FileNewMap({"Title", "Description", MapSide, MapSide, Jungle, Dirt, 10});
  for (int i = 0; i < UnitCount; ++i) {
    UnitAdd(window.CurrentMap(), i % UnitTypeCount, i % PlayerCount, i * 787 % MapPixels,
            i * 1331 % MapPixels);
  }
  window.RedrawMap();
}

// Each step runs from the event to the repainted window.
void MeasureEditing() {
  frmMap window;
  Report("From the splash to the main window", Start(window), 0.5, "s");
  CreateFullMap(window);
  QWidget& view = Find(window, "picMap");
  const double copy = ViewCopySeconds();
  int step = 0;
  const auto report = [&](const std::string& what, double atMost, const auto& work) {
    // Steps differ in their work, so the fastest would be one that does little.
    const double seconds = Seconds([&] {
      work(++step);
      QApplication::processEvents();
    });
    Report(what, seconds / copy, atMost, "copies");
  };
  const auto moveOn = [&view](int n) { MouseMove(view, {100 + n % 50 * TileSize, 500}); };

  ClickItem(Find<TreeView>(window, "tvwUnits"), 0);
  report("Hover step with a ghost", 5, moveOn);

  window.SetTerrainSelection(TerrainTool::TerrainType, HighDirt);
  Click(window, "cmdBrushMode");
  MouseDown(view, {100, 500});
  report("Painting step with its redraw and minimap", 20, moveOn);
  MouseUp(view, {100, 500});

  auto& bar = Find<QScrollBar>(window, "hsbMap");
  report("Scrolling step with its redraw and minimap", 20,
         [&bar](int n) { bar.setValue(n * TileSize % bar.maximum()); });
}

double PeakMebibytes() {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kibibytes;
  }
  return kibibytes / 1024;
}

// Read as the memory figures of the engine read it, but without first telling the allocator to give
// back what is free: what it keeps is what the system sees the editor hold.
double ResidentMebibytes() {
  long size = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

QAction& MenuCommand(frmMap& window, const QString& text) {
  for (QAction* action : window.findChildren<QAction*>()) {
    if (action->text() == text) return *action;
  }
  throw std::runtime_error("there is no " + text.toStdString());
}

void MeasurePeakMemory() {
  // Forgets the peak of the figures measured before.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << 5;

  frmMap window;
  Start(window);
  const double before = ResidentMebibytes();
  auto& view = Find<MapView>(window, "picMap");
  for (int map = 0; map < MaxOpenMaps; ++map) {
    CreateFullMap(window);
    // A page takes memory only once it has been seen.
    for (int y = 0; y < MapPixels; y += ViewHeight / 2) {
      for (int x = 0; x < MapPixels; x += ViewWidth / 2) view.ScrollTo({x, y});
    }
    MapSave(window.CurrentMap(), "backup.scm", FormatHybrid | FormatEditorSections);
    QApplication::processEvents();
  }
  Report("Peak memory with five 256 x 256 maps, beyond their pages",
         PeakMebibytes() - PageMebibytes, 150, "MiB");

  // Closed as a map maker closes them, answering No to saving each.
  for (int map = 0; map < MaxOpenMaps; ++map) {
    MenuCommand(window, "&Close Map").trigger();
    QApplication::processEvents();
  }
  Report("Memory held after closing them, beyond that before", ResidentMebibytes() - before, 64,
         "MiB");
}

constexpr char OpenedFile[] = "large.scm";
constexpr int SoundCount = 10;
constexpr char LargeSound[] = "sound\\music.wav";
constexpr int TriggerCount = 256;
constexpr std::uint8_t PlayWav = 8;

constexpr int PackedSoundCount = 150;
constexpr std::uint32_t MusicFrames = 1'175'000;
constexpr std::uint32_t VoiceFrames = 7'500;  // 30 kB.

// 16-bit stereo at 22 kHz: a tone and a little noise, in a wave file.
std::string ToneWave(std::uint32_t frames) {
  const std::uint32_t dataSize = frames * 4;
  const auto word = [](std::uint32_t value) { return Raw(value); };
  const auto half = [](std::uint16_t value) { return Raw(value); };
  std::string wave = "RIFF" + word(36 + dataSize) + "WAVEfmt " + word(16) + half(1) + half(2) +
                     word(22050) + word(22050 * 4) + half(4) + half(16) + "data" + word(dataSize);
  wave.reserve(wave.size() + dataSize);
  std::uint32_t noise = 1;
  for (std::uint32_t frame = 0; frame < frames; ++frame) {
    noise = noise * 1103515245 + 12345;
    const auto tone = static_cast<std::int16_t>(12000 * std::sin(frame * 0.0627) +
                                                static_cast<int>(noise >> 20) - 2048);
    wave += Raw(tone) + Raw(static_cast<std::int16_t>(-tone));
  }
  return wave;
}

std::string VoiceName(int number) { return "sound\\voice" + std::to_string(number) + ".wav"; }

// As the game's tools pack a sound: its first sector, which holds the header, whole, and the
// samples by ADPCM and then Huffman. Some 53 seconds of music, and short voices.
void AddPackedSounds() {
  Put("music.wav", ToneWave(MusicFrames));
  Put("voice.wav", ToneWave(VoiceFrames));
  const auto add = [](HANDLE archive, const char* file, const std::string& member) {
    return SFileAddFileEx(archive, file, member.c_str(), MPQ_FILE_COMPRESS, MPQ_COMPRESSION_PKWARE,
                          MPQ_COMPRESSION_ADPCM_STEREO | MPQ_COMPRESSION_HUFFMANN);
  };
  HANDLE archive = nullptr;
  bool added =
      SFileOpenArchive(OpenedFile, 0, 0, &archive) && add(archive, "music.wav", LargeSound);
  for (int i = 0; added && i < PackedSoundCount; ++i)
    added = add(archive, "voice.wav", VoiceName(i));
  if (!added || !SFileCloseArchive(archive)) {
    throw std::runtime_error("the packed sounds could not be added");
  }
}

// A full map of the largest size, with sounds.
void SaveLargeMap() {
  MapHandle hMap = NoMap;
  MapNew(&hMap, "Large", "", MapSide, MapSide, Jungle, Dirt, 10);
  for (int i = 0; i < UnitCount; ++i) {
    UnitAdd(hMap, i % UnitTypeCount, i % PlayableCount, i * 787 % MapPixels, i * 331 % MapPixels);
  }
  for (int i = 0; i < TriggerCount; ++i) {
    const std::uint32_t sound = i % SoundCount + 1;
    TriggerRecord trigger{.Actions = {{{.WavString = sound, .Type = PlayWav}}}, .Players = {1}};
    std::int32_t index = 0;
    TriggerAdd(hMap, &index);
    SetTrigger(hMap, index, &trigger);
  }
  for (StringId id = 1; id <= SoundCount; ++id) {
    StringSetString(hMap, id, ("sound\\" + std::to_string(id) + ".wav").c_str());
  }
  MapSave(hMap, OpenedFile, FormatHybrid | FormatEditorSections);
  MapClose(hMap);
  Put("sound.wav", std::string(20000, 's'));
  for (int i = 1; i <= SoundCount; ++i) {
    MapAddFile(OpenedFile, "sound.wav", ("sound\\" + std::to_string(i) + ".wav").c_str());
  }
  AddPackedSounds();
}

// What StormLib does to copy a member out of an archive into a file of its own.
void BareExtract(const char* member, const char* file) {
  HANDLE archive = nullptr;
  SFileOpenArchive(OpenedFile, 0, MPQ_OPEN_READ_ONLY, &archive);
  SFileExtractFile(archive, member, file, SFILE_OPEN_FROM_MPQ);
  SFileCloseArchive(archive);
}

// What opening a map needs, done by StormLib and the engine alone: reading it, writing the list of
// its members to the data folder and copying them out of the archive, and one drawing of the view:
// clearing it, the map, the copy into the back buffer, the selection over it, and putting the part
// that the scroll bars leave on the screen. The rest of the window is the editor's alone.
class BareOpen {
 public:
  void Open() {
    hMap_ = OpenMap(OpenedFile);
    HANDLE archive = nullptr;
    SFileOpenArchive(OpenedFile, 0, MPQ_OPEN_READ_ONLY, &archive);
    SFileExtractFile(archive, ListFileMember, list_.c_str(), SFILE_OPEN_FROM_MPQ);
    const std::string names(AsText(ReadFile(list_).value_or(Bytes())));
    std::filesystem::create_directory(folder_);
    for (std::size_t at = 0, end = 0; at < names.size(); at = end + 2) {
      end = names.find("\r\n", at);
      const std::string name = names.substr(at, end - at);
      if (name.empty() || IsReservedMember(name)) continue;
      SFileExtractFile(archive, name.c_str(), (folder_ / name).c_str(), SFILE_OPEN_FROM_MPQ);
    }
    SFileCloseArchive(archive);
    std::ranges::fill(view_.Contents, OpaqueBlack);
    TerrainRender(hMap_, &view_, 0, 0, ViewWidth, ViewHeight);
    std::ranges::copy(view_.Contents, backBuffer_.begin());
    TerrainRenderSelection(hMap_, &view_, 0, 0, ViewWidth, ViewHeight);
    QPainter(&screen_).drawImage(QPoint(), picture_, shown_);
  }
  void Close() {
    MapClose(hMap_);
    std::filesystem::remove_all(folder_);
  }

 private:
  MapHandle hMap_ = NoMap;
  Path list_ = GetDataPath() / ListFileMember;
  // In the data folder, as the editor's own member folders are, and not in the folder of the map,
  // which the Open dialog watches.
  Path folder_ = GetDataPath() / "members";
  MemoryContext view_{ViewWidth, ViewHeight};
  std::vector<Pixel> backBuffer_ = std::vector<Pixel>(view_.Contents.size());
  QImage picture_{reinterpret_cast<const uchar*>(view_.Contents.data()), ViewWidth, ViewHeight,
                  QImage::Format_RGB32};
  QRect shown_{0, 0, ViewWidth - ScrollBarThickness, ViewHeight - ScrollBarThickness};
  QImage screen_{ViewWidth, ViewHeight, QImage::Format_RGB32};
};

// Bounds the handling of events before the timed part of a run, in case a timer kept posting.
constexpr int MaxSettlingPasses = 100;

// The members that the opened map lists, but for the list itself and the scenario.
std::vector<std::string> ListedSounds() {
  HANDLE archive = nullptr;
  SFileOpenArchive(OpenedFile, 0, MPQ_OPEN_READ_ONLY, &archive);
  SFileExtractFile(archive, ListFileMember, "bare.lst", SFILE_OPEN_FROM_MPQ);
  SFileCloseArchive(archive);
  std::vector<std::string> names;
  const std::string list(AsText(ReadFile("bare.lst").value_or(Bytes())));
  for (std::size_t at = 0, end = 0; at < list.size(); at = end + 2) {
    end = list.find("\r\n", at);
    const std::string name = list.substr(at, end - at);
    if (!name.empty() && !IsReservedMember(name) && name != ScenarioMember) names.push_back(name);
  }
  return names;
}

// Four more maps of the largest size, each drawn all over as a map maker who has worked in it has
// seen it: an editor that holds them is a large process.
void OpenDrawnMaps(frmMap& window) {
  auto& view = Find<MapView>(window, "picMap");
  for (int map = 0; map < MaxOpenMaps - 1; ++map) {
    CreateFullMap(window);
    for (int y = 0; y < MapPixels; y += ViewHeight / 2) {
      for (int x = 0; x < MapPixels; x += ViewWidth / 2) view.ScrollTo({x, y});
    }
    QApplication::processEvents();
  }
}

// From the Open dialog's OK to the first picture of the map, with four other maps open.
void MeasureOpening() {
  SaveLargeMap();
  frmMap window;
  Start(window);
  OpenDrawnMaps(window);

  const Fastest extracts =
      FastestInTurns({[] { MapExtractFile(OpenedFile, LargeSound, "extracted.wav"); }},
                     {[] { BareExtract(LargeSound, "bare.wav"); }});
  Report("Extracting a sound of 4.7 MB packed by ADPCM and Huffman",
         extracts.First / extracts.Second, 1.3, "x bare");

  const std::vector<std::string> sounds = ListedSounds();
  const Path members = GetDataPath() / "members";
  std::filesystem::create_directory(members);
  MapHandle hMap = NoMap;
  const auto engineOpen = [&] {
    hMap = OpenMap(OpenedFile);
    MapGetListFile(OpenedFile);
    for (const std::string& name : sounds) {
      MapExtractFile(OpenedFile, name.c_str(), (members / "engine").c_str());
    }
  };
  const auto bareOpen = [&] {
    BareScenario(OpenedFile);
    HANDLE archive = nullptr;
    SFileOpenArchive(OpenedFile, 0, MPQ_OPEN_READ_ONLY, &archive);
    SFileExtractFile(archive, ListFileMember, "bare.lst", SFILE_OPEN_FROM_MPQ);
    for (const std::string& name : sounds) {
      SFileExtractFile(archive, name.c_str(), (members / "bare").c_str(), SFILE_OPEN_FROM_MPQ);
    }
    SFileCloseArchive(archive);
  };
  const Fastest sounded = FastestInTurns({engineOpen, [&] { MapClose(hMap); }}, {bareOpen});
  Report("Opening the large map and extracting its " + std::to_string(sounds.size()) + " sounds",
         sounded.First / sounded.Second, 1.5, "x bare");
  QAction& closeMap = MenuCommand(window, "&Close Map");
  const Path file = std::filesystem::absolute(OpenedFile);
  const auto openInEditor = [&] {
    WhileModal(
        "cdlMain", [&] { Press(window, Qt::Key_O, Qt::ControlModifier); },
        [&](QWidget& dialog) {
          dialog.findChild<QLineEdit*>("fileNameEdit")->setText(ToText(file));
          // Before the user can press OK, the dialog has shown itself, listed its folder and
          // repainted the name that was typed: all that it posted is handled, and what that posted.
          QEventLoop events;
          for (int pass = 0; pass < MaxSettlingPasses && events.processEvents(); ++pass) {
          }
          RestartClock();
          Press(dialog, Qt::Key_Return);
        });
    // The key's own events paint the window as soon as the map is shown; this ends the run there,
    // and paints only what is still waiting. A repaint would draw the whole window a second time.
    QApplication::processEvents();
  };
  BareOpen bare;
  const Fastest opens = FastestInTurns({openInEditor, [&] { closeMap.trigger(); }},
                                       {[&] { bare.Open(); }, [&] { bare.Close(); }});
  Report("Opening a large map in the editor", opens.First / opens.Second, 2, "x bare");
}

const FigureGroup editing("editing", MeasureEditing);
const FigureGroup opening("opening", MeasureOpening);
const FigureGroup footprint("footprint", MeasurePeakMemory);

}  // namespace
}  // namespace quorvane
