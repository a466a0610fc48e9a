// The functions of the trigger language, which come from three files in the data folder.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvane {

// The numbers are also those of the editors' argument lists.
enum class ArgumentType {
  Number,
  AllyStatus,
  Comparison,
  Modifier,
  Count,
  Player,
  Location,
  Order,
  Resource,
  Score,
  Switch,
  SwitchState,
  SwitchAction,
  PropState,
  Unit,
  String,
  UnitProperties,
  Bool,
  AIScript,
  AIScriptAt,
};
inline constexpr int ArgumentTypeCount = 20;

// What a text box, and a table of definitions, holds.
enum class StatementKind { Condition = 1, Action = 2, BriefingAction = 4 };

inline constexpr int MaxParams = 10;

struct FunctionDef {
  std::string Name;      // Empty in a slot that its file left unfilled.
  StatementKind Kind{};  // Briefing actions are defined as actions.
  int ParamCount = 0;
  std::array<std::string, MaxParams> ParamName;
  std::array<ArgumentType, MaxParams> ParamType{};
  std::array<int, MaxParams> ParamField{};  // As numbered in fields.h.
};

// The slot of a definition is the type number of the entries that it describes.
struct Definitions {
  std::array<FunctionDef, 24> ConditionDefs;
  std::array<FunctionDef, 58> ActionDefs;
  std::array<FunctionDef, 9> BriefingDefs;

  std::span<const FunctionDef> Table(StatementKind kind) const;
  std::span<FunctionDef> Table(StatementKind kind);
  // The first slot with that name, in any case.
  std::optional<int> Find(StatementKind kind, std::string_view name) const;
};

}  // namespace quorvane
