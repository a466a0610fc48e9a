// The small picture of the whole map, on which the view can be dragged about.
#pragma once

#include "main/view/map_view.h"

namespace quorvane {

class Minimap : public PictureBox {
 public:
  Minimap(Workspace& workspace, MapView& view);

  void MiniMapRedraw();

 private:
  // Map pixels per minimap pixel; 0 without a map or without room.
  double MiniMapScale() const;
  void MiniMapDrawView(double scale);
  void Navigate(const PointerEvent& event);

  Workspace& workspace_;
  MapView& view_;
};

}  // namespace quorvane
