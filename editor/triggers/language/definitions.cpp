/*
 * Picks the table for a kind of statement and searches it by name, comparing case-folded texts
 * slot by slot.
 */
#include "triggers/language/definitions.h"

#include "triggers/language/words.h"

namespace quorvane {
namespace {

// Self is deduced as const or not, so one body serves both overloads. The span points into the
// definitions and must not outlive them.
template <typename Table, typename Self>
Table TableOf(Self& definitions, StatementKind kind) {
  if (kind == StatementKind::Condition) return definitions.ConditionDefs;
  if (kind == StatementKind::Action) return definitions.ActionDefs;
  return definitions.BriefingDefs;
}

}  // namespace

std::span<const FunctionDef> Definitions::Table(StatementKind kind) const {
  return TableOf<std::span<const FunctionDef>>(*this, kind);
}

std::span<FunctionDef> Definitions::Table(StatementKind kind) {
  return TableOf<std::span<FunctionDef>>(*this, kind);
}

std::optional<int> Definitions::Find(StatementKind kind, std::string_view name) const {
  const QString wanted = Folded(name);
  const auto table = Table(kind);
  // Unfilled slots take part, so an empty name finds the first of them.
  for (int slot = 0; slot < std::ssize(table); ++slot) {
    if (Folded(table[slot].Name) == wanted) return slot;
  }
  return std::nullopt;
}

}  // namespace quorvane
