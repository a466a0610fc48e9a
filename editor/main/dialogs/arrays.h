// Where the objects of an array, and map revealers, are placed. Positions are map pixels.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <functional>
#include <vector>

namespace quorvane {

// Answers whether to go on to the next point.
using PointVisitor = std::function<bool(QPoint)>;

struct RectangularArray {
  QPointF Centre;
  double Columns = 0;
  double Rows = 0;
  double SpacingX = 0;
  double SpacingY = 0;
  bool Filled = false;

  // False when the array reaches the border of a map of this many pixels.
  bool FitsIn(QSize map) const;
  // Column by column, of an array that fits. Columns or rows with no spacing count as one.
  void Visit(const PointVisitor& visit) const;
};

struct PolarArray {
  QPointF Centre;
  double Count = 0;
  double RadiusX = 0;
  double RadiusY = 0;
  double Phase = 0;  // In degrees, clockwise from the right.

  bool FitsIn(QSize map) const;
  void Visit(const PointVisitor& visit) const;
};

// Along one axis of a map of this many tiles.
std::vector<int> RevealerPositions(int tiles);

}  // namespace quorvane
