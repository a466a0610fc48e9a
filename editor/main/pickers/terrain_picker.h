// The side panel of the Terrain layer: the terrain types, the brush settings and the recent tiles.
#pragma once

#include <QPushButton>
#include <array>
#include <optional>

#include "common/number_box.h"
#include "common/picture_box.h"
#include "main/tool_windows.h"

namespace quorvane {

class TerrainPicker : public QWidget {
 public:
  TerrainPicker(Workspace& workspace, EditingState& state, ToolWindows& windows);

  // Draws the terrain types and the recent tiles for the current map, with none highlighted.
  void Redraw();
  // Puts a tile first among the recent ones, unless it is there already.
  void AddRecentTile(TileId tile);

  bool Isometric() const { return isometric_; }
  void SetIsometric(bool isometric);
  int Clutter() const { return numClutter_->Whole(); }
  QSize BrushSize() const { return {numBrushWidth_->Whole(), numBrushHeight_->Whole()}; }
  void SetBrushSize(QSize size);
  void SetLargestBrush(QSize size);
  // The settings with which work on a map starts.
  void ResetBrush();

 private:
  static constexpr int RecentTileCount = 20;

  TilesetId Tileset() const;
  void DrawTerrainPalette();
  void DrawRecentTiles();
  void PickTerrain(const PointerEvent& event);
  void PickRecentTile(const PointerEvent& event);
  void ToggleMode();

  Workspace& workspace_;
  EditingState& state_;
  ToolWindows& windows_;
  PictureBox* picTiles_;
  PictureBox* picRecent_;
  QPushButton* cmdBrushMode_;
  NumberBox* numBrushWidth_ = new NumberBox("numBrushWidth");
  NumberBox* numBrushHeight_ = new NumberBox("numBrushHeight");
  NumberBox* numClutter_ = new NumberBox("numClutter", 0, 100);
  std::array<TileId, RecentTileCount> recentTiles_{};
  std::optional<int> chosenCell_;  // Of the terrain palette.
  bool isometric_ = false;
};

}  // namespace quorvane
