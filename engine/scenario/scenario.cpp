/*
 * Makes the empty scenario that reading starts from, and the location list, which has a fixed
 * capacity instead of a configured one.
 */
#include "scenario/scenario.h"

#include "platform/installation.h"

namespace quorvane {

Scenario EmptyScenario() {
  Scenario scenario;
  scenario.Units = ObjectList<UnitRecord>(ReadLimit(UnitLimit));
  scenario.Sprites = ObjectList<SpriteRecord>(ReadLimit(SpriteLimit));
  scenario.Triggers = ObjectList<TriggerRecord>(ReadLimit(TriggerLimit));
  scenario.Briefings = ObjectList<TriggerRecord>(ReadLimit(BriefingLimit));
  scenario.Locations = LocationList({});
  return scenario;
}

ObjectList<LocationRecord> LocationList(std::vector<LocationRecord> records) {
  // Cut first, so that the list never gets more records than its capacity.
  if (records.size() > MaxLocations) records.resize(MaxLocations);
  ObjectList<LocationRecord> list(MaxLocations, std::move(records));
  for (int slot = 0; slot < list.Count(); ++slot) {
    // Marked instead of erased, so later locations keep their slots.
    if (list[slot].NameString == 0) list.SetState(slot, ObjectState::Free);
  }
  return list;
}

}  // namespace quorvane
