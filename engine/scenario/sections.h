// The container of a scenario file: sections with a name and a size, one after another.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/files.h"
#include "scenario/raw_bytes.h"

namespace quorvane {

// The sections of a file, which need not be sound: a section that claims more than is there holds
// what is there, and is the last. The bytes must outlive this object.
class Sections {
 public:
  explicit Sections(ByteSpan file) : file_(file) {}

  // Calls `visit` with the name and the data of each section, in the order of the file.
  template <typename Visit>
  void ForEach(Visit visit) const {
    for (ByteSpan rest = file_; rest.size() >= HeaderSize;) {
      const std::size_t claimed = ValueAt<std::uint32_t>(rest, NameSize);
      const ByteSpan data = rest.subspan(HeaderSize, std::min(claimed, rest.size() - HeaderSize));
      visit(AsText(rest.first(NameSize)), data);
      rest = rest.subspan(HeaderSize + data.size());
    }
  }

  // The data of the last section with this name.
  std::optional<ByteSpan> Last(std::string_view name) const {
    std::optional<ByteSpan> last;
    ForEach([&](std::string_view found, ByteSpan data) {
      if (found == name) last = data;
    });
    return last;
  }

  // Lays every section with this name over the values, so that a short one changes only what it
  // covers.
  template <typename T>
  void ReadAll(std::string_view name, std::span<T> values) const {
    ForEach([&](std::string_view found, ByteSpan data) {
      if (found == name) OverlayAll(data, values);
    });
  }

  template <typename Block>
  void Read(std::string_view name, Block& block) const {
    ReadAll(name, std::span(&block, 1));
  }

 private:
  static constexpr std::size_t NameSize = 4;
  static constexpr std::size_t HeaderSize = 8;

  ByteSpan file_;
};

inline void WriteSectionHeader(Bytes& file, std::string_view name, std::size_t size) {
  Append(file, AsBytes(name));
  Append(file, BytesOf(static_cast<std::uint32_t>(size)));
}

}  // namespace quorvane
