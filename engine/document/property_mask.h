// Reading and writing the properties of several units or sprites at once, through a mask: a record
// that tells which fields they all share, or which to apply.
#pragma once

#include "quorvane/records.h"

namespace quorvane {

// These are defined for UnitRecord and SpriteRecord. Fields that are no properties are left alone.

template <typename Record>
void MarkAllShared(Record& mask);

template <typename Record>
void UnmarkDifferences(const Record& first, const Record& other, Record& mask);

template <typename Record>
void ApplyProperties(const Record& values, const Record& mask, Record& object);

}  // namespace quorvane
