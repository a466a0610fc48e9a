// Units and sprites, which are edited alike.
#include <memory>

#include "document/map_class.h"
#include "document/property_mask.h"
#include "document/undo/object_actions.h"
#include "document/undo/unit_properties_action.h"
#include "render/objects.h"

namespace quorvane {
namespace {

// All 16 bits set: a unit that is added here has every one of its property and data fields marked
// as valid.
constexpr std::uint16_t AllValid = 0xFFFF;
// Hit points, shield and energy are stored as a share of the unit type's full value, not as
// points.
constexpr std::uint8_t FullPercent = 100;

// What the game's own maps give a mineral field and a geyser; nothing else holds resources.
std::uint32_t StandardResources(std::uint16_t unitType) {
  // By these bounds, type 177 gets 1500, type 188 gets 5000 and type 0 gets 0.
  constexpr std::uint16_t FirstMineralField = 176;
  constexpr std::uint16_t LastMineralField = 178;
  constexpr std::uint16_t VespeneGeyser = 188;
  if (unitType >= FirstMineralField && unitType <= LastMineralField) return 1500;
  return unitType == VespeneGeyser ? 5000 : 0;
}

// Puts the record into the list itself and then pushes an action that is already done, where
// Delete leaves the work to its action. Action is the undo step that fits the kind of record. A
// full list answers false before either the list or the history has changed.
template <typename Action, typename Record>
bool Add(ObjectList<Record>& list, History& history, const Record& record) {
  const auto slot = list.FirstFreeSlot();
  if (!slot) return false;
  list.Put(*slot, record);
  history.UndoPush(std::make_unique<Action>(ListStore(list), *slot, record));
  return true;
}

// SelectReplace drops the old selection and then selects, SelectClear only drops it, and any other
// mode adds to what is selected. A record counts by its position alone, not by the size of its
// picture, and all four edges are inclusive: with left 0 and right 32, an x of 32 is inside. Edges
// given the wrong way round select nothing.
template <typename Record>
void Select(ObjectList<Record>& list, int left, int top, int right, int bottom, int mode) {
  if (mode == SelectReplace || mode == SelectClear) {
    for (const int slot : list.SelectedSlots()) list.SetState(slot, ObjectState::Used);
  }
  if (mode == SelectClear) return;
  for (const int slot : list.UsedSlots()) {
    const auto [x, y] = PositionOf(list[slot]);
    if (x >= left && x <= right && y >= top && y <= bottom) {
      list.SetState(slot, ObjectState::Selected);
    }
  }
}

// Nothing is removed here: the action receives the slots that are selected now, and Perform is
// left to carry it out.
template <typename Action, typename Record>
void Delete(ObjectList<Record>& list, History& history) {
  history.Perform(std::make_unique<Action>(ListStore(list), list.SelectedSlots()));
}

// The count is the height of the finished stack with the original in it: 3 makes two copies of
// each selected record, and 1 or less makes none. When the list runs full the answer is false, and
// the copies made so far stay.
template <typename Record>
bool Stack(ObjectList<Record>& list, int count) {
  std::optional<int> free = 0;
  for (const int slot : list.SelectedSlots()) {
    for (int copies = 1; copies < count; ++copies) {
      // The search goes on from the slot filled last, so that the filled front of the list is not
      // scanned again for each copy.
      free = list.FirstFreeSlot(*free);
      if (!free) return false;
      list.Put(*free, list[slot]);
    }
  }
  return true;
}

// Positions wrap round.
template <typename Record>
void Move(ObjectList<Record>& list, std::uint16_t dx, std::uint16_t dy) {
  for (const int slot : list.SelectedSlots()) {
    list[slot].X += dx;
    list[slot].Y += dy;
  }
}

// The values are those of the first selected record, and the mask tells which of them hold for the
// whole selection: it starts with every field marked, and each record unmarks the fields in which
// it differs.
template <typename Record>
bool GetProperties(const ObjectList<Record>& list, Record& values, Record& mask) {
  // Done before the check for an empty selection, so on false the mask is fully marked while the
  // values are untouched.
  MarkAllShared(mask);
  const std::vector<int> selected = list.SelectedSlots();
  if (selected.empty()) return false;
  values = list[selected.front()];
  for (const int slot : selected) UnmarkDifferences(values, list[slot], mask);
  return true;
}

}  // namespace

bool MapClass::UnitAdd(std::uint16_t unitType, std::uint8_t owner, std::uint16_t x,
                       std::uint16_t y) {
  return Add<UnitAddAction>(scenario_.Units, history_,
                            {.X = x,
                             .Y = y,
                             .UnitType = unitType,
                             .ValidProperties = AllValid,
                             .ValidData = AllValid,
                             .Owner = owner,
                             .HitPoints = FullPercent,
                             .Shield = FullPercent,
                             .Energy = FullPercent,
                             .Resources = StandardResources(unitType)});
}

void MapClass::UnitSelect(int left, int top, int right, int bottom, int mode) {
  Select(scenario_.Units, left, top, right, bottom, mode);
}

void MapClass::UnitDelete() { Delete<UnitDeleteAction>(scenario_.Units, history_); }

bool MapClass::UnitStack(int count) { return Stack(scenario_.Units, count); }

// A negative step becomes a large unsigned one, and the wrapping sum comes out right: -1 turns
// into 65535, and 10 + 65535 wraps to 9.
void MapClass::UnitMove(int dx, int dy) { Move(scenario_.Units, dx, dy); }

bool MapClass::UnitGetProperties(UnitRecord* outValues, UnitRecord* outMask) const {
  return GetProperties(scenario_.Units, *outValues, *outMask);
}

void MapClass::UnitSetProperties(const UnitRecord* values, const UnitRecord* mask) {
  history_.Perform(std::make_unique<UnitPropertiesAction>(scenario_.Units, *values, *mask));
}

// Without DrawAsSprite in the flags, the number is read as a unit type; NeedsBroodWar depends on
// that.
bool MapClass::SpriteAdd(std::uint16_t number, std::uint8_t owner, std::uint16_t x, std::uint16_t y,
                         std::uint16_t flags) {
  return Add<SpriteAddAction>(
      scenario_.Sprites, history_,
      {.Number = number, .X = x, .Y = y, .Owner = owner, .SpriteFlags = flags});
}

void MapClass::SpriteSelect(int left, int top, int right, int bottom, int mode) {
  Select(scenario_.Sprites, left, top, right, bottom, mode);
}

void MapClass::SpriteDelete() { Delete<SpriteDeleteAction>(scenario_.Sprites, history_); }

bool MapClass::SpriteStack(int count) { return Stack(scenario_.Sprites, count); }

void MapClass::SpriteMove(int dx, int dy) { Move(scenario_.Sprites, dx, dy); }

bool MapClass::SpriteGetProperties(SpriteRecord* outValues, SpriteRecord* outMask) const {
  return GetProperties(scenario_.Sprites, *outValues, *outMask);
}

// Takes values and a mask of the same form that SpriteGetProperties hands out, and applies them to
// each selected sprite in turn.
void MapClass::SpriteSetProperties(const SpriteRecord* values, const SpriteRecord* mask) {
  for (const int slot : scenario_.Sprites.SelectedSlots()) {
    ApplyProperties(*values, *mask, scenario_.Sprites[slot]);
  }
}

}  // namespace quorvane
