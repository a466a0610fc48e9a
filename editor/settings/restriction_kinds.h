// How the unit, upgrade and technology restrictions differ.
#pragma once

#include <vector>

#include "platform/files.h"
#include "quorvane/records.h"
#include "settings/restriction_box.h"

namespace quorvane {

// One kind's arrays. Those for the players go player by player, with a byte for each item.
struct Restrictions {
  struct Value {
    Bytes Players;
    Bytes Defaults;

    bool operator==(const Value&) const = default;
  };

  Bytes UsesDefault;
  std::vector<Value> Values;  // One for each column.

  bool operator==(const Restrictions&) const = default;
};

struct RestrictionColumn {
  RestrictionType Type;
  QString Heading;
  QString PlayerBoxes;  // The name of the array, which with "All" added is that of the top box.
  QString DefaultBox;
  QString DefaultCaption;
};

struct RestrictionKind {
  QString Key;  // What the controls are named after: "Unit" in tvwUnit, fraUnit, chkUnitDefault.
  QString FrameCaption;
  const char* TreeList;
  int ItemCount;
  QString UsesDefaultHeading;
  std::vector<RestrictionColumn> Columns;
  void (*Get)(MapHandle, Restrictions&);
  void (*Set)(MapHandle, Restrictions&);
};

RestrictionKind UnitRestrictionKind();
RestrictionKind UpgradeRestrictionKind();
RestrictionKind TechRestrictionKind();

}  // namespace quorvane
