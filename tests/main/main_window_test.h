// The fixtures for tests on the real main window.
#pragma once

#include <QMenu>
#include <memory>

#include "driver/input.h"
#include "main/frm_map.h"
#include "support/engine_test.h"

namespace quorvane {

// The editor is installed with its default settings, but has not been started.
class EditorTest : public testing::Test {
 protected:
  EditorTest();

  // Cuts the splash short, and answers whether the editor went on to run.
  bool StartEditor();

  // An empty name cancels the dialog.
  static void TypeFileName(QWidget& dialog, const Path& file);
  // Runs `open`, which must show a file dialog, and types a name there.
  static void ChooseFile(const std::function<void()>& open, const Path& file);
  MapHandle CreateMap(int width = 64, int height = 64, TilesetId tileset = Jungle);
  // Through the File menu. The current map must have no unsaved changes.
  MapHandle OpenFile(const Path& file);
  // Whether closing the current map would ask about unsaved changes.
  bool HasUnsavedChanges();

  void ChooseLayer(Layer layer);
  QWidget& View() { return Find(*window, "picMap"); }
  // Right-clicks the view, which must open the pop-up menu, and clicks an entry.
  void ChoosePopup(const QString& entry);

  Sandbox sandbox;
  MessageRecorder messages;
  std::unique_ptr<frmMap> window;
};

// The editor runs in the Units layer, and shows the top left of a new 64 x 64 map of jungle dirt.
class MainWindowTest : public EditorTest {
 protected:
  MainWindowTest() {
    EXPECT_TRUE(StartEditor());
    hMap = CreateMap();
  }

  MapHandle hMap = NoMap;
};

// The objects of a map in slot order, read from a saved copy.
std::vector<UnitRecord> UnitsOf(MapHandle hMap);
std::vector<SpriteRecord> SpritesOf(MapHandle hMap);

}  // namespace quorvane
