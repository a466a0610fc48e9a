/*
 * Turns an item of the sound tree into a source and a member path, and supplies that sound as a
 * file. SoundOf derives both from the item's place in the tree; FetchSound returns the cached file
 * or extracts it from the archive that ArchiveOf finds for the source.
 */
#include "settings/game_sounds.h"

#include <QApplication>
#include <QStorageInfo>
#include <algorithm>

#include "common/code_page.h"
#include "common/messages.h"
#include "common/paths.h"
#include "common/settings_store.h"
#include "common/tree_view.h"
#include "quorvane/engine.h"
#include "settings/member_files.h"

namespace quorvane {
namespace {

// The volume label must match exactly; the archive on the disc is Install.exe itself.
std::optional<Path> ArchiveOnCd(const QString& label) {
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    const bool optical = volume.fileSystemType() == "iso9660" || volume.fileSystemType() == "udf";
    if (optical && volume.name() == label) {
      return FindIgnoringCase(ToPath(volume.rootPath()), "Install.exe");
    }
  }
  return std::nullopt;
}

std::optional<Path> ArchiveOf(const std::string& source) {
  if (source == "unknown") return std::nullopt;
  if (source == "StarDat" || source == "BrooDat") {
    return FindIgnoringCase(GetGameInstallPath(), source + ".mpq");
  }
  return ArchiveOnCd(DecodeMapText(source));
}

}  // namespace

std::optional<GameSound> SoundOf(const QTreeWidgetItem* node) {
  if (!TreeView::NumberOf(node) || !node->parent()) return std::nullopt;
  std::string member = TreeView::TextOf(node);
  const QTreeWidgetItem* folder = node->parent();
  // Stops at the topmost folder, which names the source and stays out of the path: StarDat > sound
  // > Misc > a.wav gives the member sound\Misc\a.wav.
  for (; folder->parent(); folder = folder->parent()) {
    member.insert(0, TreeView::TextOf(folder) + '\\');
  }
  std::ranges::replace(member, '/', '\\');
  return GameSound{TreeView::TextOf(folder), member};
}

std::optional<Path> FetchSound(MemberFolder& cache, const GameSound& sound) {
  if (!cache.HasLocation()) {
    ReportNoDataFolder();
    return std::nullopt;
  }
  // Never a folder that someone else made: what is fetched could go where their links lead.
  if (const std::error_code error = cache.Create()) {
    ReportFileError("create", cache.Location(), error);
    return std::nullopt;
  }
  // Looked up before the archive, so a sound already extracted needs no CD.
  if (auto cached = FindMemberFile(cache, sound.Member)) return cached;
  const std::optional<Path> archive = ArchiveOf(sound.Source);
  if (!archive) return std::nullopt;
  const Path file = cache.FileOf(sound.Member);
  if (MapExtractFile(archive->c_str(), sound.Member.c_str(), file.c_str())) return file;
  QApplication::beep();  // In place of the sound. The engine has said what went wrong.
  return std::nullopt;
}

}  // namespace quorvane
