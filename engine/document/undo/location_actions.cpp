#include "document/undo/location_actions.h"

#include <utility>
#include <vector>

#include "scenario/string_uses.h"

namespace quorvane {
namespace {

std::optional<ObjectRef> LocationNamed(const ObjectList<LocationRecord>& locations, StringId id) {
  for (const int slot : locations.UsedSlots()) {
    if (id != 0 && locations[slot].NameString == id) return locations.RefTo(slot);
  }
  return std::nullopt;
}

// Takes the record out of its slot, so that its own use of the name no longer counts.
HeldLocation Take(Scenario& scenario, int slot) {
  const LocationRecord record = std::exchange(scenario.Locations[slot], {});
  const StringId id = record.NameString;
  return {record, std::string(scenario.Strings.Text(id)),
          scenario.Strings.Holds(id) ? CountReferences(scenario)[id] : 0,
          LocationNamed(scenario.Locations, id)};
}

// Finds the string for a held name. It never writes over a text that has gained users since.
class NameFinder {
 public:
  NameFinder(Scenario& scenario, const HeldLocation& held)
      : locations_(scenario.Locations),
        strings_(scenario.Strings),
        uses_(CountReferences(scenario)),
        held_(held) {}

  // The old string if it is as it was left, else a new one.
  StringId Restored() {
    const StringId id = held_.Record.NameString;
    if (id == 0) return 0;
    if (const auto slot = held_.Namesake ? locations_.Find(*held_.Namesake) : std::nullopt) {
      if (IsAsLeft(locations_[*slot].NameString)) return locations_[*slot].NameString;
    }
    return IsAsLeft(id) ? id : NewString();
  }

  // The same, except that the old string is filled again if it has merely been emptied.
  StringId RestoredInPlace() {
    const StringId id = held_.Record.NameString;
    if (held_.OtherUses == 0 && IsVacant(id)) strings_.Set(id, held_.Name);
    return Restored();
  }

  // Gives the location's present string the held text.
  StringId Renamed(StringId id) {
    if (HasName(id) || (!GainedUsers(id) && strings_.Set(id, held_.Name))) return id;
    const StringId fresh = NewString();
    return fresh != 0 ? fresh : id;
  }

 private:
  bool HasName(StringId id) const { return strings_.Text(id) == held_.Name; }
  bool GainedUsers(StringId id) const { return strings_.Holds(id) && uses_[id] > held_.OtherUses; }
  bool IsAsLeft(StringId id) const {
    return id != 0 && HasName(id) && (held_.Name.empty() || !GainedUsers(id));
  }
  bool IsVacant(StringId id) const {
    return id != 0 && strings_.Holds(id) && strings_.Text(id).empty() && uses_[id] == 0;
  }

  // In a full table, sharing an equal text is better than losing the name.
  StringId NewString() {
    StringId equal = 0;
    for (StringId id = 1; id <= strings_.Count(); ++id) {
      if (IsVacant(id)) {
        strings_.Set(id, held_.Name);
        return id;
      }
      if (equal == 0 && HasName(id)) equal = id;
    }
    return equal;
  }

  const ObjectList<LocationRecord>& locations_;
  StringTable& strings_;
  std::vector<int> uses_;
  const HeldLocation& held_;
};

}  // namespace

HeldLocation LocationStore::Remove(int slot) {
  HeldLocation held = Take(scenario_, slot);
  List().SetState(slot, ObjectState::Free);
  if (held.Record.NameString != 0 && held.OtherUses == 0) {
    scenario_.Strings.Set(held.Record.NameString, "");
  }
  return held;
}

void LocationStore::Restore(ObjectRef object, const HeldLocation& copy) {
  LocationRecord record = copy.Record;
  record.NameString = NameFinder(scenario_, copy).Restored();
  List().PutBack(object, record);
}

LocationChangeAction::LocationChangeAction(Scenario& scenario, int slot,
                                           const LocationRecord& replacement)
    : scenario_(scenario),
      location_(scenario.Locations.RefTo(slot)),
      held_(Take(scenario, slot)),
      sameString_(replacement.NameString == held_.Record.NameString) {
  scenario.Locations[slot] = replacement;
}

void LocationChangeAction::Swap() {
  const auto slot = scenario_.Locations.Find(location_);
  if (!slot) return;
  HeldLocation present = Take(scenario_, *slot);
  const StringId presentName = present.Record.NameString;

  LocationRecord record = held_.Record;
  NameFinder names(scenario_, held_);
  const bool renames = sameString_ && presentName != 0 && record.NameString != 0;
  record.NameString = renames ? names.Renamed(presentName) : names.RestoredInPlace();
  scenario_.Locations[*slot] = record;

  sameString_ = record.NameString == presentName;
  held_ = std::move(present);
}

}  // namespace quorvane
