/*
 * Adds, deletes, changes and finds locations, which are addressed by their slot in the scenario.
 * Changes go through the history as actions so that they can be undone, and an index that the list
 * does not hold is refused before anything is touched. Finding is a pure read that tests the used
 * slots against a point.
 */
#include <cstdlib>
#include <memory>

#include "document/map_class.h"
#include "document/undo/location_actions.h"

namespace quorvane {
namespace {

// An edge is grabbed from nearer than this.
constexpr std::int64_t EdgeReach = 4;

// The margin widens the box on all sides, borders included. The sums are in 64 bits, so
// coordinates near the limits of an int do not overflow.
bool Surrounds(const LocationRecord& location, std::int64_t x, std::int64_t y,
               std::int64_t margin) {
  return x >= location.Left - margin && x <= location.Right + margin &&
         y >= location.Top - margin && y <= location.Bottom + margin;
}

// Hits combine: on a location from (0, 0) to (32, 32), the point (2, 30) gives HitLeft and
// HitBottom. Only the distance to an edge's line is measured, so the caller must check Surrounds
// first, or (2, 500) would count as HitLeft.
int HitOn(const LocationRecord& location, std::int64_t x, std::int64_t y) {
  int hit = HitNone;
  if (std::abs(x - location.Left) < EdgeReach) hit |= HitLeft;
  if (std::abs(y - location.Top) < EdgeReach) hit |= HitTop;
  if (std::abs(x - location.Right) < EdgeReach) hit |= HitRight;
  if (std::abs(y - location.Bottom) < EdgeReach) hit |= HitBottom;
  return hit == HitNone && Surrounds(location, x, y, 0) ? HitInside : hit;
}

}  // namespace

bool MapClass::LocationAdd(int left, int top, int right, int bottom, std::uint16_t nameString,
                           std::uint16_t elevationFlags, std::int32_t* outIndex) {
  const auto slot = scenario_.Locations.FirstFreeSlot();
  if (!slot) return false;
  // The record goes in first, as the action is told only the slot.
  scenario_.Locations.Put(*slot, {left, top, right, bottom, nameString, elevationFlags});
  history_.UndoPush(std::make_unique<LocationAddAction>(LocationStore(scenario_), *slot));
  *outIndex = *slot;
  return true;
}

bool MapClass::LocationDelete(int index) {
  if (!scenario_.Locations.Holds(index)) return false;
  if (scenario_.Locations.IsFree(index)) {
    // Undoing this must not make a location where there was none.
    const LocationRecord zeroed{};
    return SetLocation(index, &zeroed);
  }
  // Perform carries out the deletion as well as recording it.
  history_.Perform(
      std::make_unique<LocationDeleteAction>(LocationStore(scenario_), std::vector{index}));
  return true;
}

void MapClass::LocationGetCursor(int x, int y, std::int32_t* outIndex, std::int32_t* outHit) const {
  *outIndex = -1;
  *outHit = HitNone;
  // Where locations overlap, the first slot to give a hit wins.
  for (const int slot : scenario_.Locations.UsedSlots()) {
    const LocationRecord& location = scenario_.Locations[slot];
    if (slot == AnywhereLocation || !Surrounds(location, x, y, EdgeReach)) continue;
    *outIndex = slot;
    *outHit = HitOn(location, x, y);
    if (*outHit != HitNone) return;
  }
}

bool MapClass::GetLocation(int index, LocationRecord* out) const {
  if (!scenario_.Locations.Holds(index)) return false;
  *out = scenario_.Locations[index];
  return true;
}

bool MapClass::SetLocation(int index, const LocationRecord* in) {
  if (!scenario_.Locations.Holds(index)) return false;
  // The new record is handed to the action alone, and `in` must not be null.
  history_.UndoPush(std::make_unique<LocationChangeAction>(scenario_, index, *in));
  return true;
}

}  // namespace quorvane
