// Writing the entries of a trigger or briefing as statements.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "triggers/language/arguments.h"

namespace quorvane {

struct PrintedArgument {
  ArgumentType Type;
  std::optional<std::int32_t> Value;  // None for a parameter that is bound to no field.
  std::string Text;
};

struct PrintedStatement {
  int Index = 0;  // Of its entry in the record.
  std::string Name;
  std::vector<PrintedArgument> Arguments;
  std::string Text;
};

// One statement for each entry in use. A type beyond its table is named like "UnknownAction61".
std::vector<PrintedStatement> PrintStatements(const Vocabulary& vocabulary,
                                              const TriggerRecord& record, StatementKind kind);

// The text of an editor's box: one statement a line.
std::string StatementsToText(const Vocabulary& vocabulary, const TriggerRecord& record,
                             StatementKind kind);

}  // namespace quorvane
