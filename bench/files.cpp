// Opening and saving a large map, against StormLib's bare work, and searching its strings.
#include <StormLib.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>

#include "platform/replacement.h"
#include "report.h"
#include "support/engine_test.h"

namespace quorvane {
namespace {

constexpr char MapFile[] = "large.scx";
constexpr char BareFile[] = "bare.scx";
constexpr int Format = FormatBroodWar | FormatEditorSections;
constexpr int StringCount = 1024;
constexpr int SoundCount = 100;

MapHandle LargeMap() {
  MapHandle hMap = NoMap;
  MapNew(&hMap, "Large", "", 256, 256, Jungle, Dirt, 10);
  for (int i = 0; i < 1650; ++i)
    UnitAdd(hMap, i % 100, i % PlayableCount, i * 787 % 8192, i * 331 % 8192);
  for (std::uint32_t i = 0; i < 2048; ++i) {
    TriggerRecord trigger{.Conditions = {{{.Number = i, .Type = 15}}}, .Players = {1}};
    for (std::uint32_t action = 0; action <= i % 16; ++action) {
      trigger.Actions[action] = {.String = (i + action) % StringCount, .Time = i, .Type = 9};
    }
    std::int32_t index = 0;
    TriggerAdd(hMap, &index);
    SetTrigger(hMap, index, &trigger);
  }
  for (StringId id = 8; id <= StringCount; ++id)
    StringSetString(hMap, id, ("Text " + std::to_string(id)).c_str());
  return hMap;
}

// As a save does: the scenario is copied to a scratch file, written new and renamed over the old
// copy, and the archive is made in a draft, which is flushed and renamed over the file; then the
// folder is flushed so that the new name lasts. Rewriting the old copy in place would cost the disk
// other work than the save's: the file system writes a file out early when it is renamed over
// another, and the two sides' flushes would then differ in what they wait for.
void BareWrite(const Bytes& scenario) {
  constexpr char copyDraft[] = ".bare.chk.tmp";
  constexpr char draft[] = ".bare.tmp";
  HANDLE archive = nullptr;
  HANDLE file = nullptr;
  unlink(copyDraft);
  const int copy = open(copyDraft, O_WRONLY | O_CREAT | O_EXCL, 0666);
  benchmark::DoNotOptimize(write(copy, scenario.data(), scenario.size()));
  close(copy);
  rename(copyDraft, "bare.chk");
  unlink(draft);
  SFileCreateArchive(draft, MPQ_CREATE_LISTFILE, 1000, &archive);
  SFileCreateFile(archive, ScenarioMember, 0, scenario.size(), 0,
                  MPQ_FILE_IMPLODE | MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY, &file);
  SFileWriteFile(file, scenario.data(), scenario.size(), MPQ_COMPRESSION_PKWARE);
  SFileFinishFile(file);
  SFileCloseArchive(archive);
  const int descriptor = open(draft, O_WRONLY);
  fsync(descriptor);
  close(descriptor);
  rename(draft, BareFile);
  const int folder = open(".", O_RDONLY | O_DIRECTORY);
  fsync(folder);
  close(folder);
}

void SearchAllStrings(MapHandle hMap) {
  // A change makes the search start afresh.
  TriggerRecord trigger{};
  GetTrigger(hMap, 0, &trigger);
  SetTrigger(hMap, 0, &trigger);
  for (StringId id = 1; id <= StringCount; ++id) {
    std::int32_t count = 0;
    std::int32_t unused = 0;
    StringUsage(hMap, id, &unused, &unused, &count);
  }
}

// Into a draft, as the editor does after each save.
void AddSounds() {
  FileReplacement replacement("sounds.scx");
  if (replacement.Write(ReadFile(MapFile).value())) return;
  for (int i = 0; i < SoundCount; ++i)
    MapAddFile(replacement.Draft().c_str(), "sound", std::to_string(i).c_str());
}

void MeasureFiles() {
  const MapHandle hMap = LargeMap();
  MapSave(hMap, MapFile, Format);
  const Bytes scenario = BareScenario(MapFile);
  // A save takes some 100 ms, most of it packing, so 25 runs a side spanned only five seconds: a
  // spell of flushes by other programs on the same disk that lasted as long kept every run of one
  // side from its floor, and its fastest then came out a fifth over the other's. The flushes wait
  // for the disk's journal, which all the programs share. Sixty runs outlast such spells.
  constexpr int savesPerSide = 60;
  const Fastest saves = FastestInTurns({[&] { MapSave(hMap, MapFile, Format); }},
                                       {[&] { BareWrite(scenario); }}, savesPerSide);
  Report("Saving a large map", saves.First / saves.Second, 1.3, "x bare");

  // Opening draws nothing: the terrain pages fill as they are first seen.
  MapHandle opened = NoMap;
  const Fastest opens =
      FastestInTurns({[&] { opened = OpenMap(MapFile); }, [&] { MapClose(opened); }},
                     {[] { BareScenario(MapFile); }});
  Report("Opening a large map", opens.First / opens.Second, 2, "x bare");

  Report("Finding the uses of all 1024 strings", 1000 * Seconds([&] { SearchAllStrings(hMap); }),
         100, "ms");

  Put("sound", AsText(ReadFile(MapFile).value()).substr(0, 20000));
  Report("Adding 100 sounds of 20 kB", 1000 * FastestSeconds({AddSounds}), 1000, "ms");
}

const FigureGroup files("files", MeasureFiles);

}  // namespace
}  // namespace quorvane
