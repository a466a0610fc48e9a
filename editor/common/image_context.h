// An image that both the engine and the editor draw into.
#pragma once

#include <QColor>
#include <QImage>
#include <QPolygon>

#include "platform/device_context.h"

namespace quorvane {

inline const QColor SelectionGreen(0, 255, 0);

// The box of the given size whose top left corner is at a point.
Box BoxAt(QPoint corner, QSize size);

class ImageContext final : public DeviceContext {
 public:
  const QImage& Image() const { return image_; }
  QSize Size() const { return image_.size(); }
  // The contents are undefined after a change of size.
  void Resize(QSize size);

  // For outlines and for text.
  void SetPen(const QColor& color, int width = 1);

  void Fill(const QColor& color);
  void Fill(const Box& box, const QColor& color);
  void Copy(const ImageContext& source, QPoint to = {});
  void Polygon(const QPolygon& corners);

  Surface Pixels() override;
  void Rectangle(const Box& box) override;
  void Ellipse(const Box& box) override;
  void Text(std::string_view text, const Box& box) override;

 private:
  template <typename Draw>
  void Paint(Draw draw);
  Box Clamped(const Box& box, int margin) const;

  QImage image_;
  QColor penColor_ = SelectionGreen;
  int penWidth_ = 1;
};

}  // namespace quorvane
