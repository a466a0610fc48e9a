// A list of records in numbered slots, as a map keeps its units, sprites, locations and triggers.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quorvane {

enum class ObjectState : std::uint8_t { Free, Used, Selected };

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
        states_(records_.size(), ObjectState::Used) {}

  int Capacity() const { return capacity_; }
  int Count() const { return static_cast<int>(records_.size()); }
  bool Holds(int slot) const { return slot >= 0 && slot < Count(); }

  // These take a slot that the list holds.
  Record& operator[](int slot) { return records_[slot]; }
  const Record& operator[](int slot) const { return records_[slot]; }
  ObjectState State(int slot) const { return states_[slot]; }
  void SetState(int slot, ObjectState state) { states_[slot] = state; }
  bool IsFree(int slot) const { return states_[slot] == ObjectState::Free; }

  // The numbers of the slots, in order. A selected slot is a used one too.
  std::vector<int> UsedSlots() const { return SlotsFrom(ObjectState::Used); }
  std::vector<int> SelectedSlots() const { return SlotsFrom(ObjectState::Selected); }

  // The lowest free slot, which may be Count; nothing when the list is full.
  std::optional<int> FirstFreeSlot() const {
    int slot = 0;
    while (slot < Count() && !IsFree(slot)) ++slot;
    return slot < capacity_ ? std::optional(slot) : std::nullopt;
  }

  // Makes a slot up to Count hold a used, unselected record.
  void Put(int slot, Record record) {
    if (slot == Count()) {
      records_.push_back(record);
      states_.push_back(ObjectState::Used);
    } else {
      records_[slot] = record;
      states_[slot] = ObjectState::Used;
    }
  }

 private:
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
};

}  // namespace quorvane
