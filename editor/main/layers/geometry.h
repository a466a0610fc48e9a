// Where the pointer puts tiles, isometric strokes and locations. Positions are map pixels.
#pragma once

#include <QPolygon>

#include "main/editing_state.h"
#include "platform/device_context.h"
#include "quorvane/records.h"

namespace quorvane {

// The column and row of the tile at a position.
QPoint TileUnder(QPoint position);

// The column and row of the point of the isometric lattice at which a stroke has its top corner.
QPoint IsometricPoint(QPoint position);
QPolygon IsometricOutline(QPoint latticePoint, QSize brush);

// The box with these opposite corners, its edges in order.
Box BoxBetween(QPoint a, QPoint b);

// The far corner of a location that is being dragged out from `start`.
QPoint NewLocationEnd(QPoint start, QPoint position, const GridOptions& grid);

// A location, its edges in order, after dragging the part of it that the LocationHit bits name.
Box DraggedLocation(const LocationRecord& location, int hit, QPoint start, QPoint position,
                    const GridOptions& grid);

}  // namespace quorvane
