/*
 * Moves maps between the engine, archive files and member folders, and names the files that saves
 * and backups go to. Writing goes through a FileReplacement: the engine saves into a draft, and
 * only Commit puts it at the final path, so a failure before that leaves the file there as it was.
 * WriteMapFile also adds the members to the draft, while backups and digests cover the map alone.
 * An empty MapDigest means that none could be taken.
 */
#include "main/files/map_archive.h"

#include <QCryptographicHash>
#include <set>

#include "common/messages.h"
#include "common/settings_store.h"
#include "common/tree_list.h"
#include "platform/destination.h"
#include "platform/replacement.h"
#include "platform/system.h"
#include "platform/text.h"
#include "platform/trust.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr std::size_t ExtensionLength = 4;    // With its point.
constexpr char ScratchSave[] = "digest.scm";  // In the state folder, and never kept.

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
  // If arena.SCM exists, it is chosen for arena.scm. Arena.scm has another stem, so the wanted
  // name would stay.
  const Path found =
      FindIgnoringCase(file.has_parent_path() ? file.parent_path() : ".", file.filename().native());
  return found.stem() == file.stem() ? file.parent_path() / found.filename() : file;
}

SaveTarget Target(MapHandle hMap, const Path& mapPath, const std::string& infix) {
  std::int32_t version = 0;
  GetMapVersion(hMap, &version);
  // A map named .scx keeps that extension even when its version is not FormatBroodWar.
  const bool broodWar = mapPath.native().ends_with('x') || version == FormatBroodWar;

  std::string file = mapPath;
  // Only an extension of four characters is cut: arena.scm becomes arena, while arena.b1 is kept
  // whole and becomes arena.b1.scm.
  if (mapPath.extension().native().size() == ExtensionLength) {
    file.resize(file.size() - ExtensionLength);
  }
  file += infix + (broodWar ? ".scx" : ".scm");
  // A result that differs from the map's own path only in case gives that path, so Arena.SCM is
  // not saved beside itself as Arena.scm.
  return {EqualIgnoringCase(file, mapPath.native()) ? mapPath : MatchExtension(file),
          (broodWar ? FormatBroodWar : FormatHybrid) | FormatEditorSections};
}

// Saves the map into the draft. The engine knows only the draft, whose name would mean nothing to
// the user, so its messages name the file.
bool SaveIntoDraft(MapHandle hMap, const FileReplacement& replacement, const Path& path,
                   int format) {
  const Path& draft = replacement.Draft();
  const MessagePresenter renaming([&](Message message) {
    if (const auto at = message.Text.find(draft); at != std::string::npos) {
      message.Text.replace(at, draft.native().size(), path);
    }
    return renaming.PassOn(message);
  });
  return MapSave(hMap, draft.c_str(), format) != 0;
}

// Answering No to questions keeps the engine from repairing the map while only a digest is being
// taken.
Answer Silently(const Message& message) {
  return message.Buttons == MessageButtons::Ok ? Answer::Ok : Answer::No;
}

MapDigest DigestOf(const Path& file) {
  const std::optional<Bytes> bytes = ReadFile(file);
  if (!bytes) return {};
  return QCryptographicHash::hash(QByteArrayView(bytes->data(), std::ssize(*bytes)),
                                  QCryptographicHash::Sha256);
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
    // Names that differ only in case count as one member, and the first of them is extracted.
    if (member.empty() || IsReservedMember(member) || !seen.insert(LowerCase(member)).second) {
      continue;
    }
    // The call is made whatever complete already holds, so one member that fails does not keep the
    // rest from being extracted.
    complete &=
        MapExtractFile(archive.c_str(), member.c_str(), members.FileOf(member).c_str()) != 0;
  }
  return complete;
}

bool WriteMapFile(MapHandle hMap, const Path& path, int format, MemberFolder& members) {
  FileReplacement replacement(path);
  std::error_code error = replacement.Error();
  if (!error) {
    if (!SaveIntoDraft(hMap, replacement, path, format) ||
        !StoreMapFiles(replacement.Draft(), members)) {
      return false;
    }
    error = replacement.Commit();
  }
  if (error) ReportFileError("save", path, error);
  return !error;
}

MapDigest DigestOfSave(MapHandle hMap, int format) {
  const MessagePresenter silent(Silently);
  if (MakeFolders(StateFolder())) return {};
  // Never committed: the draft is only read back for its digest.
  const FileReplacement scratch(StateFolder() / ScratchSave, LastLink::Stop);
  if (scratch.Error() || !MapSave(hMap, scratch.Draft().c_str(), format)) return {};
  return DigestOf(scratch.Draft());
}

MapDigest DigestOfFile(const Path& file, int format) {
  const MessagePresenter silent(Silently);
  MapHandle hMap = NoMap;
  if (!MapOpen(file.c_str(), &hMap)) return {};
  // The bytes of the file itself would not do, as it can hold sounds or be in another format. The
  // map is saved again as a backup would be.
  MapDigest digest = DigestOfSave(hMap, format);
  MapClose(hMap);
  return digest;
}

// Returns the digest whether the backup was written or its content was already held, and nothing
// when it failed.
std::optional<MapDigest> WriteBackup(MapHandle hMap, const SaveTarget& backup, const Path& map,
                                     const std::function<bool(const MapDigest&)>& held) {
  // The backup has its map's owner and permissions, and never more while it is built.
  std::optional<struct stat> like = map.empty() ? std::nullopt : StatusOf(map);
  // Only a regular file passes on its owner and permissions.
  if (like && !S_ISREG(like->st_mode)) like.reset();
  FileReplacement replacement(backup.File, LastLink::Follow,
                              like ? KeptPermissions(like->st_mode) : 0777);
  if (like) replacement.TakeOwnerAndPermissionsOf(*like);
  std::error_code error = replacement.Error();
  MapDigest digest;
  if (!error) {
    if (!SaveIntoDraft(hMap, replacement, backup.File, backup.Format)) return std::nullopt;
    digest = DigestOf(replacement.Draft());
    // An empty digest cannot show that the content is held anywhere, so the backup is then
    // written.
    if (!digest.isEmpty() && held(digest)) return digest;
    error = replacement.Commit();
  }
  if (error) {
    ReportFileError("save", backup.File, error);
    return std::nullopt;
  }
  return digest;
}

SaveTarget QuickSaveTarget(MapHandle hMap, const Path& mapPath) {
  return Target(hMap, mapPath, "");
}

SaveTarget BackupTarget(MapHandle hMap, const Path& mapPath) {
  // For example, arena.scm gives arena.bak.scm, or arena.bak.scx for a Brood War map.
  return Target(hMap, mapPath, ".bak");
}

}  // namespace quorvane
