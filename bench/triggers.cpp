// Opening and saving the largest trigger, on a map that is full of strings and locations.
#include <QPushButton>

#include "common/map_strings.h"
#include "common/map_text_box.h"
#include "driver/window_test.h"
#include "report.h"
#include "triggers/trigger_windows.h"

namespace quorvane {
namespace {

constexpr double TargetSeconds = 0.1;
constexpr std::uint8_t Bring = 3;
constexpr std::uint8_t Transmission = 7;
constexpr std::uint8_t SetTo = 7;
constexpr std::uint16_t LastUnit = UnitTypeCount - 1;

MapHandle FullMap() {
  const MapHandle hMap = NewMap();
  for (StringId id = 1; id <= LastEditorString; ++id) {
    const std::string text = "A line of about the usual length, number " + std::to_string(id);
    StringSetString(hMap, id, text.c_str());
  }
  std::int32_t index = 0;
  // Only a failing LocationAdd ends this loop, so it runs until the map takes no more locations.
  // The names count up from 100, which gives each new location a different string.
  for (StringId name = 100; LocationAdd(hMap, 0, 0, 32, 32, name, 0, &index);) ++name;
  return hMap;
}

// Its arguments are the last that a search comes to.
TriggerRecord FullTrigger() {
  TriggerRecord record{};
  record.Conditions.fill({.Location = MaxLocations, .UnitType = LastUnit, .Type = Bring});
  // Each action takes two numbers, counting down: the first gets 1024 and 1023, the sixty-fourth
  // 898 and 897. Members in braces are evaluated in order, so the two decrements cannot clash, and
  // no string is used twice.
  std::uint32_t string = LastEditorString;
  for (TriggerAction& action : record.Actions) {
    action = {.Location = MaxLocations,
              .String = string--,
              .WavString = string--,
              .UnitType = LastUnit,
              .Type = Transmission,
              .Modifier = SetTo};
  }
  return record;
}

void MeasureTriggers() {
  FakeHost host;
  TriggerWindows windows(host);
  windows.LoadDefinitions();
  const MapHandle hMap = FullMap();
  const TriggerRecord record = FullTrigger();
  std::int32_t index = 0;
  TriggerAdd(hMap, &index);
  SetTrigger(hMap, index, &record);

  // The modal editor holds up the code after EditTrigger until it is hidden, so the work on the
  // editor is passed in as `use`.
  const auto edit = [&](const std::function<void(QWidget&)>& use) {
    WhileModal(
        "frmTriggerEditor", [&] { windows.EditTrigger(hMap, index); }, use);
  };
  // Grabbing forces a full paint, so the time for opening includes the drawing. Hiding then ends
  // the modal window.
  const auto paintAndClose = [](QWidget& editor) {
    editor.grab();
    editor.hide();
  };
  Report("Opening a trigger of 16 conditions and 64 actions", Seconds([&] { edit(paintAndClose); }),
         TargetSeconds, "s");

  // Every statement is edited. The hidden editor still holds the texts, so it can save again.
  edit([](QWidget& editor) {
    for (const char* name : {"txtConditions", "txtActions"}) {
      auto& box = Find<MapTextBox>(editor, name);
      box.setPlainText(box.toPlainText().replace(" 0,", " 1,"));
    }
    // Only the click is timed. Opening the editor and rewriting both boxes happen before the clock
    // starts.
    const double seconds = Seconds([&] { Find<QPushButton>(editor, "cmdSave").click(); });
    Report("Saving it with every statement edited", seconds, TargetSeconds, "s");
  });
}

const FigureGroup triggers("triggers", MeasureTriggers);

}  // namespace
}  // namespace quorvane
