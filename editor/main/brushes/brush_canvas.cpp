/*
 * Shows the visible part of a brush inside a scroll area. picBrush_ has the size of the brush and
 * its frame and is what scrolls, while its child picCells_ covers the part in view and holds the
 * image. When the brush's size, the view or the scroll position changes, CoverView moves the child
 * and emits Exposed, so that the owner draws again.
 */
#include "main/brushes/brush_canvas.h"

#include <QScrollBar>

#include "common/controls.h"
#include "quorvane/records.h"

namespace quorvane {

BrushCanvas::BrushCanvas()
    : picBrush_(Named<QFrame>("picBrush")),
      picCells_(new PictureBox("picCells", palette().window().color())) {
  setFrameShape(NoFrame);
  // A click on the picture takes the focus, and so applies a size that was just typed.
  setFocusPolicy(Qt::ClickFocus);
  horizontalScrollBar()->setSingleStep(TileSize);
  verticalScrollBar()->setSingleStep(TileSize);
  picBrush_->setFrameStyle(WinPanel | Sunken);
  picCells_->setParent(picBrush_);
  picCells_->Context().SetPen(SelectionGreen, 2);
  setWidget(picBrush_);

  connect(picCells_, &PictureBox::Resized, this, &BrushCanvas::Exposed);
  connect(picCells_, &PictureBox::MouseDown, this,
          [this](const PointerEvent& event) { emit MouseDown(OnBrush(event)); });
  connect(picCells_, &PictureBox::MouseMove, this,
          [this](const PointerEvent& event) { emit MouseMove(OnBrush(event)); });
}

void BrushCanvas::SetCells(QSize cells) {
  // A file can hold a brush that is longer than any map, or than a widget can be.
  const QSize pixels = cells.boundedTo({MaxMapSide, MaxMapSide}) * TileSize;
  picBrush_->resize(cells.isEmpty() ? QSize(0, 0)
                                    : pixels.grownBy(QMargins() + picBrush_->frameWidth()));
  CoverView();
}

ImageContext& BrushCanvas::Clear() {
  picCells_->Clear();
  return picCells_->Context();
}

void BrushCanvas::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  CoverView();
}

void BrushCanvas::scrollContentsBy(int dx, int dy) {
  // The base class has to move picBrush_ first, as CoverView reads its new position.
  QScrollArea::scrollContentsBy(dx, dy);
  CoverView();
}

void BrushCanvas::CoverView() {
  const QRect inside = picBrush_->rect().marginsRemoved(QMargins() + picBrush_->frameWidth());
  // The viewport in coordinates of picBrush_, whose own position turns negative as it scrolls.
  const QRect view(-picBrush_->pos(), viewport()->size());
  picCells_->setGeometry(inside.isValid() ? inside & view : QRect());
  // Emitted even if nothing moved, since another brush of the same size has to be drawn too.
  emit Exposed();
}

PointerEvent BrushCanvas::OnBrush(PointerEvent event) const {
  // When the image starts 100 pixels into the brush, the origin is -100, and a position of 5
  // becomes 105.
  event.Position -= Origin();
  return event;
}

}  // namespace quorvane
