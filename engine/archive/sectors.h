// Reading the sectors of a member that StormLib has found. Its own reader is not used, because a
// damaged member makes it overrun its table of sectors, end the process, or never return.
#pragma once

#include <cstdint>
#include <optional>

#include "archive/raw_file.h"

namespace quorvane {

struct MemberLayout {
  std::uint32_t Offset;  // In the file.
  std::uint32_t StoredSize;
  std::uint32_t Size;
  std::uint32_t SectorSize;
  std::uint32_t Flags;
  std::uint32_t Key;
};

// Nothing when the member is damaged.
std::optional<Bytes> ReadSectors(RawFile& file, const MemberLayout& member);

}  // namespace quorvane
