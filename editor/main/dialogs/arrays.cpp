#include "main/dialogs/arrays.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "quorvane/records.h"

namespace quorvane {
namespace {

// One step below the nearest float to pi. That decides how some positions are rounded.
constexpr float HalfTurnRadians = 3.1415925F;
constexpr float HalfTurnDegrees = 180;

constexpr int RevealerInset = 8 * TileSize;
constexpr int RevealerReach = 2 * RevealerInset;

bool Inside(QSize map, QPointF centre, QPointF reach) {
  const QPointF first = centre - reach;
  const QPointF last = centre + reach;
  return first.x() > 0 && first.y() > 0 && last.x() < map.width() && last.y() < map.height();
}

// Half the size of the array, were it shorter by this many spacings than it has columns and rows.
QPointF Reach(const RectangularArray& array, int less) {
  return QPointF(array.SpacingX * (array.Columns - less), array.SpacingY * (array.Rows - less)) / 2;
}

}  // namespace

bool RectangularArray::FitsIn(QSize map) const { return Inside(map, Centre, Reach(*this, 1)); }

void RectangularArray::Visit(const PointVisitor& visit) const {
  if (Columns < 1 || Rows < 1) return;
  const QPointF first = Centre - Reach(*this, 1);
  const QPointF last = Centre + Reach(*this, 1);
  const QPointF hollow = Filled ? QPointF() : Reach(*this, 2);
  const int stepX = std::max<int>(Round<std::uint16_t>(SpacingX), 1);
  const int stepY = std::max<int>(Round<std::uint16_t>(SpacingY), 1);

  for (int x = Round(first.x()); x <= Round(last.x()); x += stepX) {
    for (int y = Round(first.y()); y <= Round(last.y()); y += stepY) {
      if (std::abs(x - Centre.x()) < hollow.x() && std::abs(y - Centre.y()) < hollow.y()) {
        // A dense array has millions of points inside, so go to the column's last such point.
        y += stepY * (Round(std::ceil((Centre.y() + hollow.y() - y) / stepY)) - 1);
      } else if (!visit({x, y})) {
        return;
      }
    }
  }
}

bool PolarArray::FitsIn(QSize map) const { return Inside(map, Centre, {RadiusX, RadiusY}); }

void PolarArray::Visit(const PointVisitor& visit) const {
  if (Count <= 0) return;
  const auto step = static_cast<float>(2 * HalfTurnDegrees / Count);
  for (int k = 0; k < Count; ++k) {
    const float degrees = static_cast<float>(Phase) + static_cast<float>(k) * step;
    const double radians = degrees / HalfTurnDegrees * HalfTurnRadians;
    const QPointF point =
        Centre + QPointF(RadiusX * std::cos(radians), RadiusY * std::sin(radians));
    if (!visit({Round(point.x()), Round(point.y())})) return;
  }
}

std::vector<int> RevealerPositions(int tiles) {
  const int pixels = tiles * TileSize;
  const int span = pixels - 2 * RevealerInset;
  if (span <= 0) return {pixels / 2};

  const int gaps = span / RevealerReach + 1;
  const int step = Round(static_cast<double>(span) / gaps);
  std::vector<int> positions;
  for (int at = RevealerInset; at <= pixels - RevealerInset; at += step) positions.push_back(at);
  return positions;
}

}  // namespace quorvane
