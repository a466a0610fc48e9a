// Undoing the adding and deleting of units, sprites and locations.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "document/undo/history.h"
#include "quorvane/records.h"
#include "scenario/object_list.h"

namespace quorvane {

// How an object leaves its list and comes back. Locations have a store of their own.
template <typename Record>
class ListStore {
 public:
  using Copy = Record;

  explicit ListStore(ObjectList<Record>& list) : list_(list) {}

  ObjectList<Record>& List() { return list_; }
  Copy Remove(int slot) {
    list_.SetState(slot, ObjectState::Free);
    return list_[slot];
  }
  void Restore(ObjectRef object, const Copy& copy) { list_.PutBack(object, copy); }

 private:
  ObjectList<Record>& list_;
};

// The objects that one action is about. An object is either in its list or held by the one action
// that took it out, so it can be neither doubled nor mistaken for the next tenant of its slot.
template <typename Store>
class ObjectGroup {
 public:
  using Copy = typename Store::Copy;

  ObjectGroup(Store store, const std::vector<int>& slots) : store_(store) {
    for (const int slot : slots) members_.push_back({store_.List().RefTo(slot)});
  }

  // Holds each object as it is now, or else the copy given.
  void Remove(const std::optional<Copy>& instead = {}) {
    for (Member& member : members_) {
      const auto slot = store_.List().Find(member.Object);
      if (!slot) continue;
      member.Object.Slot = *slot;
      member.Held = store_.Remove(*slot);
      if (instead) member.Held = instead;
    }
  }

  // What a full list has no room for stays held for another time.
  void Restore() {
    // Those whose own slot is free go first, lest one of the others take it.
    for (Member& member : members_) {
      if (member.Held && store_.List().IsFree(member.Object.Slot)) PutBack(member);
    }
    for (Member& member : members_) {
      if (!member.Held) continue;
      const auto slot = store_.List().FirstFreeSlot();
      if (!slot) return;
      member.Object.Slot = *slot;
      PutBack(member);
    }
  }

 private:
  struct Member {
    ObjectRef Object;
    std::optional<Copy> Held;
  };

  void PutBack(Member& member) {
    store_.Restore(member.Object, *member.Held);
    member.Held.reset();
  }

  Store store_;
  std::vector<Member> members_;
};

template <typename Store>
class AddAction : public UndoAction {
 public:
  using Copy = typename Store::Copy;

  // Redo brings back the object as it was placed when that is given, else as Undo found it.
  AddAction(Store store, int slot, std::optional<Copy> asPlaced = {})
      : object_(store, {slot}), asPlaced_(std::move(asPlaced)) {}

  void Undo() override { object_.Remove(asPlaced_); }
  void Redo() override { object_.Restore(); }

 private:
  ObjectGroup<Store> object_;
  std::optional<Copy> asPlaced_;
};

template <typename Store>
class DeleteAction : public UndoAction {
 public:
  DeleteAction(Store store, const std::vector<int>& slots) : objects_(store, slots) {}

  void Undo() override { objects_.Restore(); }
  void Redo() override { objects_.Remove(); }

 private:
  ObjectGroup<Store> objects_;
};

using UnitAddAction = AddAction<ListStore<UnitRecord>>;
using UnitDeleteAction = DeleteAction<ListStore<UnitRecord>>;
using SpriteAddAction = AddAction<ListStore<SpriteRecord>>;
using SpriteDeleteAction = DeleteAction<ListStore<SpriteRecord>>;

}  // namespace quorvane
