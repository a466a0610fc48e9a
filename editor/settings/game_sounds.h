// The game's own sounds, as the tree of sounds.lst names them.
#pragma once

#include <optional>
#include <string>

#include "common/member_folder.h"

class QTreeWidgetItem;

namespace quorvane {

struct GameSound {
  std::string Source;  // An archive of the game, the label of its CD, or "unknown".
  std::string Member;
};

// Nothing for null, for a folder, and for an item outside every source's folder.
std::optional<GameSound> SoundOf(const QTreeWidgetItem* node);

// The sound's file in the cache, into which it is extracted on first use. Nothing when its source
// is out of reach or the extraction fails.
std::optional<Path> FetchSound(MemberFolder& cache, const GameSound& sound);

}  // namespace quorvane
