// The layout of STR: a count, that many 16-bit offsets, and the texts.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/files.h"
#include "scenario/string_table.h"

namespace quorvane {

// What 16-bit offsets can address.
inline constexpr std::size_t MaxStringSectionSize = 65535;

// An offset that is missing, or points anywhere but at the texts, gives an empty string.
StringTable ReadStringSection(ByteSpan data);

// What a text adds to the section besides its offset. The empty ones share one zero.
inline std::size_t TextBytes(std::string_view text) { return text.empty() ? 0 : text.size() + 1; }

// Of `count` strings whose texts add `textBytes`.
std::size_t StringSectionSize(std::size_t count, std::size_t textBytes);
// Of the strings from 1 to `count`, which is at most the table's count.
std::size_t StringSectionSize(const StringTable& strings, int count);
// The size must be at most MaxStringSectionSize.
Bytes WriteStringSection(const StringTable& strings, int count);

}  // namespace quorvane
