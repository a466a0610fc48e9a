#include "main/layers/geometry.h"

#include <algorithm>

namespace quorvane {
namespace {

// One step along either axis of the lattice is two tiles across and one down.
constexpr int StepAcross = 2 * TileSize;
constexpr int StepDown = TileSize;

// The next grid line beyond the pointer, as seen from the start.
int LineBeyond(int start, int position, int spacing, int offset) {
  const double above = static_cast<double>(position) - (position - offset) % spacing + spacing;
  return Round(above > start ? above : above - spacing);
}

// The edges of a location from a damaged map can lie anywhere.
int Moved(double edge, double by) { return Round(edge + by); }

}  // namespace

// QPoint's own division would round.
QPoint TileUnder(QPoint position) { return {position.x() / TileSize, position.y() / TileSize}; }

QPoint IsometricPoint(QPoint position) {
  const int col = (position.x() + TileSize) / StepAcross * 2;
  // Every other column of the lattice is half a diamond lower.
  const int row = col % 4 == 2 ? position.y() / (2 * StepDown) * 2
                               : (position.y() - StepDown) / (2 * StepDown) * 2 + 1;
  return {col, row};
}

QPolygon IsometricOutline(QPoint latticePoint, QSize brush) {
  const QPoint top = latticePoint * TileSize;
  const QPoint downRight = QPoint(StepAcross, StepDown) * brush.width();
  const QPoint downLeft = QPoint(-StepAcross, StepDown) * brush.height();
  return {top, top + downRight, top + downRight + downLeft, top + downLeft};
}

Box BoxBetween(QPoint a, QPoint b) {
  return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()),
          std::max(a.y(), b.y())};
}

QPoint NewLocationEnd(QPoint start, QPoint position, const GridOptions& grid) {
  if (!grid.GridSnap) return position;
  return {LineBeyond(start.x(), position.x(), grid.GridX, grid.GridOffsetX),
          LineBeyond(start.y(), position.y(), grid.GridY, grid.GridOffsetY)};
}

Box DraggedLocation(const LocationRecord& location, int hit, QPoint start, QPoint position,
                    const GridOptions& grid) {
  QPoint first(location.Left, location.Top);
  QPoint second(location.Right, location.Bottom);
  if (hit & HitInside) {
    const QPoint by = position - start;
    const QPoint corner = grid.Snap({Moved(first.x(), by.x()), Moved(first.y(), by.y())});
    const QPointF snappedBy = QPointF(corner) - QPointF(first);
    return BoxBetween(corner, {Moved(second.x(), snappedBy.x()), Moved(second.y(), snappedBy.y())});
  }
  const QPoint edge = grid.Snap(position);
  if (hit & HitLeft) first.setX(edge.x());
  if (hit & HitTop) first.setY(edge.y());
  if (hit & HitRight) second.setX(edge.x());
  if (hit & HitBottom) second.setY(edge.y());
  return BoxBetween(first, second);
}

}  // namespace quorvane
