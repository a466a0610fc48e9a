#include "main/files/map_archive.h"

#include <set>

#include "common/messages.h"
#include "common/settings_store.h"
#include "common/tree_list.h"
#include "platform/replacement.h"
#include "platform/text.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr std::size_t ExtensionLength = 4;  // With its point.

bool StoreMapFiles(const Path& archive, MemberFolder& members) {
  for (const std::string& member : members.Members().value_or(std::vector<std::string>())) {
    if (IsReservedMember(member)) continue;
    // The engine reads what was opened here, whatever is put at the name in the meantime.
    const std::optional<OpenFile> file = members.Open(member);
    if (!file) continue;
    if (!MapAddFile(archive.c_str(), file->Reach().c_str(), member.c_str())) return false;
  }
  return true;
}

// The file of this name that is there already, whatever the case of its extension.
Path MatchExtension(const Path& file) {
  const Path found =
      FindIgnoringCase(file.has_parent_path() ? file.parent_path() : ".", file.filename().native());
  return found.stem() == file.stem() ? file.parent_path() / found.filename() : file;
}

SaveTarget Target(MapHandle hMap, const Path& mapPath, const std::string& infix) {
  std::int32_t version = 0;
  GetMapVersion(hMap, &version);
  const bool broodWar = mapPath.native().ends_with('x') || version == FormatBroodWar;

  std::string file = mapPath;
  if (mapPath.extension().native().size() == ExtensionLength) {
    file.resize(file.size() - ExtensionLength);
  }
  file += infix + (broodWar ? ".scx" : ".scm");
  return {EqualIgnoringCase(file, mapPath.native()) ? mapPath : MatchExtension(file),
          (broodWar ? FormatBroodWar : FormatHybrid) | FormatEditorSections};
}

}  // namespace

bool ExtractMapFiles(const Path& archive, MemberFolder& members) {
  if (!members.Usable()) return false;
  const auto list =
      MapGetListFile(archive.c_str()) ? ReadFile(GetDataPath() / ListFileMember) : std::nullopt;
  if (!list) return false;

  bool complete = true;
  std::set<std::string> seen;
  for (const std::string_view line : SplitLines(AsText(*list))) {
    const std::string member(line);
    if (member.empty() || IsReservedMember(member) || !seen.insert(LowerCase(member)).second) {
      continue;
    }
    complete &=
        MapExtractFile(archive.c_str(), member.c_str(), members.FileOf(member).c_str()) != 0;
  }
  return complete;
}

bool WriteMapFile(MapHandle hMap, const Path& path, int format, MemberFolder& members) {
  FileReplacement replacement(path);
  std::error_code error = replacement.Error();
  if (!error) {
    const Path& draft = replacement.Draft();
    // The engine knows only the draft, whose name would mean nothing to the user.
    const MessagePresenter renaming([&](Message message) {
      if (const auto at = message.Text.find(draft); at != std::string::npos) {
        message.Text.replace(at, draft.native().size(), path);
      }
      return renaming.PassOn(message);
    });
    if (!MapSave(hMap, draft.c_str(), format) || !StoreMapFiles(draft, members)) return false;
    error = replacement.Commit();
  }
  if (error) ReportFileError("save", path, error);
  return !error;
}

SaveTarget QuickSaveTarget(MapHandle hMap, const Path& mapPath) {
  return Target(hMap, mapPath, "");
}

SaveTarget BackupTarget(MapHandle hMap, const Path& mapPath) {
  return Target(hMap, mapPath, ".bak");
}

}  // namespace quorvane
