// Undoing edits of locations. A location's name is a string that others may share, or take over
// while the location is away, so a name is held as text and finds a number when it comes back.
#pragma once

#include <optional>
#include <string>

#include "document/undo/object_actions.h"
#include "scenario/scenario.h"

namespace quorvane {

struct HeldLocation {
  LocationRecord Record;
  std::string Name;
  int OtherUses;  // Of the name's string, at the time.
  // Another location that used the string. Should it get a new number, this one follows.
  std::optional<ObjectRef> Namesake;
};

class LocationStore {
 public:
  using Copy = HeldLocation;

  explicit LocationStore(Scenario& scenario) : scenario_(scenario) {}

  ObjectList<LocationRecord>& List() { return scenario_.Locations; }
  // Zeroes the record, and empties its name unless something else uses that.
  Copy Remove(int slot);
  void Restore(ObjectRef object, const Copy& copy);

 private:
  Scenario& scenario_;
};

using LocationAddAction = AddAction<LocationStore>;
using LocationDeleteAction = DeleteAction<LocationStore>;

class LocationChangeAction : public UndoAction {
 public:
  // Replaces the record of a slot, used or free.
  LocationChangeAction(Scenario& scenario, int slot, const LocationRecord& replacement);

  void Undo() override { Swap(); }
  void Redo() override { Swap(); }

 private:
  void Swap();

  Scenario& scenario_;
  ObjectRef location_;
  HeldLocation held_;
  // Whether both states have their name in one string, whatever number that has by now.
  bool sameString_;
};

}  // namespace quorvane
