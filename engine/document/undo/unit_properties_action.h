// Undoing a change to the properties of the selected units.
#pragma once

#include <vector>

#include "document/undo/history.h"
#include "quorvane/records.h"
#include "scenario/object_list.h"

namespace quorvane {

class UnitPropertiesAction : public UndoAction {
 public:
  UnitPropertiesAction(ObjectList<UnitRecord>& units, const UnitRecord& values,
                       const UnitRecord& mask);

  void Undo() override;
  void Redo() override;

 private:
  struct Edit {
    ObjectRef Unit;
    UnitRecord Before;
  };

  ObjectList<UnitRecord>& units_;
  UnitRecord values_;
  UnitRecord mask_;
  std::vector<Edit> edits_;
};

}  // namespace quorvane
