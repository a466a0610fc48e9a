// Where the game and the editor's data are, and how much a map may hold, according to the registry.
#pragma once

#include <cstdint>
#include <system_error>

#include "platform/files.h"

namespace quorvane {

inline constexpr char StarDatName[] = "StarDat.mpq";
inline constexpr char BrooDatName[] = "BrooDat.mpq";

// The game's folder; empty when it is not set.
Path ReadInstallPath();
// Whether the expansion is installed.
bool ReadBroodWarFlag();
// Sets the game's folder and, as the game's installer would, the expansion flag to match it.
// Answers why they could not be written, or nothing; unwritten, they hold for the rest of the run.
std::error_code WriteInstallPath(const Path& folder);

// The editor's data folder; empty when it is not set.
Path ReadDataPath();

// A registry value that limits one of a map's lists.
struct Limit {
  const char* Name;
  std::int32_t Default;
};

inline constexpr Limit UnitLimit{"MAX_UNIT", 1650};
inline constexpr Limit SpriteLimit{"MAX_THG2", 1024};
inline constexpr Limit TriggerLimit{"MAX_TRIG", 2048};
inline constexpr Limit BriefingLimit{"MAX_MBRF", 256};

// The default when the value is missing or negative.
std::int32_t ReadLimit(const Limit& limit);

}  // namespace quorvane
