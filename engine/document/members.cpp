#include "document/members.h"

#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "archive/archive.h"
#include "platform/destination.h"
#include "platform/installation.h"
#include "platform/message_box.h"
#include "platform/replacement.h"
#include "platform/text.h"
#include "platform/trust.h"
#include "platform/write_errors.h"
#include "scenario/sections.h"
#include "scenario/string_section.h"

namespace quorvane {
namespace {

constexpr char OpenFailedText[] = "Failed to open archive \r\n";

Message Warning(std::string text, std::string title) {
  return {.Text = std::move(text), .Title = std::move(title), .Icon = MessageIcon::Exclamation};
}

bool Fail(const Message& message) {
  ShowMessage(message);
  return false;
}

// Protected maps have no list, or a false one, but the game finds a sound by a string alone.
std::vector<std::string> MemberNames(const Archive& archive) {
  std::vector<std::string> names = archive.ListedMembers();
  const Bytes scenario = archive.Read(ScenarioMember).value_or(Bytes());
  const StringTable strings =
      ReadStringSection(Sections(scenario).Last("STR ").value_or(ByteSpan()));
  for (StringId id = 1; id <= strings.Count(); ++id) {
    if (archive.CanList(strings.Text(id))) names.emplace_back(strings.Text(id));
  }
  return names;
}

std::string ListText(const std::vector<std::string>& names) {
  std::string text;
  std::unordered_set<std::string> seen;
  for (const std::string& name : names) {
    if (!seen.insert(LowerCase(name)).second) continue;
    // Under another spelling the old scenario would pass for a sound, and replace a saved one.
    text += EqualIgnoringCase(name, ScenarioMember) ? ScenarioMember : name;
    text += "\r\n";
  }
  return text;
}

enum class Outcome { Changed, NotOpened, Failed };

// What a change may add beyond the bytes that it was given: grown tables, the renewed list, and
// packing that does not pay off.
std::uintmax_t MostGrowth(const Archive& changed) {
  constexpr std::size_t tableEntries = 2 * 16;  // A hash and a block entry of 16 bytes each.
  constexpr std::uintmax_t listRoom = 64 << 10;
  const std::size_t written = changed.BytesWritten();
  return written + written / 4 + tableEntries * changed.Capacity() + listRoom;
}

// Works on a copy, because StormLib writes a new member over the tables of the old ones.
Outcome ChangeArchive(const Path& path, const std::function<bool(Archive&)>& change) {
  // The file is about to be replaced, and the messages of a failure wait for the user.
  Archive::CloseShared();
  // The one opening of the file: what is vetted is what is copied into the draft.
  const auto old = Archive::OpenToRead(path);
  if (!old) return Outcome::NotOpened;
  FileReplacement replacement(path);
  if (replacement.Error()) return Outcome::NotOpened;
  // The change replaces the file that it read, or none: a file put at the name meanwhile is left
  // alone (FileReplacement::OpenTarget).
  const auto target = replacement.OpenTarget();
  if (!target || target->Stamp().Device != old->Stamp().Device ||
      target->Stamp().Node != old->Stamp().Node) {
    return Outcome::NotOpened;
  }
  std::error_code unnamed;
  const auto draft = replacement.LibraryName(unnamed);
  if (!draft) return Outcome::NotOpened;
  // A draft that is being built is known to be sound, and is changed in place: a failure discards
  // it whole.
  if (replacement.InPlace()) {
    auto archive = Archive::OpenToChange(*draft);
    if (!archive) return Outcome::NotOpened;
    if (!change(*archive) || !archive->Close()) return Outcome::Failed;
    return replacement.Commit() ? Outcome::Failed : Outcome::Changed;
  }

  const auto scenario = old->Read(ScenarioMember);
  std::vector<std::string> names = MemberNames(*old);
  names.emplace_back(ScenarioMember);
  // What its reader takes but a change cannot is refused as a change that failed.
  const auto contents = old->IsSafeToChange(names) ? old->Contents() : std::nullopt;
  if (!contents || replacement.Write(*contents)) return Outcome::Failed;
  auto archive = Archive::OpenToChange(*draft);
  if (!archive) return Outcome::NotOpened;
  if (!change(*archive)) return Outcome::Failed;

  const std::uintmax_t mostSize = contents->size() + MostGrowth(*archive);
  const bool newScenario = archive->Wrote(ScenarioMember);
  if (!archive->Close()) return Outcome::Failed;

  // No vetting foresees every damage: what the change left must open as the old file did, with its
  // scenario unless it was replaced, and must not have grown far beyond what was added.
  const auto written = StatusOf(replacement.Draft());
  const auto changed = Archive::OpenToRead(replacement.Draft());
  const auto kept = scenario && changed ? changed->Read(ScenarioMember) : std::nullopt;
  if (!written || static_cast<std::uintmax_t>(written->st_size) > mostSize || !changed ||
      (scenario && (!kept || (!newScenario && kept != scenario)))) {
    return Outcome::Failed;
  }
  return replacement.Commit() ? Outcome::Failed : Outcome::Changed;
}

bool Report(Outcome outcome, const Message& notOpened, const Message& failed) {
  return outcome == Outcome::Changed || Fail(outcome == Outcome::NotOpened ? notOpened : failed);
}

}  // namespace

bool WriteMemberList(const std::string& archivePath) {
  const Archive* archive = Archive::OpenToReadShared(archivePath);
  if (!archive) return Fail(Warning(OpenFailedText + archivePath, "MapGetListFile Error"));
  // With no data folder, the list would land in whatever folder is current.
  const Path dataFolder = ReadDataPath();
  if (dataFolder.empty()) {
    Archive::CloseShared();
    ShowError("The list of the archive's members was not written: Quorvane has no data folder.");
    return false;
  }
  const Path list = dataFolder / ListFileMember;
  FileReplacement::RemoveAbandonedDrafts(dataFolder);
  const auto error =
      ReplaceFile(list, AsBytes(ListText(MemberNames(*archive))), Flush::No, LastLink::Stop);
  if (error) {
    Archive::CloseShared();
    ShowError("Could not write " + list.native() + "\r\n" + DescribeWriteError(list, error));
  }
  return !error;
}

bool AddMember(const std::string& archivePath, const std::string& diskFile,
               const std::string& member) {
  const auto add = [&](Archive& archive) {
    const auto contents = ReadFile(diskFile);
    return contents && archive.Write(member, *contents);
  };
  return Report(ChangeArchive(archivePath, add),
                Warning(archivePath, "MapAddFile - Open Archive Failed"),
                Warning(diskFile, "MapAddFile - Add File Failed"));
}

bool ExtractMember(const std::string& archivePath, const std::string& member,
                   const std::string& diskFile) {
  const Archive* archive = Archive::OpenToReadShared(archivePath);
  if (!archive) {
    ShowError(archivePath, "MapExtractFile - Failed to open archive");
    return false;
  }
  const auto contents = archive->Read(member);
  const std::error_code error = contents ? ReplaceFile(diskFile, *contents, Flush::No)
                                         : std::make_error_code(std::errc::io_error);
  if (error) {
    Archive::CloseShared();
    // What another user put in the way is named, since the user could not tell it otherwise.
    const bool refused = IsTrustError(error);
    ShowError(refused ? member + "\r\n" + DescribeWriteError(diskFile, error) : member,
              "MapExtractFile - Failed to extract file");
  }
  return !error;
}

bool DeleteMember(const std::string& archivePath, const std::string& member) {
  const auto remove = [&](Archive& archive) { return archive.Remove(member); };
  return Report(ChangeArchive(archivePath, remove), Warning(archivePath, "Failed to open archive"),
                Warning(member, "Failed to delete file"));
}

bool RenameMember(const std::string& archivePath, const std::string& oldName,
                  const std::string& newName) {
  constexpr char title[] = "MapRenameFile Error";
  const auto rename = [&](Archive& archive) { return archive.Rename(oldName, newName); };
  return Report(ChangeArchive(archivePath, rename), Warning(OpenFailedText + archivePath, title),
                Warning("Failed to rename file \r\n" + oldName, title));
}

}  // namespace quorvane
