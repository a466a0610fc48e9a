#include <unistd.h>

#include <algorithm>
#include <array>
#include <new>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "document/map_class.h"
#include "platform/installation.h"
#include "platform/message_box.h"
#include "platform/replacement.h"
#include "platform/trust.h"
#include "platform/write_errors.h"
#include "scenario/string_section.h"
#include "scenario/string_uses.h"
#include "scenario/writer.h"

namespace quorvane {
namespace {

constexpr char TemporaryScenario[] = "temp.chk";

constexpr std::uint16_t StartLocationType = 214;
constexpr std::array<std::uint16_t, 4> ResourceTypes = {176, 177, 178, 188};
constexpr std::uint8_t NeutralPlayer = 11;

// Asks about the faults, if there are any, and repairs each on Yes. Answers false on Cancel.
template <typename Repair>
bool OfferRepair(const std::vector<int>& faults, const char* question, Repair repair) {
  if (faults.empty()) return true;
  const Answer answer = ShowMessage({.Text = question,
                                     .Title = "Save Warning",
                                     .Icon = MessageIcon::Exclamation,
                                     .Buttons = MessageButtons::YesNoCancel});
  if (answer == Answer::Yes) std::ranges::for_each(faults, repair);
  return answer != Answer::Cancel;
}

bool CheckStartLocations(Scenario& scenario) {
  std::vector<int> lacking;
  for (int player = 0; player < PlayerCount; ++player) {
    if (scenario.Controllers[player] != UnusedController) lacking.push_back(player);
  }
  for (const int slot : scenario.Units.UsedSlots()) {
    const UnitRecord& unit = scenario.Units[slot];
    if (unit.UnitType == StartLocationType) std::erase(lacking, unit.Owner);
  }
  return OfferRepair(lacking,
                     "One or more players are set as active but do not have start locations.\n"
                     "This may cause unexpected problems in StarCraft.\n"
                     "Would you like Quorvane to set these players as inactive?",
                     [&](int player) { scenario.Controllers[player] = UnusedController; });
}

bool CheckResources(Scenario& scenario) {
  std::vector<int> owned = scenario.Units.UsedSlots();
  std::erase_if(owned, [&](int slot) {
    const UnitRecord& unit = scenario.Units[slot];
    return unit.Owner == NeutralPlayer || std::ranges::count(ResourceTypes, unit.UnitType) == 0;
  });
  return OfferRepair(owned,
                     "One or more resources in the map do not belong to player 12.\n"
                     "These units will disappear if the map is played in melee mode.\n"
                     "Would you like Quorvane to give these resources to Player 12?",
                     [&](int slot) { scenario.Units[slot].Owner = NeutralPlayer; });
}

bool Fail(const std::string& reason) {
  ShowError("The map was not saved.\r\n" + reason);
  return false;
}

bool FailToWrite(const Path& file, const std::string& cause) {
  return Fail("Could not write " + file.native() + ": " + cause + '.');
}

bool CheckStringsFit(const Scenario& scenario) {
  const std::string refusal = StringTableRefusal(scenario);
  return refusal.empty() || Fail(refusal);
}

bool CouldNotOpen(const Path& path, std::error_code error) {
  std::string text = path.native();
  if (error) text += "\r\n" + DescribeWriteError(path, error);
  ShowError(text, "MapSave - Could not open archive");
  return false;
}

// StormLib takes a write that the limit on file sizes cut short for a full disk.
std::error_code WhyNotWritten(const Path& draft) {
  return ReachedFileSizeLimit(draft) ? std::make_error_code(std::errc::file_too_large)
                                     : Archive::LastError();
}

bool WriteArchive(const Path& path, ByteSpan scenarioFile) {
  FileReplacement replacement(path);
  std::error_code unnamed;
  const auto draft = replacement.LibraryName(unnamed);
  if (!draft) return CouldNotOpen(path, unnamed);
  auto archive = Archive::Create(*draft);
  if (!archive) return CouldNotOpen(path, WhyNotWritten(replacement.Draft()));
  // Beside the draft, which is in the folder of the file that a link leads to.
  FileReplacement::RemoveAbandonedDrafts(replacement.Folder());
  const bool written = archive->Write(ScenarioMember, scenarioFile);
  if (!archive->Close() || !written) {
    return FailToWrite(path, ReachedFileSizeLimit(replacement.Draft())
                                 ? "the file would be larger than the system lets a file be"
                                 : "the disk may be full");
  }
  if (const auto error = replacement.Commit()) return FailToWrite(path, error.message());
  return true;
}

// The archive is written from memory, so the copy of its scenario in the data folder is only for
// other tools: a save goes on without it. The copy of an earlier save would mislead them.
// It takes no more permissions than the map that it copies.
void WriteScenarioCopy(ByteSpan scenarioFile, unsigned widest) {
  const Path dataFolder = ReadDataPath();
  if (dataFolder.empty()) return;
  FileReplacement::RemoveAbandonedDrafts(dataFolder);
  const Path copy = dataFolder / TemporaryScenario;
  if (!ReplaceFile(copy, scenarioFile, Flush::No, LastLink::Stop, widest)) return;
  // Reached as the copy would have been: through no link that another user planted on the way.
  // A link at the name goes, not what it leads to.
  const Destination stale(copy, LastLink::Stop);
  if (const auto status = stale.Status(); status && !S_ISDIR(status->st_mode)) {
    unlinkat(stale.Folder(), stale.Name().c_str(), 0);
  }
}

bool WriteMap(const Scenario& scenario, const Path& path, int format) {
  const Bytes scenarioFile = WriteScenario(scenario, format);
  const auto map = StatusOf(path);
  WriteScenarioCopy(scenarioFile,
                    map && S_ISREG(map->st_mode) ? KeptPermissions(map->st_mode) : 0777);
  return WriteArchive(path, scenarioFile);
}

}  // namespace

bool MapClass::MapSave(const char* path, int format) {
  if ((format & (FormatStarCraft | FormatBroodWar | FormatHybrid)) == 0) {
    return Fail("No format was chosen.");
  }
  try {
    return CheckStartLocations(scenario_) && CheckResources(scenario_) &&
           CheckStringsFit(scenario_) && WriteMap(scenario_, path, format);
  } catch (const std::bad_alloc&) {
    return Fail("There is not enough memory.");
  }
}

}  // namespace quorvane
