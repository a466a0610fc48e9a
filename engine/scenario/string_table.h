// A map's numbered texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quorvane/records.h"

namespace quorvane {

// Entry 0 stands for no string, and an empty text is a free number. Count never changes.
class StringTable {
 public:
  explicit StringTable(int count = 0) : texts_(count + 1) {}

  int Count() const { return static_cast<int>(texts_.size()) - 1; }
  bool Holds(StringId id) const { return id >= 0 && id <= Count(); }

  // Empty for a number that the table does not hold.
  std::string_view Text(StringId id) const { return Holds(id) ? texts_[id] : std::string_view(); }

  bool Set(StringId id, std::string_view text) {
    if (Holds(id)) texts_[id] = text;
    return Holds(id);
  }

  // Stores a text under the first free number and answers it, or 0 when none is free.
  StringId StringAdd(std::string_view text) {
    for (StringId id = 1; id <= Count(); ++id) {
      if (texts_[id].empty()) {
        texts_[id] = text;
        return id;
      }
    }
    return 0;
  }

 private:
  std::vector<std::string> texts_;
};

}  // namespace quorvane
