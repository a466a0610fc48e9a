// A list of records in numbered slots, as a map keeps its units, sprites, locations and triggers.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quorvane {

enum class ObjectState : std::uint8_t { Free, Used, Selected };

// Names an object for as long as it lives, whatever slots it comes to have, and tells it from all
// others that ever have those. It may also name a free slot, for as long as that stays free.
struct ObjectRef {
  static constexpr std::uint64_t NoObject = 0;

  std::uint64_t Id;
  int Slot;  // Where it was last seen.
};

// Slot order is file order. Count is a high-water mark: freeing a slot never lowers it, and leaves
// the record where it is. Memory follows Count, not the capacity.
template <typename Record>
class ObjectList {
 public:
  ObjectList() = default;
  // Every record given starts out used.
  explicit ObjectList(int capacity, std::vector<Record> records = {})
      : capacity_(capacity),
        records_(std::move(records)),
        states_(records_.size(), ObjectState::Used),
        ids_(records_.size()) {
    for (std::uint64_t& id : ids_) id = ++lastId_;
  }

  int Capacity() const { return capacity_; }
  int Count() const { return static_cast<int>(records_.size()); }
  bool Holds(int slot) const { return slot >= 0 && slot < Count(); }

  // These take a slot that the list holds.
  Record& operator[](int slot) { return records_[slot]; }
  const Record& operator[](int slot) const { return records_[slot]; }
  ObjectState State(int slot) const { return states_[slot]; }
  void SetState(int slot, ObjectState state) { states_[slot] = state; }
  bool IsFree(int slot) const { return states_[slot] == ObjectState::Free; }
  ObjectRef RefTo(int slot) const { return {IdIn(slot), slot}; }

  // The slot that an object has now; nothing when it is not in the list.
  std::optional<int> Find(ObjectRef object) const {
    if (IdIn(object.Slot) == object.Id) return object.Slot;
    for (int slot = 0; slot < Count() && object.Id != ObjectRef::NoObject; ++slot) {
      if (IdIn(slot) == object.Id) return slot;
    }
    return std::nullopt;
  }

  // The numbers of the slots, in order. A selected slot is a used one too.
  std::vector<int> UsedSlots() const { return SlotsFrom(ObjectState::Used); }
  std::vector<int> SelectedSlots() const { return SlotsFrom(ObjectState::Selected); }

  // The lowest free slot from `slot` on, which may be Count; nothing when the list is full.
  std::optional<int> FirstFreeSlot(int slot = 0) const {
    while (slot < Count() && !IsFree(slot)) ++slot;
    return slot < capacity_ ? std::optional(slot) : std::nullopt;
  }

  // Makes a slot up to Count hold a used, unselected record.
  void Put(int slot, Record record) { PutBack({++lastId_, slot}, record); }

  // The same for an object that was in the list before.
  void PutBack(ObjectRef object, Record record) {
    if (object.Slot == Count()) {
      states_.resize(Count() + 1);
      ids_.resize(Count() + 1);
      records_.push_back(record);
    } else {
      records_[object.Slot] = record;
    }
    states_[object.Slot] = ObjectState::Used;
    ids_[object.Slot] = object.Id;
  }

 private:
  std::uint64_t IdIn(int slot) const { return IsFree(slot) ? ObjectRef::NoObject : ids_[slot]; }

  std::vector<int> SlotsFrom(ObjectState least) const {
    std::vector<int> slots;
    for (int slot = 0; slot < Count(); ++slot) {
      if (states_[slot] >= least) slots.push_back(slot);
    }
    return slots;
  }

  int capacity_ = 0;
  std::vector<Record> records_;
  std::vector<ObjectState> states_;
  std::vector<std::uint64_t> ids_;
  std::uint64_t lastId_ = ObjectRef::NoObject;
};

}  // namespace quorvane
