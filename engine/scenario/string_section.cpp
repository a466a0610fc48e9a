#include "scenario/string_section.h"

#include <memory>
#include <string>

#include "scenario/raw_bytes.h"

namespace quorvane {
namespace {

using Offset = std::uint16_t;

// The count takes the place of an offset of string 0.
std::size_t TextsBegin(std::size_t count) { return (count + 1) * sizeof(Offset); }

}  // namespace

StringTable ReadStringSection(ByteSpan data) {
  // No string begins beyond the reach of an offset, so none goes on past the first zero there.
  const ByteSpan reachable = data.first(std::min(data.size(), MaxStringSectionSize));
  const std::size_t end = reachable.size() + TextAt(data, reachable.size()).size();
  const auto storage = std::make_shared<const std::string>(AsText(data.first(end)));

  StringTable strings(ValueAt<Offset>(data, 0));
  for (StringId id = 1; id <= strings.Count(); ++id) {
    const std::size_t offset = ValueAt<Offset>(data, id * sizeof(Offset));
    if (offset < TextsBegin(strings.Count()) || offset >= end) continue;
    const std::size_t length = TextAt(reachable, offset).size();
    const bool goesOn = offset + length == reachable.size();
    strings.Share(id, storage, std::string_view(*storage).substr(offset, goesOn ? end : length));
  }
  return strings;
}

std::size_t StringSectionSize(std::size_t count, std::size_t textBytes) {
  return TextsBegin(count) + 1 + textBytes;
}

std::size_t StringSectionSize(const StringTable& strings, int count) {
  std::size_t textBytes = 0;
  for (StringId id = 1; id <= count; ++id) textBytes += TextBytes(strings.Text(id));
  return StringSectionSize(count, textBytes);
}

Bytes WriteStringSection(const StringTable& strings, int count) {
  const std::size_t textsBegin = TextsBegin(count);
  Bytes section;
  Bytes texts(1);  // The zero that every empty string points at.
  Append(section, BytesOf(static_cast<Offset>(count)));
  for (StringId id = 1; id <= count; ++id) {
    const std::string_view text = strings.Text(id);
    Append(section, BytesOf(static_cast<Offset>(textsBegin + (text.empty() ? 0 : texts.size()))));
    if (!text.empty()) AppendText(texts, text);
  }
  Append(section, texts);
  return section;
}

}  // namespace quorvane
