// The fixture for tests that make scenario files by hand, or look into the ones that are saved.
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/registry.h"
#include "support/archives.h"
#include "support/engine_test.h"

namespace quorvane {

using testing::ElementsAre;
using testing::IsEmpty;

inline std::string Words(std::initializer_list<int> words) {
  std::string bytes;
  // Only the low 16 bits of each value are kept; Words({2, 2}) gives four bytes.
  for (const int word : words) bytes += Raw(static_cast<std::uint16_t>(word));
  return bytes;
}

// The name has to be four bytes, padded as in "DIM ", because Saved looks for the size at offset 4
// and the data at offset 8.
inline std::string Section(const std::string& name, const std::string& data) {
  return name + Raw(static_cast<std::uint32_t>(data.size())) + data;
}

inline void SetRegistry(const char* key, const char* name, const std::string& value) {
  RegistryKey registry(key);
  registry.Set(name, value);
  registry.Save();
}

struct SavedScenario {
  std::string Layout;  // "VER:2 IVER:2 " and so on.
  std::map<std::string, std::string> Data;

  // A section that was not saved makes at() throw, so it fails a test instead of passing for an
  // empty one.
  const std::string& operator[](const std::string& name) const { return Data.at(name); }
  bool operator==(const SavedScenario&) const = default;
};

class ScenarioTest : public EngineTest {
 protected:
  // Opens a map of 2 by 2 tiles that has these sections besides.
  static MapHandle OpenWith(const std::string& sections) {
    return OpenScenario(Section("DIM ", Words({2, 2})) + sections);
  }

  static MapHandle OpenScenario(const std::string& file) {
    MakeArchive("made.scm", {{ScenarioMember, file}});
    return OpenMap("made.scm");
  }

  static SavedScenario Saved(MapHandle map, int format = FormatHybrid | FormatEditorSections) {
    MessageRecorder questions;
    EXPECT_EQ(MapSave(map, "saved.scm", format), 1);
    SavedScenario saved;
    const std::string file = MemberOf("saved.scm", ScenarioMember);
    for (std::size_t at = 0; at < file.size();) {
      std::uint32_t size = 0;
      // at() throws if fewer than 8 header bytes remain. Stepping back 3 from offset 7 gives
      // offset 4, where the size begins, and memcpy copes with any alignment.
      std::memcpy(&size, &file.at(at + 7) - 3, sizeof(size));
      const std::string name = file.substr(at, file[at + 3] == ' ' ? 3 : 4);
      saved.Layout += name + ':' + std::to_string(size) + ' ';
      // If a name comes twice, the later data replaces the earlier here, while Layout lists both.
      saved.Data[name] = file.substr(at + 8, size);
      at += 8 + size;
    }
    return saved;
  }

  // Adds a trigger, or a briefing, and answers its index.
  static int Add(MapHandle map, std::initializer_list<TriggerAction> actions,
                 bool briefing = false) {
    // Actions that are not given stay zero. The copy does not check for room, so there must be no
    // more of them than the record holds.
    TriggerRecord record{};
    std::ranges::copy(actions, record.Actions.begin());
    std::int32_t index = -1;
    EXPECT_EQ((briefing ? BriefingAdd : TriggerAdd)(map, &index), 1);
    EXPECT_EQ((briefing ? SetBriefing : SetTrigger)(map, index, &record), 1);
    return index;
  }

  MapHandle hMap = NewMap();
};

}  // namespace quorvane
