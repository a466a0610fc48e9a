// The fields of conditions and actions, by the numbers under which the definitions know them.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>

#include "quorvane/records.h"

namespace quorvane {

// A condition has the fields 0 to 7 and an action 8 to 17, in the order in which they are stored.
inline constexpr int NoField = -1;
inline constexpr int ConditionFieldCount = 8;
inline constexpr int ActionFieldCount = 10;
inline constexpr int FirstActionField = ConditionFieldCount;

// Calls `visit` with the field of that number, if this kind of entry has it.
template <typename Entry, typename Visitor>
void VisitField(Entry& entry, int field, Visitor visit) {
  const auto pick = [&](int number, auto&... fields) {
    ((number++ == field ? visit(fields) : void()), ...);
  };
  if constexpr (std::is_same_v<std::remove_const_t<Entry>, TriggerCondition>) {
    pick(0, entry.Location, entry.Group, entry.Number, entry.UnitType, entry.Comparison, entry.Type,
         entry.Resource, entry.Flags);
  } else {
    pick(FirstActionField, entry.Location, entry.String, entry.WavString, entry.Time, entry.Group,
         entry.Group2, entry.UnitType, entry.Type, entry.Modifier, entry.Flags);
  }
}

// The language reads a byte as unsigned, and the wider fields as signed.
template <typename Field>
using FieldValue = std::conditional_t<sizeof(Field) == 1, Field, std::make_signed_t<Field>>;

template <typename Entry>
std::optional<std::int32_t> ReadField(const Entry& entry, int field) {
  std::optional<std::int32_t> value;
  VisitField(entry, field,
             [&]<typename Field>(Field stored) { value = static_cast<FieldValue<Field>>(stored); });
  return value;
}

// False when the value does not fit. A field that the entry lacks swallows any value.
template <typename Entry>
[[nodiscard]] bool WriteField(Entry& entry, int field, std::int32_t value) {
  VisitField(entry, field,
             [&]<typename Field>(Field& stored) { stored = static_cast<Field>(value); });
  return ReadField(entry, field).value_or(value) == value;
}

}  // namespace quorvane
