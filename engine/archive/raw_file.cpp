/*
 * Hashes member names and deciphers words of the archive, both with one table of noise built at
 * compile time. HashName uses the row that its HashKind numbers, and Decrypt uses the row after
 * those four. The two meet where a table's name, hashed with HashKind::Key, becomes the key that
 * Decrypt needs.
 */
#include "archive/raw_file.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace quorvane {
namespace {

constexpr std::size_t WordSize = sizeof(std::uint32_t);

// The numbers below are the format's own, and have no meaning beyond that.
constexpr std::uint32_t Seed = 0xEEEEEEEE;
constexpr int CipherRow = 4;

constexpr auto Noise = [] {
  std::array<std::array<std::uint32_t, 256>, CipherRow + 1> rows{};
  std::uint32_t state = 0x00100001;
  const auto next = [&] { return (state = (state * 125 + 3) % 0x2AAAAB) & 0xFFFF; };
  // Filled column by column, with two steps of the generator for an entry, high half first. Any
  // other order would give other hashes and keys.
  for (std::size_t column = 0; column < rows[0].size(); ++column) {
    for (auto& row : rows) {
      row[column] = next() << 16;
      row[column] |= next();
    }
  }
  return rows;
}();

}  // namespace

std::uint32_t HashName(std::string_view name, HashKind kind) {
  std::uint32_t hash = 0x7FED7FED;
  std::uint32_t seed = Seed;
  for (const char c : name) {
    const std::uint8_t upper = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    hash = Noise[static_cast<int>(kind)][upper] ^ (hash + seed);
    seed = upper + hash + seed * 33 + 3;
  }
  return hash;
}

void Decrypt(std::span<std::uint8_t> bytes, std::uint32_t key) {
  std::uint32_t seed = Seed;
  for (std::size_t index = 0; index < bytes.size() / WordSize; ++index) {
    seed += Noise[CipherRow][key & 0xFF];
    const std::uint32_t plain = WordAt(bytes, index) ^ (key + seed);
    std::memcpy(&bytes[index * WordSize], &plain, WordSize);
    key = ((~key << 21) + 0x11111111) | (key >> 11);
    // The plain word feeds the next seed, so deciphering must begin where enciphering did and skip
    // nothing.
    seed = plain + seed * 33 + 3;
  }
}

std::uint32_t WordAt(ByteSpan bytes, std::size_t index) {
  std::uint32_t word = 0;
  std::memcpy(&word, &bytes[index * WordSize], WordSize);
  return word;
}

}  // namespace quorvane
