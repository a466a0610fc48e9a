// Reading the arrays that the game's files are made of, never beyond their ends.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "scenario/raw_bytes.h"

namespace quorvane {

// Nothing when the bytes end too soon.
template <FileLayout T>
std::optional<std::vector<T>> TableAt(ByteSpan bytes, std::size_t offset, std::size_t count) {
  if (offset + count * sizeof(T) > bytes.size()) return std::nullopt;
  return RecordsIn<T>(bytes.subspan(offset, count * sizeof(T)));
}

// Null for an index beyond the table.
template <typename T>
const T* EntryOf(const std::vector<T>& table, std::ptrdiff_t index) {
  return index >= 0 && index < std::ssize(table) ? &table[index] : nullptr;
}

}  // namespace quorvane
