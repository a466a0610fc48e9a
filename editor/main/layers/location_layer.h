// Creating, moving and resizing locations.
#pragma once

#include "main/layers/layer_tool.h"

namespace quorvane {

class LocationLayer : public LayerTool {
 public:
  using LayerTool::LayerTool;

  void Hover(QPoint position) override;
  bool Press(const Gesture& gesture) override;
  void Drag(const Gesture& gesture) override;
  void Release(const Gesture& gesture) override;
  bool DoubleClick() override;
  bool Cancel() override;
  bool KeyDown(const KeyStroke& key) override;

  // Lets go of the hovered location, and of the clicked one if it is no longer there.
  void ForgetStaleLocations();

 private:
  // The location that releasing the button now would give.
  Box Outcome(const Gesture& gesture) const;
  void Create(const Box& box);
};

}  // namespace quorvane
