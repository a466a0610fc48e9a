/*
 * Keeps an image of the widget's size, copies the part to be repainted onto the screen, and turns
 * Qt's mouse events into PointerEvent signals. Painting, clearing and owners reach the image
 * through Context(), which first brings it to the widget's size, so it can be drawn on before the
 * widget is shown.
 */
#include "common/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

namespace quorvane {
namespace {

PointerEvent PointerOf(const QMouseEvent* event, Qt::MouseButtons buttons) {
  // On a scaled screen, pos() would round into the neighbouring pixel.
  return {{qFloor(event->position().x()), qFloor(event->position().y())},
          buttons,
          event->modifiers(),
          event->type() == QEvent::MouseButtonDblClick};
}

}  // namespace

PictureBox::PictureBox(const QString& name, const QColor& background) : background_(background) {
  setObjectName(name);
  // The image covers the whole widget, so Qt need not erase it before a paint, which could
  // flicker.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
}

ImageContext& PictureBox::Context() {
  // A hidden widget gets its resize event only when it is shown.
  if (context_.Size() != size()) {
    context_.Resize(size());
    context_.Fill(background_);
  }
  return context_;
}

void PictureBox::Clear() {
  Context().Fill(background_);
  update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QPainter(this).drawImage(event->rect(), Context().Image(), event->rect());
}

void PictureBox::resizeEvent(QResizeEvent* /*event*/) {
  // Cleared before the signal, so that what a listener draws in answer to Resized is not wiped.
  Clear();
  emit Resized();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(PointerOf(event, event->button()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMove(PointerOf(event, event->buttons()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  emit MouseUp(PointerOf(event, event->button()));
}

}  // namespace quorvane
