// A map's record of the edits that can be undone and redone.
#pragma once

#include <memory>
#include <vector>

namespace quorvane {

// An action refers to the part of its map that it edits, and owns copies of what it restores.
class UndoAction {
 public:
  virtual ~UndoAction() = default;

  virtual void Undo() = 0;
  virtual void Redo() = 0;
  virtual bool IsTerrainChange() const { return false; }
};

// A new edit leaves the redo stack alone, and some edits are never recorded. So an action cannot
// count on finding the map as it left it.
class History {
 public:
  // Records an edit that the caller makes.
  void UndoPush(std::unique_ptr<UndoAction> action) { undoStack_.push_back(std::move(action)); }
  // Records an edit, and has the action make it.
  void Perform(std::unique_ptr<UndoAction> action);

  // False when there is nothing to undo, or to redo.
  bool Undo();
  bool Redo();

  void DropTerrainChanges();

 private:
  using UndoStack = std::vector<std::unique_ptr<UndoAction>>;

  static bool Step(UndoStack& from, UndoStack& to, void (UndoAction::*operation)());

  UndoStack undoStack_;
  UndoStack redoStack_;
};

}  // namespace quorvane
