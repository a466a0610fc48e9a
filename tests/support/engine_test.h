// The fixture for tests that run on the real engine and the stand-in game.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "quorvane/engine.h"
#include "support/message_recorder.h"
#include "support/sandbox.h"

namespace quorvane {

inline constexpr TilesetId Jungle = 4;
inline constexpr TerrainCode Dirt = 2;

inline MapHandle NewMap(int width = 64, int height = 64, TilesetId tileset = Jungle,
                        TerrainCode terrain = Dirt) {
  MapHandle hMap = NoMap;
  EXPECT_EQ(MapNew(&hMap, "Title", "Description", width, height, tileset, terrain, 0), 1);
  return hMap;
}

// NoMap when the engine refuses the file.
inline MapHandle OpenMap(const Path& path) {
  MapHandle hMap = NoMap;
  return MapOpen(path.c_str(), &hMap) ? hMap : NoMap;
}

inline std::string StringOf(MapHandle hMap, StringId id) {
  std::int32_t length = 0;
  StringLength(hMap, id, &length);
  std::string text(length, '\0');
  StringGetString(hMap, id, text.data());
  return text;
}

// -1 off the map.
inline int TileAt(MapHandle hMap, int col, int row) {
  std::int32_t tile = -1;
  TerrainGetTile(hMap, col, row, &tile);
  return tile;
}

class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    sandbox.Install();
    EXPECT_EQ(DLLOpen(), OpenSucceeded);
  }
  ~EngineTest() override { DLLClose(); }

  // Saves a map as a hybrid, answering No to the questions, and opens the file as another map.
  MapHandle SaveAndReopen(MapHandle hMap, int format = FormatHybrid) {
    MessageRecorder questions;
    const Path path = sandbox / "reopened.scm";
    EXPECT_EQ(MapSave(hMap, path.c_str(), format | FormatEditorSections), 1);
    return OpenMap(path);
  }

  Sandbox sandbox;
  MessageRecorder messages;
};

}  // namespace quorvane
