// The view of the current map, with its scroll bars and its back buffer.
#pragma once

#include <QScrollBar>

#include "common/picture_box.h"
#include "main/workspace.h"

namespace quorvane {

// The scroll bars lie inside the view, along its right and bottom edges.
inline constexpr int ScrollBarThickness = 16;

// The back buffer always holds the last complete picture. Ghosts, bands, outlines and selection
// marks are drawn on the view alone, and go away when it is erased.
class MapView : public PictureBox {
  Q_OBJECT

 public:
  explicit MapView(Workspace& workspace);

  // In tiles; empty without a map.
  QSize MapSize() const;
  // Fits the scroll ranges to the current map, and draws it.
  void ShowMap();
  void RedrawMap();
  void SetShowLocations(bool show);

  // The map pixel at the top left corner.
  QPoint Scroll() const { return {hsbMap_->value(), vsbMap_->value()}; }
  // Goes as near as the ranges allow.
  void ScrollTo(QPoint corner);

  // Drawing over the map, in map pixels.
  void Erase();
  void DrawSelection();
  void DrawLocations();
  void DrawFrame(const Box& box, const QColor& color, int penWidth);
  void DrawOutline(const QPolygon& corners, const QColor& color, int penWidth);
  void DrawPicture(const ImageContext& picture, QPoint corner);
  void DrawGhost(const ObjectChoice& object, QPoint centre);
  // Adds an object that was just placed to the back buffer, which spares a redraw.
  void DrawPlaced(const ObjectChoice& object, QPoint centre);

 signals:
  // Another part of the map is in view.
  void ViewMoved();

 private:
  void Render(std::int32_t (*render)(MapHandle, DeviceContext*, int, int, int, int));
  void DrawGrid();
  void OnMoved();

  Workspace& workspace_;
  QScrollBar* hsbMap_;
  QScrollBar* vsbMap_;
  QWidget* corner_;
  ImageContext backBuffer_;
  bool showLocations_ = false;
  bool noScrollRedraw_ = false;
};

}  // namespace quorvane
