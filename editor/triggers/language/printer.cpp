/*
 * Turns the used entries of a record into calls in the trigger language. The type number of an
 * entry selects its definition, whose parameters say which fields to read and how to word them,
 * and CallText joins the pieces. The text of a box is these same statements put together, so both
 * forms agree letter for letter.
 */
#include "triggers/language/printer.h"

#include "triggers/language/fields.h"
#include "triggers/language/words.h"

namespace quorvane {
namespace {

// Returns a copy, since the placeholder is local. That one has no parameters, so an action of type
// 61, beyond the 58 slots, prints as "UnknownAction61();".
FunctionDef DefinitionOf(const Definitions& definitions, StatementKind kind, std::size_t type) {
  if (const auto table = definitions.Table(kind); type < table.size()) return table[type];
  FunctionDef placeholder;
  placeholder.Name = kind == StatementKind::Condition ? "UnknownCondition" : "UnknownAction";
  placeholder.Name += std::to_string(type);
  return placeholder;
}

template <typename Entry>
PrintedStatement Print(const Vocabulary& vocabulary, const Entry& entry, StatementKind kind) {
  const FunctionDef function = DefinitionOf(vocabulary.Functions, kind, entry.Type);
  std::vector<PrintedArgument> arguments;
  std::vector<std::string> texts;
  for (int i = 0; i < function.ParamCount; ++i) {
    const ArgumentType type = function.ParamType[i];
    // A field number that the entry lacks, such as NoField, gives no value. Its empty text still
    // takes a place between the commas, so the later arguments keep their positions.
    const auto value = ReadField(entry, function.ParamField[i]);
    texts.push_back(value ? ParamToText(vocabulary, type, *value) : std::string());
    arguments.push_back({type, value, texts.back()});
  }
  return {.Name = function.Name,
          .Arguments = std::move(arguments),
          .Text = CallText(function.Name, texts)};
}

PrintedStatement ConditionToText(const Vocabulary& vocabulary, const TriggerCondition& condition) {
  return Print(vocabulary, condition, StatementKind::Condition);
}

PrintedStatement ActionToText(const Vocabulary& vocabulary, const TriggerAction& action) {
  return Print(vocabulary, action, StatementKind::Action);
}

PrintedStatement BriefingActionToText(const Vocabulary& vocabulary, const TriggerAction& action) {
  return Print(vocabulary, action, StatementKind::BriefingAction);
}

}  // namespace

std::vector<PrintedStatement> PrintStatements(const Vocabulary& vocabulary,
                                              const TriggerRecord& record, StatementKind kind) {
  const auto printAll = [&](const auto& entries, auto toText) {
    std::vector<PrintedStatement> statements;
    for (int index = 0; index < std::ssize(entries); ++index) {
      // Type 0 marks an unused entry. It is skipped without ending the loop, so with entries 0 and
      // 2 in use the statements carry the indexes 0 and 2.
      if (entries[index].Type == 0) continue;
      statements.emplace_back(toText(vocabulary, entries[index])).Index = index;
    }
    return statements;
  };
  if (kind == StatementKind::Condition) return printAll(record.Conditions, ConditionToText);
  if (kind == StatementKind::Action) return printAll(record.Actions, ActionToText);
  // Briefing actions lie in the same array as actions; only the table that names them differs.
  return printAll(record.Actions, BriefingActionToText);
}

std::string StatementsToText(const Vocabulary& vocabulary, const TriggerRecord& record,
                             StatementKind kind) {
  std::string text;
  for (const PrintedStatement& statement : PrintStatements(vocabulary, record, kind)) {
    text.append(statement.Text).append(LineBreak);
  }
  return text;
}

}  // namespace quorvane
