// Reading the sectors of a member that StormLib has found. Its own reader is not used, because a
// damaged member makes it overrun its table of sectors, end the process, or never return.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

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

// Where the member's stored sectors end, from its start, as its table of sectors tells; nothing
// when that cannot be read. StormLib takes the member to end where its block says.
std::optional<std::uint32_t> StoredEnd(RawFile& file, const MemberLayout& member);

// What the unpacking program is asked and answers (unpacking.h): a member's flags and its sectors,
// decrypted but still packed, and then the member, or nothing when it is damaged.
struct Sector {
  // One that packing would not have made smaller is stored as it is.
  bool IsPacked() const { return Stored.size() < Size; }

  Bytes Stored;
  std::size_t Size;
};
Bytes UnpackingRequest(std::uint32_t flags, const std::vector<Sector>& sectors);
std::optional<Bytes> AnswerUnpackingRequest(ByteSpan request);

}  // namespace quorvane
