/*
 * Stores a chosen object in the map at a position, or draws it there, with the kind deciding which
 * engine calls are used.
 */
#include "main/layers/object_choice.h"

#include <QRect>
#include <limits>

#include "quorvane/engine.h"

namespace quorvane {

bool ObjectChoice::Place(MapHandle hMap, QPoint position) const {
  // Beyond this an object would be stored, but could be neither seen nor selected.
  constexpr int last = std::numeric_limits<std::int16_t>::max();
  // A QRect made from two points includes both, so 0 and 32767 are still accepted.
  if (!QRect(QPoint(0, 0), QPoint(last, last)).contains(position)) return false;
  if (Number < 0 || (Kind != ObjectKind::Sprite && Number >= UnitTypeCount)) return false;

  // A UnitAsSprite goes into the sprite table without the DrawAsSprite flag; its number is a unit
  // type, so Draw renders it as a unit.
  if (Kind == ObjectKind::Unit) return UnitAdd(hMap, Number, Owner, position.x(), position.y());
  return SpriteAdd(hMap, Number, Owner, position.x(), position.y(),
                   Kind == ObjectKind::Sprite ? DrawAsSprite : 0);
}

void ObjectChoice::Draw(MapHandle hMap, DeviceContext& context, QPoint centre) const {
  if (Kind == ObjectKind::Sprite) {
    RenderSprite(hMap, &context, centre.x(), centre.y(), Number, 0, TerrainPalette);
  } else {
    RenderUnit(hMap, &context, centre.x(), centre.y(), Number, 0, Owner);
  }
}

}  // namespace quorvane
