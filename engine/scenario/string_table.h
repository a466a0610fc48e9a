// A map's numbered texts.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quorvane/records.h"

namespace quorvane {

// How many strings a new map has.
inline constexpr int NewStringCount = 1024;

// Entry 0 stands for no string, and an empty text is a free number. Count never changes.
class StringTable {
 public:
  explicit StringTable(int count = 0) : texts_(count + 1) {}

  int Count() const { return static_cast<int>(texts_.size()) - 1; }
  bool Holds(StringId id) const { return id >= 0 && id <= Count(); }

  // Empty for a number that the table does not hold.
  std::string_view Text(StringId id) const {
    return Holds(id) ? texts_[id].View : std::string_view();
  }

  bool Set(StringId id, std::string_view text) {
    if (!Holds(id)) return false;
    const auto storage = std::make_shared<const std::string>(text);
    Share(id, storage, *storage);
    return true;
  }

  // Makes a string that the table holds a part of a larger text. The strings of a file may overlap,
  // and a copy of each could take thousands of times the size of the file.
  void Share(StringId id, std::shared_ptr<const std::string> storage, std::string_view part) {
    texts_[id] = {std::move(storage), part};
  }

  // Stores a text under the first free number and answers it, or 0 when none is free.
  StringId StringAdd(std::string_view text) {
    for (StringId id = 1; id <= Count(); ++id) {
      if (Text(id).empty()) {
        Set(id, text);
        return id;
      }
    }
    return 0;
  }

 private:
  struct Entry {
    std::shared_ptr<const std::string> Storage;
    std::string_view View;
  };

  std::vector<Entry> texts_;
};

}  // namespace quorvane
