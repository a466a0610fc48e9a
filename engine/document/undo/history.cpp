/*
 * Moves actions between two stacks: undoing takes the latest from one and puts it on the other,
 * and redoing brings it back.
 */
#include "document/undo/history.h"

namespace quorvane {

void History::Perform(std::unique_ptr<UndoAction> action) {
  UndoPush(std::move(action));
  undoStack_.back()->Redo();
}

bool History::Undo() { return Step(undoStack_, redoStack_, &UndoAction::Undo); }

bool History::Redo() { return Step(redoStack_, undoStack_, &UndoAction::Redo); }

void History::DropTerrainChanges() {
  for (UndoStack* stack : {&undoStack_, &redoStack_}) {
    std::erase_if(*stack, [](const auto& action) { return action->IsTerrainChange(); });
  }
}

// The action changes stacks before it runs, so it is called through its new place.
bool History::Step(UndoStack& from, UndoStack& to, void (UndoAction::*operation)()) {
  if (from.empty()) return false;
  to.push_back(std::move(from.back()));
  from.pop_back();
  (*to.back().*operation)();
  return true;
}

}  // namespace quorvane
