#include "archive/vetting.h"

#include <StormLib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quorvane {
namespace {

constexpr std::uint32_t HeaderAlignment = 512;
constexpr std::uint32_t SearchLimit = 128 << 20;

// The upper bits of these fields get shifted out in the game, so protectors fill them with noise.
constexpr std::uint16_t SectorShiftMask = 31;
constexpr std::uint32_t EntryCountMask = 0x0FFFFFFF;

constexpr int MaxSectorShift = 22;  // A sector has 512 bytes shifted by this, in 32 bits.
// Far more than any archive has, yet read in a blink even when the file does not hold them.
constexpr std::uint32_t MaxEntries = 1 << 20;

// What lies beyond the end of the file counts as zeros, as it does for StormLib.
template <typename Entry>
std::vector<Entry> ReadTable(RawFile& file, std::uint32_t offset, std::uint32_t count,
                             const char* name) {
  Bytes bytes = file.Read(offset, count * sizeof(Entry));
  bytes.resize(count * sizeof(Entry));
  Decrypt(bytes, HashName(name, HashKind::Key));
  std::vector<Entry> table(count);
  std::ranges::copy(bytes, reinterpret_cast<std::uint8_t*>(table.data()));
  return table;
}

// The blocks that the hash table gives for a name in the neutral language.
std::vector<std::uint32_t> BlocksNamed(const std::vector<TMPQHash>& table, std::string_view name) {
  const std::uint32_t nameA = HashName(name, HashKind::NameA);
  const std::uint32_t nameB = HashName(name, HashKind::NameB);
  std::vector<std::uint32_t> blocks;
  std::size_t slot = HashName(name, HashKind::Slot);
  for (std::size_t probes = 0; probes < table.size(); ++probes, ++slot) {
    slot &= table.size() - 1;
    const TMPQHash& entry = table[slot];
    if (entry.dwBlockIndex == HASH_ENTRY_FREE) break;
    if (entry.dwName1 == nameA && entry.dwName2 == nameB && entry.lcLocale == 0) {
      blocks.push_back(entry.dwBlockIndex & BLOCK_INDEX_MASK);
    }
  }
  return blocks;
}

// Whether StormLib takes the block that a name leads to for a member. It leaves those out of its
// own table that do not exist, claim 2 GB or more, or begin past the file's end.
bool HoldsMember(RawFile& file, std::uint32_t start, const TMPQBlock& block) {
  const std::uint32_t offset = start + block.dwFilePos;
  return (block.dwFlags & MPQ_FILE_EXISTS) != 0 && block.dwFSize <= INT32_MAX &&
         offset < static_cast<std::uint64_t>(file.Stamp().Size);
}

// Whether StormLib may take a name for another member's when it adds a member by it, and stop the
// process, as it adds the list on closing. It may give a new member the block that a name leads to
// if that holds no member, or the next one after the table; the name then leads to the new member.
// And it opens no member by a name for another platform, so never learns it, yet adds over it.
bool MisleadsAnAddition(RawFile& file, std::uint32_t start, const TMPQHash& entry,
                        const std::vector<TMPQBlock>& blocks) {
  if (entry.dwBlockIndex == HASH_ENTRY_FREE || entry.dwBlockIndex == HASH_ENTRY_DELETED)
    return false;
  const std::uint32_t index = entry.dwBlockIndex & BLOCK_INDEX_MASK;
  return entry.Platform != 0 || index >= blocks.size() || !HoldsMember(file, start, blocks[index]);
}

// StormLib ends the process when a signature has a name but no contents.
bool HasHollowSignature(RawFile& file, std::uint32_t start, const TMPQHeader& header) {
  const auto named = BlocksNamed(ReadTable<TMPQHash>(file, start + header.dwHashTablePos,
                                                     header.dwHashTableSize, "(hash table)"),
                                 SIGNATURE_NAME);
  if (named.empty()) return false;
  const auto blocks = ReadTable<TMPQBlock>(file, start + header.dwBlockTablePos,
                                           header.dwBlockTableSize, "(block table)");
  return std::ranges::any_of(named, [&](std::uint32_t index) {
    // It ignores an index beyond the longer of the two tables.
    if (index >= blocks.size()) return index < header.dwHashTableSize;
    return !HoldsMember(file, start, blocks[index]);
  });
}

bool IsSafe(RawFile& file, std::uint32_t start, TMPQHeader header) {
  header.dwHashTableSize &= EntryCountMask;
  header.dwBlockTableSize &= EntryCountMask;
  return (header.wSectorSize & SectorShiftMask) <= MaxSectorShift &&
         header.dwHashTableSize <= MaxEntries && header.dwBlockTableSize <= MaxEntries &&
         !HasHollowSignature(file, start, header);
}

// The header that StormLib takes up, and where it starts.
std::optional<std::pair<std::uint32_t, TMPQHeader>> FindHeader(RawFile& file) {
  for (std::uint32_t start = 0; start < SearchLimit; start += HeaderAlignment) {
    const Bytes bytes = file.Read(start, MPQ_HEADER_SIZE_V1);
    if (bytes.size() < MPQ_HEADER_SIZE_V1) break;
    TMPQHeader header{};
    std::memcpy(&header, bytes.data(), bytes.size());
    // Another game's format, which StormLib would take up if it met it first.
    if (header.dwID == ID_MPK) break;
    if (header.dwID == ID_MPQ && header.dwHeaderSize >= MPQ_HEADER_SIZE_V1)
      return std::pair(start, header);
  }
  return std::nullopt;
}

}  // namespace

bool IsSafeToOpen(RawFile& file) {
  const auto found = FindHeader(file);
  return found && IsSafe(file, found->first, found->second);
}

bool IsSafeToChange(RawFile& file, const std::vector<std::string>& names) {
  const auto found = FindHeader(file);
  if (!found) return false;
  const auto& [start, header] = *found;
  const auto blocks =
      ReadTable<TMPQBlock>(file, start + header.dwBlockTablePos,
                           header.dwBlockTableSize & EntryCountMask, "(block table)");
  const auto size = static_cast<std::uint64_t>(file.Stamp().Size);
  const bool inFile = std::ranges::all_of(blocks, [&](const TMPQBlock& block) {
    return (block.dwFlags & MPQ_FILE_EXISTS) == 0 ||
           std::uint64_t{start} + block.dwFilePos + block.dwCSize <= size;
  });
  if (!inFile) return false;

  const auto hashes = ReadTable<TMPQHash>(file, start + header.dwHashTablePos,
                                          header.dwHashTableSize & EntryCountMask, "(hash table)");
  const auto misleads = [&](const TMPQHash& entry) {
    return MisleadsAnAddition(file, start, entry, blocks);
  };
  if (std::ranges::any_of(hashes, misleads)) return false;
  std::set<std::pair<std::uint32_t, std::uint32_t>> seenNames;
  std::set<std::uint32_t> seenBlocks;
  for (const std::string& name : names) {
    const auto hash = std::pair(HashName(name, HashKind::NameA), HashName(name, HashKind::NameB));
    if (!seenNames.insert(hash).second) continue;
    const auto named = BlocksNamed(hashes, name);
    if (named.size() > 1) return false;
    if (!named.empty() && !seenBlocks.insert(named.front()).second) return false;
  }
  return true;
}

}  // namespace quorvane
