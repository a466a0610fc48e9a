// Painting terrain, and selecting a rectangle of tiles.
#pragma once

#include "main/layers/layer_tool.h"
#include "main/pickers/terrain_picker.h"

namespace quorvane {

class TerrainLayer : public LayerTool {
 public:
  TerrainLayer(const LayerContext& context, TerrainPicker& picker, ToolWindows& windows)
      : LayerTool(context), picker_(picker), windows_(windows) {}

  void Hover(QPoint position) override;
  bool Press(const Gesture& gesture) override;
  void Drag(const Gesture& gesture) override;
  void Release(const Gesture& gesture) override;
  bool Cancel() override;
  bool KeyDown(const KeyStroke& key) override;

  // The pop-up menu's commands on the selected tiles.
  void CreateBrush();
  void CopyBrushSize();
  void SelectFromMaster();

 private:
  void Paint(QPoint position);
  void DrawBrushOutline(QPoint position);
  void DrawBand(const Gesture& gesture, const QColor& color);

  TerrainPicker& picker_;
  ToolWindows& windows_;
  // From the tile of the press to that of the release; a drag up or left leaves it reversed.
  QRect selection_{0, 0, 1, 1};
};

}  // namespace quorvane
