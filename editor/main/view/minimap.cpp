/*
 * Draws the whole map scaled down, with a white frame round the part in view, and scrolls the view
 * to where it is pressed or dragged. Navigate() does no drawing: if the view moves, its
 * ViewMoved() signal brings on the redraw.
 */
#include "main/view/minimap.h"

#include "quorvane/engine.h"

namespace quorvane {

Minimap::Minimap(Workspace& workspace, MapView& view)
    : PictureBox("picMinimap", Qt::black), workspace_(workspace), view_(view) {
  connect(&view, &MapView::ViewMoved, this, &Minimap::MiniMapRedraw);
  connect(this, &PictureBox::Resized, this, &Minimap::MiniMapRedraw);
  connect(this, &PictureBox::MouseDown, this, &Minimap::Navigate);
  connect(this, &PictureBox::MouseMove, this, &Minimap::Navigate);
}

double Minimap::MiniMapScale() const {
  if (size().isEmpty()) return 0;
  const QSizeF map = view_.MapSize() * TileSize;
  // The larger ratio makes both sides fit: a map of 4096 by 2048 pixels on 128 by 128 gives 32 and
  // 16, so 32 is used and the picture takes up 128 by 64.
  return std::max(map.width() / width(), map.height() / height());
}

void Minimap::MiniMapRedraw() {
  Clear();
  const double scale = MiniMapScale();
  // Leaves the box black, and keeps the divisions below from dividing by zero.
  if (scale == 0) return;

  // The engine draws all of it, whichever tiles are said to have changed.
  const QSize tiles = view_.MapSize();
  TerrainRenderMinimap(workspace_.CurrentMap(), &Context(), Round(tiles.width() * TileSize / scale),
                       Round(tiles.height() * TileSize / scale), 0, 0, tiles.width() - 1,
                       tiles.height() - 1);
  MiniMapDrawView(scale);
}

void Minimap::MiniMapDrawView(double scale) {
  const auto scaled = [scale](int mapPixels) { return Round(mapPixels / scale); };
  // The strips under the scroll bars are hidden, so they do not count as seen.
  const Box seen =
      BoxAt(view_.Scroll(), view_.size() - QSize(ScrollBarThickness, ScrollBarThickness));
  Context().SetPen(Qt::white);
  Context().Rectangle(
      {scaled(seen.Left), scaled(seen.Top), scaled(seen.Right), scaled(seen.Bottom)});
}

void Minimap::Navigate(const PointerEvent& event) {
  // Moves arrive without a button too, and must not scroll.
  if (event.Buttons != Qt::LeftButton) return;
  const QPointF centre = QPointF(event.Position) * MiniMapScale();
  view_.ScrollTo(
      {Round(centre.x() - view_.width() / 2.0), Round(centre.y() - view_.height() / 2.0)});
}

}  // namespace quorvane
