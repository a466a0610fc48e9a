// A unit or sprite that is about to be placed.
#pragma once

#include <QPoint>

#include "main/editing_state.h"
#include "platform/device_context.h"
#include "quorvane/records.h"

namespace quorvane {

enum class ObjectKind { Unit, UnitAsSprite, Sprite };

struct ObjectChoice {
  ObjectKind Kind = ObjectKind::Unit;
  int Number = NoObject;  // A sprite number for a Sprite, else a unit type.
  int Owner = 0;

  // False when the map's table is full, there is no such unit type, or a record cannot hold the
  // position.
  bool Place(MapHandle hMap, QPoint position) const;
  void Draw(MapHandle hMap, DeviceContext& context, QPoint centre) const;
};

}  // namespace quorvane
