/*
 * Describes each kind of restriction as data, so that one tab class can serve them all: captions,
 * control names, item count, columns, and the two functions that move the arrays from and to the
 * map. The number of columns settles how many entries Restrictions::Values gets, and must suit the
 * Exchange function chosen.
 */
#include "settings/restriction_kinds.h"

#include "quorvane/engine.h"

namespace quorvane {
namespace {

using enum RestrictionType;

// The library function is a template argument, so each instance is a plain function that fits the
// Get and Set pointers. Reading and writing share the wrapper because their arguments have the
// same order.
template <auto Export>
void ExchangeOne(MapHandle hMap, Restrictions& arrays) {
  // Bare pointers go out without a length, so the arrays must have their full size before the
  // call, even for reading.
  Restrictions::Value& only = arrays.Values[0];
  Export(hMap, only.Players.data(), only.Defaults.data(), arrays.UsesDefault.data());
}

template <auto Export>
void ExchangeTwo(MapHandle hMap, Restrictions& arrays) {
  Restrictions::Value& first = arrays.Values[0];
  Restrictions::Value& second = arrays.Values[1];
  // Both arrays for the players come first, then both of defaults.
  Export(hMap, first.Players.data(), second.Players.data(), first.Defaults.data(),
         second.Defaults.data(), arrays.UsesDefault.data());
}

}  // namespace

RestrictionKind UnitRestrictionKind() {
  return {.Key = "Unit",
          .FrameCaption = "Unit Restrictions",
          .TreeList = "units.lst",
          .ItemCount = UnitTypeCount,
          .UsesDefaultHeading = "Uses Default",
          .Columns = {{Flag, "Available for Player", "chkUnitOverride", "chkUnitDefaultAvailable",
                       "Default Available"}},
          .Get = ExchangeOne<GetUnitRestrictions>,
          .Set = ExchangeOne<SetUnitRestrictions>};
}

// Column order matters: Start is Values[0] and Max is Values[1], as ExchangeTwo passes them.
RestrictionKind UpgradeRestrictionKind() {
  return {.Key = "Upgr",
          .FrameCaption = "Upgrade Restrictions",
          .TreeList = "upgrades.lst",
          .ItemCount = UpgradeCount,
          .UsesDefaultHeading = "Uses Default",
          .Columns = {{Level, "Start", "numUpgrStart", "numUpgrDefaultStart", "Default Start:"},
                      {Level, "Max", "numUpgrMax", "numUpgrDefaultMax", "Default Max:"}},
          .Get = ExchangeTwo<GetUpgrRestrictions>,
          .Set = ExchangeTwo<SetUpgrRestrictions>};
}

// Available is the first value and Researched the second.
RestrictionKind TechRestrictionKind() {
  return {.Key = "Tech",
          .FrameCaption = "Technology Restrictions",
          .TreeList = "techs.lst",
          .ItemCount = TechCount,
          .UsesDefaultHeading = "Uses Defaults",
          .Columns = {{Flag, "Available", "chkTechAvailable", "chkTechDefaultAvailable",
                       "Default Available"},
                      {Flag, "Researched", "chkTechResearched", "chkTechDefaultStart",
                       "Default Researched"}},
          .Get = ExchangeTwo<GetTechRestrictions>,
          .Set = ExchangeTwo<SetTechRestrictions>};
}

}  // namespace quorvane
