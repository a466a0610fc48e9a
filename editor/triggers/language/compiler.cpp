#include "triggers/language/compiler.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "common/code_page.h"
#include "triggers/language/argument_reader.h"
#include "triggers/language/fields.h"
#include "triggers/language/origins.h"
#include "triggers/language/words.h"

namespace quorvane {
namespace {

constexpr std::string_view BriefingCondition = "Briefing();";

CompileFault TooMany(StatementKind kind, std::size_t limit) {
  const std::string what = kind == StatementKind::Condition ? "conditions" : "actions";
  return {{"Too many " + what + '.' + LineBreak + "Only " + std::to_string(limit) + ' ' + what +
               " are allowed per trigger.",
           "Trigger Parse Error", MessageIcon::Exclamation}};
}

CompileFault Fault(const Statement& statement, StatementKind kind, const std::string& what) {
  const bool condition = kind == StatementKind::Condition;
  return CompileFault::In(statement.Text(), what,
                          condition ? "Condition Parse Error" : "Action Parse Error");
}

void CheckEnding(const Statement& statement, StatementKind kind) {
  if (statement.End == Statement::OpenQuote) {
    throw Fault(statement, kind, "Expected '\"' to end string");
  }
  if (statement.End == Statement::EndOfText) {
    throw Fault(statement, kind, "Expected ');' to end statement");
  }
}

void CheckParentheses(const Statement& statement, StatementKind kind, const FunctionDef& function) {
  const std::size_t tokens = statement.Tokens.size();
  if (statement.Token(1) != "(") throw Fault(statement, kind, "Expected '(' after function name");
  if (statement.Token(tokens - 2) != ")") {
    throw Fault(statement, kind, "Expected ')' to end parameter list");
  }
  // Empty parentheses hold one empty argument.
  if (static_cast<int>(tokens - 3) / 2 != std::max(function.ParamCount, 1)) {
    throw Fault(statement, kind, "Incorrect number of parameters");
  }
}

class Compiler {
 public:
  Compiler(const Vocabulary& vocabulary, const TriggerRecord& stored)
      : vocabulary_(vocabulary),
        functions_(vocabulary.Functions),
        arguments_(vocabulary),
        record_(stored) {}

  // `shownAs` is how the editor printed the actions. Without a text, the conditions stay as they
  // are.
  TriggerRecord Compile(std::optional<std::string_view> conditions, std::string_view actions,
                        StatementKind shownAs) {
    const bool briefing = conditions.value_or(BriefingCondition) == BriefingCondition;
    const StatementKind kind = briefing ? StatementKind::BriefingAction : StatementKind::Action;
    const auto printedConditions = Print(StatementKind::Condition);
    // Actions that were shown as another kind stand for other functions: each is read anew.
    std::vector<PrintedStatement> printedActions;
    if (kind == shownAs) {
      printedActions = Print(kind);
    } else {
      record_.Actions = {};
    }
    if (conditions) {
      Compile(*conditions, StatementKind::Condition, printedConditions, record_.Conditions);
    }
    Compile(actions, kind, printedActions, record_.Actions);
    arguments_.KeepNewStrings();
    return record_;
  }

 private:
  std::vector<PrintedStatement> Print(StatementKind kind) {
    auto printed = PrintStatements(vocabulary_, record_, kind);
    // In the form in which they will be met. Even a function's name may begin with a blank.
    for (PrintedStatement& statement : printed) {
      statement.Text = WithLineBreaks(SkipWhiteSpace(statement.Text));
    }
    arguments_.Prefer(printed);
    return printed;
  }

  template <typename Entry, std::size_t Limit>
  void Compile(std::string_view text, StatementKind kind, std::span<const PrintedStatement> printed,
               std::array<Entry, Limit>& entries) {
    const auto statements = SplitStatements(WithLineBreaks(text), printed, Limit + 1);
    // An untouched list also keeps its gaps, and whatever its unused entries hold.
    if (std::ranges::equal(statements, printed, {}, &Statement::Printed, &PrintedStatement::Text)) {
      return;
    }
    const auto origins = FindOrigins(statements, printed);
    const auto stored = std::exchange(entries, {});
    for (std::size_t i = 0; i < statements.size(); ++i) {
      CheckEnding(statements[i], kind);
      if (i == Limit) throw TooMany(kind, Limit);
      const Origin& origin = origins[i];
      const Entry* replaced = origin.Replaced ? &stored[origin.Replaced->Index] : nullptr;
      if (!statements[i].Printed.empty()) {
        entries[i] = Repeat(stored[origin.Printed->Index], replaced, kind);
      } else if constexpr (std::is_same_v<Entry, TriggerCondition>) {
        entries[i] = ParseCondition(statements[i], origin.Printed, replaced);
      } else {
        entries[i] = ParseAction(statements[i], kind, origin.Printed, replaced);
      }
    }
  }

  // An unchanged statement has the values of the entry that printed it, and the rest of the one in
  // whose place it stands: the same entry, unless it is a copy.
  template <typename Entry>
  Entry Repeat(const Entry& shown, const Entry* replaced, StatementKind kind) const {
    Entry entry = replaced && replaced->Type == shown.Type ? *replaced : Entry{};
    entry.Type = shown.Type;
    if (const auto table = functions_.Table(kind); shown.Type < table.size()) {
      const FunctionDef& function = table[shown.Type];
      for (int i = 0; i < function.ParamCount; ++i) {
        if (const auto value = ReadField(shown, function.ParamField[i])) {
          static_cast<void>(WriteField(entry, function.ParamField[i], *value));
        }
      }
    }
    return entry;
  }

  TriggerCondition ParseCondition(const Statement& statement, const PrintedStatement* origin,
                                  const TriggerCondition* replaced) {
    return ParseStatement(statement, StatementKind::Condition, origin, replaced);
  }

  TriggerAction ParseAction(const Statement& statement, StatementKind kind,
                            const PrintedStatement* origin, const TriggerAction* replaced) {
    return ParseStatement(statement, kind, origin, replaced);
  }

  // `replaced` is the stored entry in whose place the statement stands, if any. When it is of the
  // same function, the statement keeps what its text cannot show: the fields that no parameter is
  // bound to, and so the flags that disable an entry.
  template <typename Entry>
  Entry ParseStatement(const Statement& statement, StatementKind kind,
                       const PrintedStatement* origin, const Entry* replaced) {
    const auto slot = functions_.Find(kind, statement.Name());
    if (!slot) {
      const std::string name = ShownText(statement.Name()).toStdString();
      throw Fault(statement, kind, "Function not defined:" + (LineBreak + name));
    }
    const FunctionDef& function = functions_.Table(kind)[*slot];
    CheckParentheses(statement, kind, function);

    Entry entry = replaced && replaced->Type == *slot ? *replaced : Entry{};
    entry.Type = *slot;
    for (int i = 0; i < function.ParamCount; ++i) {
      const std::string_view text = statement.Argument(i);
      const bool hadOne = origin && i < std::ssize(origin->Arguments);
      const std::int32_t value = arguments_.TextToParam(text, function.ParamType[i],
                                                        hadOne ? &origin->Arguments[i] : nullptr);
      if (!WriteField(entry, function.ParamField[i], value)) throw CompileFault::OutOfRange(text);
      if (statement.Separator(i) == "(") {
        throw Fault(statement, kind, "Expected ',' between params or ')' to end parameter list");
      }
    }
    return entry;
  }

  const Vocabulary& vocabulary_;
  const Definitions& functions_;
  ArgumentReader arguments_;
  TriggerRecord record_;
};

std::optional<TriggerRecord> Parse(const Vocabulary& vocabulary,
                                   std::optional<std::string_view> conditions,
                                   std::string_view actions, const TriggerRecord& stored,
                                   StatementKind shownAs) {
  try {
    return Compiler(vocabulary, stored).Compile(conditions, actions, shownAs);
  } catch (const CompileFault& fault) {
    // The new strings are gone by now, so a backup made while the box is open has none of them.
    ShowMessage(fault.Box);
    return std::nullopt;
  }
}

}  // namespace

std::optional<TriggerRecord> ParseTrigger(const Vocabulary& vocabulary, std::string_view conditions,
                                          std::string_view actions, const TriggerRecord& stored) {
  return Parse(vocabulary, conditions, actions, stored, StatementKind::Action);
}

std::optional<TriggerRecord> ParseBriefing(const Vocabulary& vocabulary, std::string_view actions,
                                           const TriggerRecord& stored) {
  const bool marked =
      vocabulary.Functions.Find(StatementKind::Condition, "Briefing") == stored.Conditions[0].Type;
  return Parse(vocabulary, marked ? std::nullopt : std::optional(BriefingCondition), actions,
               stored, StatementKind::BriefingAction);
}

}  // namespace quorvane
