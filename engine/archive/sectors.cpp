#include "archive/sectors.h"

#include <StormLib.h>
#include <bzlib.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "archive/unpacking.h"

namespace quorvane {
namespace {

constexpr std::uint8_t GameMethods = MPQ_COMPRESSION_HUFFMANN | MPQ_COMPRESSION_ZLIB |
                                     MPQ_COMPRESSION_PKWARE | MPQ_COMPRESSION_ADPCM_MONO |
                                     MPQ_COMPRESSION_ADPCM_STEREO;

// A sector may unpack to a little less than it should, and is then filled up with zeros.
constexpr std::size_t MaxShortfall = 64 << 10;

// Where each sector begins within the member, and where the last one ends.
std::optional<std::vector<std::uint32_t>> SectorBounds(RawFile& file, const MemberLayout& member) {
  const bool packed = (member.Flags & MPQ_FILE_COMPRESS_MASK) != 0;
  if (member.Flags & MPQ_FILE_SINGLE_UNIT) {
    return std::vector<std::uint32_t>{0, packed ? member.StoredSize : member.Size};
  }

  std::vector<std::uint32_t> bounds((member.Size - 1) / member.SectorSize + 2, member.Size);
  if (!packed) {
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) bounds[i] = i * member.SectorSize;
    return bounds;
  }

  const std::size_t tableSize = bounds.size() * sizeof(bounds[0]);
  Bytes table = file.Read(member.Offset, tableSize);
  if (table.size() < tableSize) return std::nullopt;
  if (member.Flags & MPQ_FILE_ENCRYPTED) Decrypt(table, member.Key - 1);
  for (std::size_t i = 0; i < bounds.size(); ++i) bounds[i] = WordAt(table, i);
  return bounds;
}

// Answers the number of bytes that came out, or nothing.
std::optional<std::size_t> Unpack(Bytes& stored, std::uint32_t flags, char* out, int room) {
  const int storedSize = static_cast<int>(stored.size());
  if ((flags & MPQ_FILE_COMPRESS) == 0) {
    if (!SCompExplode(out, &room, stored.data(), storedSize)) return std::nullopt;
    return room;
  }
  const std::uint8_t methods = stored.front();
  if (methods == MPQ_COMPRESSION_BZIP2) {
    // StormLib would wait for ever for the rest of a stream that has been cut short.
    auto size = static_cast<unsigned>(room);
    char* stream = reinterpret_cast<char*>(stored.data()) + 1;
    if (BZ2_bzBuffToBuffDecompress(out, &size, stream, storedSize - 1, 0, 0) != BZ_OK)
      return std::nullopt;
    return size;
  }
  if ((methods & ~GameMethods) != 0 || !SCompDecompress(out, &room, stored.data(), storedSize)) {
    return std::nullopt;
  }
  return room;
}

bool AppendSector(Bytes& contents, Sector& sector, std::uint32_t flags) {
  if (!sector.IsPacked()) {
    contents.insert(contents.end(), sector.Stored.data(), sector.Stored.data() + sector.Size);
    return true;
  }
  // Left untouched, this costs no memory beyond what really comes out.
  const auto out = std::make_unique_for_overwrite<char[]>(sector.Size);
  const auto unpacked = Unpack(sector.Stored, flags, out.get(), static_cast<int>(sector.Size));
  if (!unpacked || *unpacked > sector.Size || sector.Size - *unpacked > MaxShortfall) return false;
  const ByteSpan bytes = AsBytes({out.get(), *unpacked});
  contents.insert(contents.end(), bytes.begin(), bytes.end());
  contents.resize(contents.size() + sector.Size - *unpacked);
  return true;
}

// Decrypted, but still packed.
std::optional<std::vector<Sector>> LoadSectors(RawFile& file, const MemberLayout& member) {
  const auto bounds = SectorBounds(file, member);
  if (!bounds) return std::nullopt;
  const std::size_t sectorSize =
      member.Flags & MPQ_FILE_SINGLE_UNIT ? member.Size : member.SectorSize;

  for (std::size_t index = 0; index + 1 < bounds->size(); ++index) {
    const std::size_t storedSize = (*bounds)[index + 1] - (*bounds)[index];
    if (storedSize == 0 || storedSize > std::max<std::size_t>(sectorSize, member.SectorSize))
      return std::nullopt;
  }
  // So the sectors follow one another, and are read in one piece unless they wrap round the
  // offsets: a read of its own for each would cost more than unpacking it.
  const std::uint32_t start = member.Offset + bounds->front();
  const std::uint32_t span = bounds->back() - bounds->front();
  const bool inOnePiece = start <= UINT32_MAX - span;
  const Bytes all = inOnePiece ? file.Read(start, span) : Bytes();
  if (inOnePiece && all.size() < span) return std::nullopt;

  std::vector<Sector> sectors;
  for (std::size_t index = 0; index + 1 < bounds->size(); ++index) {
    const std::size_t storedSize = (*bounds)[index + 1] - (*bounds)[index];
    Bytes stored;
    if (inOnePiece) {
      const auto from = all.begin() + ((*bounds)[index] - bounds->front());
      stored.assign(from, from + static_cast<std::ptrdiff_t>(storedSize));
    } else {
      stored = file.Read(member.Offset + (*bounds)[index], storedSize);
      if (stored.size() < storedSize) return std::nullopt;
    }
    if (member.Flags & MPQ_FILE_ENCRYPTED) Decrypt(stored, member.Key + index);
    sectors.push_back({std::move(stored), std::min(sectorSize, member.Size - index * sectorSize)});
  }
  return sectors;
}

std::optional<Bytes> UnpackAll(std::vector<Sector>& sectors, std::uint32_t flags,
                               std::size_t size) {
  Bytes contents;
  // Every sector is in the file, and the whole member comes out of them or nothing does. Growing
  // step by step would copy it again and again, each time into memory that is new to the process.
  contents.reserve(size);
  const bool unpacked = std::ranges::all_of(
      sectors, [&](Sector& sector) { return AppendSector(contents, sector, flags); });
  if (!unpacked) return std::nullopt;
  return contents;
}

void AppendWord(Bytes& bytes, std::uint32_t word) {
  const auto* const from = reinterpret_cast<const std::uint8_t*>(&word);
  bytes.insert(bytes.end(), from, from + sizeof(word));
}

}  // namespace

std::optional<Bytes> ReadSectors(RawFile& file, const MemberLayout& member) {
  if (member.Size == 0) return Bytes();
  auto sectors = LoadSectors(file, member);
  if (!sectors) return std::nullopt;
  // Damaged data crashes the Huffman decoder, which some sounds need, and only running it tells.
  const bool risky =
      (member.Flags & MPQ_FILE_COMPRESS) != 0 &&
      std::ranges::any_of(*sectors, [](const Sector& sector) {
        return sector.IsPacked() && (sector.Stored.front() & MPQ_COMPRESSION_HUFFMANN) != 0;
      });
  if (!risky) return UnpackAll(*sectors, member.Flags, member.Size);
  return UnpackApart(UnpackingRequest(member.Flags, *sectors), member.Size,
                     [&] { return UnpackAll(*sectors, member.Flags, member.Size); });
}

std::optional<std::uint32_t> StoredEnd(RawFile& file, const MemberLayout& member) {
  if (member.Size == 0) return 0;
  const auto bounds = SectorBounds(file, member);
  if (!bounds) return std::nullopt;
  return bounds->back();
}

Bytes UnpackingRequest(std::uint32_t flags, const std::vector<Sector>& sectors) {
  Bytes request;
  AppendWord(request, flags);
  for (const Sector& sector : sectors) {
    AppendWord(request, static_cast<std::uint32_t>(sector.Size));
    AppendWord(request, static_cast<std::uint32_t>(sector.Stored.size()));
    request.insert(request.end(), sector.Stored.begin(), sector.Stored.end());
  }
  return request;
}

std::optional<Bytes> AnswerUnpackingRequest(ByteSpan request) {
  constexpr std::size_t word = sizeof(std::uint32_t);
  if (request.size() < word) return std::nullopt;
  const std::uint32_t flags = WordAt(request, 0);
  std::vector<Sector> sectors;
  std::size_t size = 0;
  for (ByteSpan rest = request.subspan(word); !rest.empty();) {
    if (rest.size() < 2 * word) return std::nullopt;
    const std::uint32_t sectorSize = WordAt(rest, 0);
    const std::uint32_t storedSize = WordAt(rest, 1);
    rest = rest.subspan(2 * word);
    if (storedSize == 0 || storedSize > rest.size()) return std::nullopt;
    sectors.push_back({Bytes(rest.begin(), rest.begin() + storedSize), sectorSize});
    rest = rest.subspan(storedSize);
    size += sectorSize;
  }
  return UnpackAll(sectors, flags, size);
}

}  // namespace quorvane
