/*
 * Puts masked values into the units selected at construction, and undoes that from whole saved
 * records. Units no longer found are passed over.
 */
#include "document/undo/unit_properties_action.h"

#include "document/property_mask.h"

namespace quorvane {

UnitPropertiesAction::UnitPropertiesAction(ObjectList<UnitRecord>& units, const UnitRecord& values,
                                           const UnitRecord& mask)
    : units_(units), values_(values), mask_(mask) {
  for (const int slot : units.SelectedSlots()) edits_.push_back({units.RefTo(slot), units[slot]});
}

void UnitPropertiesAction::Undo() {
  for (const Edit& edit : edits_) {
    if (const auto slot = units_.Find(edit.Unit)) units_[*slot] = edit.Before;
  }
}

void UnitPropertiesAction::Redo() {
  for (Edit& edit : edits_) {
    if (const auto slot = units_.Find(edit.Unit)) {
      // Saved again on each Redo, so Undo returns to what this Redo replaced.
      edit.Before = units_[*slot];
      ApplyProperties(values_, mask_, units_[*slot]);
    }
  }
}

}  // namespace quorvane
