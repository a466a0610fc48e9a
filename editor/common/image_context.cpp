#include "common/image_context.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "common/code_page.h"

namespace quorvane {
namespace {

// Far enough outside the image that no text or outline reaches back in, and small enough for Qt's
// arithmetic, which the corners of a damaged location could overflow.
constexpr int FarOutside = 1 << 14;

QRect RectOf(const Box& box) {
  return {box.Left, box.Top, box.Right - box.Left, box.Bottom - box.Top};
}

// Rows are copied between the view, its back buffer and the window at every redraw, and a copy runs
// at a quarter of its speed when its target lies a few bytes ahead of its source within a page of
// memory: where the allocator put the two pictures decided whether a redraw copied its view in 0.7
// or in 3 ms. So every picture starts at the same place in a page, the place where the allocator
// puts large blocks of its own, such as the window's picture: 16 bytes in.
constexpr std::size_t PageBytes = 4096;
constexpr std::size_t PageOffset = 16;

QImage PageAlignedImage(QSize size) {
  const std::size_t bytes = static_cast<std::size_t>(size.width()) * size.height() * sizeof(Pixel);
  const std::size_t pages = (PageOffset + bytes + PageBytes - 1) / PageBytes;
  void* const memory = std::aligned_alloc(PageBytes, pages * PageBytes);
  // As Qt's own: a picture that does not fit in memory is a null one.
  if (!memory) return {};
  return {static_cast<uchar*>(memory) + PageOffset,
          size.width(),
          size.height(),
          static_cast<qsizetype>(size.width() * sizeof(Pixel)),
          QImage::Format_RGB32,
          [](void* block) { std::free(block); },
          memory};
}

}  // namespace

Box BoxAt(QPoint corner, QSize size) {
  return {corner.x(), corner.y(), corner.x() + size.width(), corner.y() + size.height()};
}

template <typename Draw>
void ImageContext::Paint(Draw draw) {
  if (image_.isNull()) return;
  QPainter painter(&image_);
  painter.setPen(QPen(penColor_, penWidth_));
  draw(painter);
}

Box ImageContext::Clamped(const Box& box, int margin) const {
  const auto x = [&](int value) { return std::clamp(value, -margin, image_.width() + margin); };
  const auto y = [&](int value) { return std::clamp(value, -margin, image_.height() + margin); };
  return {x(box.Left), y(box.Top), x(box.Right), y(box.Bottom)};
}

void ImageContext::Resize(QSize size) {
  if (size == image_.size()) return;
  image_ = size.isEmpty() ? QImage() : PageAlignedImage(size);
}

void ImageContext::SetPen(const QColor& color, int width) {
  penColor_ = color;
  penWidth_ = width;
}

void ImageContext::Fill(const QColor& color) { image_.fill(color); }

void ImageContext::Fill(const Box& box, const QColor& color) {
  const Box inside = Clamped(box, 0);
  const Surface surface = Pixels();
  const Pixel pixel = color.rgb();
  for (int y = inside.Top; y < inside.Bottom; ++y) {
    std::fill_n(surface.Row(y) + inside.Left, inside.Right - inside.Left, pixel);
  }
}

void ImageContext::Copy(const ImageContext& source, QPoint to) {
  if (source.image_.format() != QImage::Format_RGB32 || image_.format() != QImage::Format_RGB32) {
    return Paint([&](QPainter& painter) { painter.drawImage(to, source.image_); });
  }
  // Opaque pixels cover what they are drawn over, so a copy of the rows does what a painter would,
  // in a fraction of its time: the view is copied into its back buffer on every redraw.
  const QRect area = image_.rect() & source.image_.rect().translated(to);
  if (area.isEmpty()) return;
  const Surface target = Pixels();
  const std::size_t bytes = area.width() * sizeof(Pixel);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* from = reinterpret_cast<const Pixel*>(source.image_.constScanLine(y - to.y()));
    std::memcpy(target.Row(y) + area.left(), from + (area.left() - to.x()), bytes);
  }
}

void ImageContext::Polygon(const QPolygon& corners) {
  Paint([&](QPainter& painter) { painter.drawPolygon(corners); });
}

Surface ImageContext::Pixels() {
  return {reinterpret_cast<Pixel*>(image_.bits()), image_.width(), image_.height(),
          image_.bytesPerLine() / static_cast<qsizetype>(sizeof(Pixel))};
}

void ImageContext::Rectangle(const Box& box) {
  const Box near = Clamped(box, FarOutside);
  // The pen is centred on the box's outermost pixels.
  const int before = penWidth_ / 2;
  const int after = (penWidth_ - 1) / 2;
  const int left = std::min(near.Left, near.Right) - before;
  const int top = std::min(near.Top, near.Bottom) - before;
  const int right = std::max(near.Left, near.Right) + after;
  const int bottom = std::max(near.Top, near.Bottom) + after;
  Fill({left, top, right, top + penWidth_}, penColor_);
  Fill({left, bottom - penWidth_, right, bottom}, penColor_);
  Fill({left, top, left + penWidth_, bottom}, penColor_);
  Fill({right - penWidth_, top, right, bottom}, penColor_);
}

void ImageContext::Ellipse(const Box& box) {
  const QRect rect = RectOf(Clamped(box, FarOutside));
  Paint([&](QPainter& painter) { painter.drawEllipse(rect.adjusted(0, 0, -1, -1)); });
}

void ImageContext::Text(std::string_view text, const Box& box) {
  const QRect rect = RectOf(Clamped(box, FarOutside));
  if (rect.isEmpty() || !rect.intersects(image_.rect())) return;
  Paint([&](QPainter& painter) {
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop, ShownText(text));
  });
}

}  // namespace quorvane
