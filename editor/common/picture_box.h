// A widget that shows an image of its own size and reports the pointer.
#pragma once

#include <QWidget>

#include "common/image_context.h"

namespace quorvane {

struct PointerEvent {
  QPoint Position;
  // The button that was pressed or released; for a move, all that are held.
  Qt::MouseButtons Buttons;
  Qt::KeyboardModifiers Keys;
  bool SecondClick = false;  // The press completes a double click.
};

// The engine may open a message box, which it must not do inside a paint event. So owners draw into
// the image and then call update(). One pixel of the image is one logical pixel, never smoothed.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  PictureBox(const QString& name, const QColor& background);

  ImageContext& Context();
  // Fills the image with the background, and has it shown.
  void Clear();

 signals:
  // The image has a new size, and has been cleared.
  void Resized();
  void MouseDown(const quorvane::PointerEvent& event);
  void MouseMove(const quorvane::PointerEvent& event);
  void MouseUp(const quorvane::PointerEvent& event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ImageContext context_;
  QColor background_;
};

}  // namespace quorvane
