#include "triggers/language/printer.h"

#include "triggers/language/fields.h"
#include "triggers/language/words.h"

namespace quorvane {
namespace {

FunctionDef DefinitionOf(const Definitions& definitions, StatementKind kind, std::size_t type) {
  if (const auto table = definitions.Table(kind); type < table.size()) return table[type];
  FunctionDef placeholder;
  placeholder.Name = kind == StatementKind::Condition ? "UnknownCondition" : "UnknownAction";
  placeholder.Name += std::to_string(type);
  return placeholder;
}

template <typename Entry>
PrintedStatement Print(const Vocabulary& vocabulary, StatementKind kind, const Entry& entry,
                       int index) {
  const FunctionDef function = DefinitionOf(vocabulary.Functions, kind, entry.Type);
  std::vector<PrintedArgument> arguments;
  std::vector<std::string> texts;
  for (int i = 0; i < function.ParamCount; ++i) {
    const ArgumentType type = function.ParamType[i];
    const auto value = ReadField(entry, function.ParamField[i]);
    texts.push_back(value ? ParamToText(vocabulary, type, *value) : std::string());
    arguments.push_back({type, value, texts.back()});
  }
  return {index, function.Name, std::move(arguments), CallText(function.Name, texts)};
}

template <typename Entries>
std::vector<PrintedStatement> PrintAll(const Vocabulary& vocabulary, StatementKind kind,
                                       const Entries& entries) {
  std::vector<PrintedStatement> statements;
  for (int index = 0; index < std::ssize(entries); ++index) {
    if (entries[index].Type == 0) continue;
    statements.push_back(Print(vocabulary, kind, entries[index], index));
  }
  return statements;
}

}  // namespace

std::vector<PrintedStatement> PrintStatements(const Vocabulary& vocabulary,
                                              const TriggerRecord& record, StatementKind kind) {
  return kind == StatementKind::Condition ? PrintAll(vocabulary, kind, record.Conditions)
                                          : PrintAll(vocabulary, kind, record.Actions);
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
