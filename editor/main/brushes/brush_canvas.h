// The picture on which a custom brush is shown and painted.
#pragma once

#include <QScrollArea>

#include "common/picture_box.h"

namespace quorvane {

// A brush can be as large as a map, so only the part that is scrolled into view has an image.
class BrushCanvas : public QScrollArea {
  Q_OBJECT

 public:
  BrushCanvas();

  // An empty size shows nothing.
  void SetCells(QSize cells);
  // Clears the image of the part in view and has it shown, with whatever is drawn into it next.
  ImageContext& Clear();
  // Where the brush's top left corner lies in that image.
  QPoint Origin() const { return picBrush_->contentsRect().topLeft() - picCells_->pos(); }

 signals:
  // Another part is in view, and has to be drawn.
  void Exposed();
  // Positions are pixels of the whole brush.
  void MouseDown(const quorvane::PointerEvent& event);
  void MouseMove(const quorvane::PointerEvent& event);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void CoverView();
  PointerEvent OnBrush(PointerEvent event) const;

  QFrame* picBrush_;
  PictureBox* picCells_;
};

}  // namespace quorvane
