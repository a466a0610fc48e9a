#include "archive/header.h"

#include <cstdint>
#include <fstream>
#include <optional>

namespace quorvane {
namespace {

// The first format's header, which is the only one that the game knows.
struct Header {
  std::uint32_t Signature;
  std::uint32_t HeaderSize;
  std::uint32_t ArchiveSize;
  std::uint16_t FormatVersion;
  std::uint16_t SectorShift;
  std::uint32_t HashTableOffset;
  std::uint32_t BlockTableOffset;
  std::uint32_t HashEntries;
  std::uint32_t BlockEntries;
};
static_assert(sizeof(Header) == 32);

constexpr std::uint32_t MpqSignature = 0x1A51504D;
// Another game's archives, which StormLib would take up if it met one first.
constexpr std::uint32_t MpkSignature = 0x1A4B504D;

constexpr std::size_t HeaderAlignment = 512;
constexpr std::size_t SearchLimit = 128 << 20;

// The upper bits of these fields get shifted out in the game, so protectors fill them with noise.
constexpr std::uint16_t SectorShiftMask = 31;
constexpr std::uint32_t EntryCountMask = 0x0FFFFFFF;

constexpr int MaxSectorShift = 22;  // A sector has 512 bytes shifted by this, in 32 bits.
// Far more than any archive has, yet read in a blink even when the file does not hold them.
constexpr std::uint32_t MaxEntries = 1 << 20;

std::optional<Header> FindHeader(const Path& path) {
  std::ifstream file(path, std::ios::binary);
  Header header{};
  for (std::size_t offset = 0; offset < SearchLimit; offset += HeaderAlignment) {
    if (!file.read(reinterpret_cast<char*>(&header), sizeof(header))) break;
    if (header.Signature == MpkSignature) break;
    if (header.Signature == MpqSignature && header.HeaderSize >= sizeof(header)) return header;
    file.ignore(HeaderAlignment - sizeof(header));
  }
  return std::nullopt;
}

}  // namespace

bool HasSafeHeader(const Path& path) {
  // Opening a pipe would wait for ever.
  if (std::error_code error; !std::filesystem::is_regular_file(path, error)) return false;
  const auto header = FindHeader(path);
  return header && (header->SectorShift & SectorShiftMask) <= MaxSectorShift &&
         (header->HashEntries & EntryCountMask) <= MaxEntries &&
         (header->BlockEntries & EntryCountMask) <= MaxEntries;
}

}  // namespace quorvane
