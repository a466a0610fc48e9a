// Placing and selecting objects. One class serves both the Units layer and the Sprites layer.
#pragma once

#include "common/number_box.h"
#include "main/layers/layer_tool.h"
#include "main/pickers/object_picker.h"

namespace quorvane {

class ObjectLayer : public LayerTool {
 public:
  ObjectLayer(const LayerContext& context, ObjectPicker& picker, NumberBox& numPlayer)
      : LayerTool(context), picker_(picker), numPlayer_(numPlayer) {}

  void Hover(QPoint position) override;
  bool Press(const Gesture& gesture) override;
  void Drag(const Gesture& gesture) override;
  void Release(const Gesture& gesture) override;
  bool Cancel() override;
  bool KeyDown(const KeyStroke& key) override;

  // The object of this number, as the layer would place it.
  ObjectChoice Choice(int number) const;

  void SelectAll();
  // These act on the selection.
  void EditProperties();
  void DeleteObjects();
  void StackObjects();

 private:
  bool Units() const { return state_.CurrentLayer == Layer::Units; }
  bool Placing() const { return state_.SelectedObject != NoObject; }
  void Place(const Gesture& gesture);
  void Select(const Box& box, SelectMode mode);
  void Move(int dx, int dy);
  void ShowEdit();

  ObjectPicker& picker_;
  NumberBox& numPlayer_;
};

}  // namespace quorvane
