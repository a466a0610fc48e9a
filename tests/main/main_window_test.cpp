/*
 * Drives the real editor window for the tests and reads back what a map holds. The fixture
 * prepares the settings in a sandbox, starts the window with its splash hidden, and then works it
 * through keys, menus and clicks, or by direct calls. Modal dialogs are answered from callbacks
 * while the call that opened them is still waiting. Unit and sprite lists come from a saved copy
 * of the map, so a test compares what a save would write.
 */
#include "main_window_test.h"

#include <QLineEdit>
#include <QScreen>
#include <cstring>

#include "archive/archive.h"
#include "platform/registry.h"

namespace quorvane {
namespace {

template <typename Record>
std::vector<Record> SavedRecords(MapHandle hMap, std::string_view section) {
  MessageRecorder questions;
  const Path file = GetDataPath() / "inspected.scm";
  EXPECT_EQ(MapSave(hMap, file.c_str(), FormatHybrid), 1);
  const Bytes scenario = Archive::OpenToRead(file).value().Read(ScenarioMember).value();
  std::uint32_t size = 0;
  // A section is a 4-byte name, a 4-byte size and then its data, so one with 72 bytes of data
  // moves the walk on by 80. `size` is declared outside the loop because the step still needs it
  // after the body.
  for (std::string_view rest = AsText(scenario); !rest.empty(); rest.remove_prefix(8 + size)) {
    std::memcpy(&size, rest.data() + 4, 4);
    // An empty section is passed over, so a later one of the same name can still answer. If none
    // has data, the result is an empty list.
    if (!rest.starts_with(section) || size == 0) continue;
    std::vector<Record> records(size / sizeof(Record));
    std::memcpy(records.data(), rest.data() + 8, size);
    return records;
  }
  return {};
}

}  // namespace

EditorTest::EditorTest() {
  sandbox.Install();
  RegistryKey key(EditorKey);
  key.Set("Version", ProgramVersion().toStdString());
  key.Save();
}

bool EditorTest::StartEditor() {
  window = std::make_unique<frmMap>();
  bool started = false;
  WhileModal(
      "frmSplash", [&] { started = window->Start(); }, [](QWidget& splash) { splash.hide(); });
  // However slow the machine, a backup happens only when a test asks for it.
  Find<QTimer>(*window, "timBackup").blockSignals(true);
  // The window may reach its final size only after Start returns, so this waits until the frame
  // spans the usable width of the screen. A failed start skips the wait.
  return started && WaitFor([this] {
           return window->frameGeometry().width() == window->screen()->availableGeometry().width();
         });
}

void EditorTest::TypeFileName(QWidget& dialog, const Path& file) {
  if (file.empty()) return Press(dialog, Qt::Key_Escape);
  // Typed key by key, the name would bring up the list of completions.
  dialog.findChild<QLineEdit*>("fileNameEdit")->setText(ToText(file));
  Press(dialog, Qt::Key_Return);
}

void EditorTest::ChooseFile(const std::function<void()>& open, const Path& file) {
  WhileModal("cdlMain", open, [&file](QWidget& dialog) { TypeFileName(dialog, file); });
}

MapHandle EditorTest::CreateMap(int width, int height, TilesetId tileset) {
  window->FileNewMap({"Title", "Description", width, height, tileset, Dirt, 0});
  return window->CurrentMap();
}

MapHandle EditorTest::OpenFile(const Path& file) {
  ChooseFile([this] { Press(*window, Qt::Key_O, Qt::ControlModifier); }, file);
  return window->CurrentMap();
}

bool EditorTest::HasUnsavedChanges() {
  // Open Map offers to save first, and changes nothing when it is cancelled at either step.
  MessageRecorder prompts;
  prompts.WillAnswer({Answer::No});
  OpenFile("");
  return !prompts.Take().empty();
}

void EditorTest::ChooseLayer(Layer layer) {
  ChooseMenu(*window, Indexed("mnuL", static_cast<int>(layer)));
}

void EditorTest::ChoosePopup(const QString& entry) {
  auto& popup = Find<QMenu>(*window, "mnuPopup");
  Click(View(), {}, {Qt::RightButton});
  ASSERT_TRUE(popup.isVisible());
  Click(popup, popup.actionGeometry(&Find<QAction>(*window, entry)).center());
}

std::vector<UnitRecord> UnitsOf(MapHandle hMap) { return SavedRecords<UnitRecord>(hMap, "UNIT"); }

std::vector<SpriteRecord> SpritesOf(MapHandle hMap) {
  return SavedRecords<SpriteRecord>(hMap, "THG2");
}

}  // namespace quorvane
