// Listing a full string table.
#include <string>

#include "driver/window_test.h"
#include "report.h"
#include "settings/settings_windows.h"
#include "triggers/trigger_windows.h"

namespace quorvane {
namespace {

constexpr int StringCount = 1024;
constexpr int TriggerCount = 2048;
constexpr int DisplayText = 9;

// Every action of every trigger shows one of the strings.
MapHandle MakeMap() {
  const MapHandle hMap = NewMap();
  for (StringId id = 1; id <= StringCount; ++id) {
    // The escape stops before the W, which is no hexadecimal digit, so each text begins with the
    // one byte 4.
    StringSetString(hMap, id, ("\x04Wave " + std::to_string(id) + " is on its way.").c_str());
  }
  std::uint32_t shown = 0;
  for (int i = 0; i < TriggerCount; ++i) {
    TriggerRecord trigger{};
    for (TriggerAction& action : trigger.Actions) {
      // The count runs on from trigger to trigger: 0 gives string 1, 1023 gives 1024, and 1024
      // starts again at 1, so the id is never 0.
      action = {.String = shown++ % StringCount + 1, .Type = DisplayText};
    }
    std::int32_t index = 0;
    TriggerAdd(hMap, &index);
    SetTrigger(hMap, index, &trigger);
  }
  return hMap;
}

void MeasureStrings() {
  FakeHost host;
  TriggerWindows triggers(host);
  SettingsWindows settings(host, triggers);
  const MapHandle hMap = MakeMap();
  const auto open = [&] {
    WhileModal(
        "frmStringTable", [&] { settings.EditStrings(hMap); },
        [](QWidget& window) {
          EXPECT_EQ(Find<QListWidget>(window, "lstStrings").count(), StringCount);
          // Paints within the timed run instead of leaving it to a later event; the close then
          // lets the modal call return.
          window.repaint();
          window.close();
        });
  };
  // Storing a trigger makes the engine search for the uses anew.
  const auto forgetUses = [&] {
    // The last trigger is written over the first, so the number of triggers stays the same from
    // run to run.
    TriggerRecord trigger{};
    EXPECT_TRUE(GetTrigger(hMap, TriggerCount - 1, &trigger));
    SetTrigger(hMap, 0, &trigger);
  };
  Report("String table with 1024 strings and 2048 triggers", Seconds(open, forgetUses), 0.5, "s");
}

const FigureGroup strings("strings", MeasureStrings);

}  // namespace
}  // namespace quorvane
