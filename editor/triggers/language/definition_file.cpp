/*
 * Fills the function tables from list files. DefinitionReader hands each non-empty line to the
 * method in readLine_, which moves from header to brace to body, and back to header once a
 * function is stored. A body line makes a call, and the place of a parameter among its arguments
 * becomes that parameter's field number. Functions take the slots in file order, and the slot
 * number is what the compiler writes as an entry's Type. The first fault ends the reading of a
 * file, but functions stored before it stay.
 */
#include "triggers/language/definition_file.h"

#include <algorithm>

#include "common/code_page.h"
#include "common/settings_store.h"
#include "common/tree_list.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "triggers/language/fields.h"
#include "triggers/language/words.h"

namespace quorvane {
namespace {

// In the order of ArgumentType.
constexpr std::array<std::string_view, ArgumentTypeCount> Keywords = {
    "number", "allystatus",     "comparison",   "modifier",  "count",
    "player", "location",       "order",        "resource",  "score",
    "switch", "switchstate",    "switchaction", "propstate", "unit",
    "string", "unitproperties", "bool",         "aiscript",  "aiscriptat"};

// The text between the first "(" and the last `close`.
std::optional<std::string_view> Enclosed(std::string_view line, std::string_view close) {
  const auto from = line.find('(');
  const auto to = line.rfind(close);
  // Without a "(", `from` is npos, which is larger than any position found, so this test covers
  // that case too.
  if (to == line.npos || from > to) return std::nullopt;
  return line.substr(from + 1, to - from - 1);
}

struct Callee {
  StatementKind Kind;
  int ParamCount;
};

// `definitions_` and `freeSlots_` refer to the same tables, so a stored function can be called by
// those that follow it. The Definitions must outlive the reader.
class DefinitionReader {
 public:
  DefinitionReader(Definitions& definitions, StatementKind kind)
      : definitions_(definitions), freeSlots_(definitions.Table(kind)) {}

  bool Read(std::string_view text) {
    for (const std::string_view line : SplitLines(text)) {
      if (line.empty()) continue;
      line_ = line;
      ++lineNumber_;
      if (!(this->*readLine_)()) return false;
    }
    return true;
  }

 private:
  bool ReadHeader() {
    const auto parameters = Enclosed(line_, ")");
    if (!parameters) return Fail("Expected '(' or ')'");
    const auto blank = line_.find(' ');
    const auto open = line_.find('(');
    // With no blank at all, `blank` is npos, so `Foo(x)` fails here just as `Foo(number x)` does.
    if (blank > open) {
      return Fail(
          "Expected a type declaration before function name (e.g. 'Condition' or 'Action')");
    }
    const std::string word = LowerCase(line_.substr(0, blank));
    if (word != "condition" && word != "action") return Fail("Expected 'Action' or 'Condition'");

    current_ = {};
    current_.Name = line_.substr(blank + 1, open - blank - 1);
    // Briefing functions are declared as actions too, as the kind given to the constructor picks
    // only the table to fill.
    current_.Kind = word == "condition" ? StatementKind::Condition : StatementKind::Action;
    // A parameter that no body line names keeps NoField.
    current_.ParamField.fill(NoField);
    readLine_ = &DefinitionReader::ReadBrace;
    return std::ranges::all_of(SplitAtCommas(*parameters),
                               [this](std::string_view piece) { return AddParameter(piece); });
  }

  bool AddParameter(std::string_view piece) {
    const auto blank = piece.find(' ');
    if (blank == piece.npos || current_.ParamCount == MaxParams) return false;
    const auto keyword = std::ranges::find(Keywords, LowerCase(piece.substr(0, blank)));
    if (keyword == Keywords.end()) {
      return Fail("Parameter type not recognized (" + std::string(piece) + ')');
    }
    current_.ParamType[current_.ParamCount] = static_cast<ArgumentType>(keyword - Keywords.begin());
    // The type ends at the first blank, and the name starts after the last one.
    current_.ParamName[current_.ParamCount++] = piece.substr(piece.rfind(' ') + 1);
    return true;
  }

  bool ReadBrace() {
    readLine_ = &DefinitionReader::ReadBody;
    return line_ == "{" || Fail("Expected '{'");
  }

  bool ReadBody() {
    // Tabs go so that a line may be indented with them: FindCallee and the test for "}" compare
    // from the first character.
    std::erase(line_, '\t');
    if (line_ == "}") return Store();
    const auto list = Enclosed(line_, ");");
    if (!list) return Fail("Expected '(' or ');'");
    const auto callee = FindCallee();
    if (!callee) return Fail("Function not defined.");
    if (callee->Kind != current_.Kind) {
      return Fail(
          "Function type does not match.  You may only use actions within action definitions, and "
          "only conditions inside condition definitions.");
    }
    const auto arguments = SplitAtCommas(*list);
    if (std::ssize(arguments) != callee->ParamCount) {
      return Fail("Function takes " + std::to_string(callee->ParamCount) + " parameters.");
    }
    // The first argument stands for field 0 in a condition or FirstActionField in an action, and
    // each further one for the next field.
    int field = current_.Kind == StatementKind::Condition ? 0 : FirstActionField;
    for (const std::string_view argument : arguments) Bind(argument, field++);
    return true;
  }

  std::optional<Callee> FindCallee() const {
    const QString line = Folded(line_);
    if (line.startsWith("condition")) return Callee{StatementKind::Condition, ConditionFieldCount};
    if (line.startsWith("action")) return Callee{StatementKind::Action, ActionFieldCount};
    for (const StatementKind kind : {StatementKind::Condition, StatementKind::Action}) {
      for (const FunctionDef& earlier : definitions_.Table(kind)) {
        if (line.startsWith(Folded(earlier.Name))) return Callee{kind, earlier.ParamCount};
      }
    }
    return std::nullopt;
  }

  void Bind(std::string_view argument, int field) {
    for (int i = 0; i < current_.ParamCount; ++i) {
      // An argument that is no parameter's name binds nothing. If the third argument of a
      // condition names the first parameter, ParamField[0] becomes 2. A parameter named again
      // later takes the later field.
      if (Folded(current_.ParamName[i]) == Folded(argument)) current_.ParamField[i] = field;
    }
  }

  bool Store() {
    if (freeSlots_.empty()) return false;
    freeSlots_.front() = current_;
    freeSlots_ = freeSlots_.subspan(1);
    readLine_ = &DefinitionReader::ReadHeader;
    return true;
  }

  // The result is false in every case, so a caller can return it directly and thereby stop Read.
  bool Fail(const std::string& what) const {
    const std::string text =
        "Line " + std::to_string(lineNumber_) + ":  " + line_ + LineBreak + what;
    ShowError(DecodeMapText(text).toStdString(), "Function Definition Parse Error");
    return false;
  }

  const Definitions& definitions_;
  std::span<FunctionDef> freeSlots_;
  bool (DefinitionReader::*readLine_)() = &DefinitionReader::ReadHeader;
  FunctionDef current_;
  std::string line_;
  int lineNumber_ = 0;  // Empty lines are not counted.
};

}  // namespace

bool LoadDefinitions(Definitions& definitions, std::string_view listName, StatementKind kind) {
  const auto contents = ReadFile(DataFile(listName));
  return contents && DefinitionReader(definitions, kind).Read(AsText(*contents));
}

// The results are not looked at, so a list that fails does not keep the others from loading.
// Actions come before briefings, whose bodies can call functions from the action table but not
// from their own.
Definitions LoadAllDefinitions() {
  Definitions definitions;
  LoadDefinitions(definitions, "conditions.lst", StatementKind::Condition);
  LoadDefinitions(definitions, "actions.lst", StatementKind::Action);
  LoadDefinitions(definitions, "briefings.lst", StatementKind::BriefingAction);
  return definitions;
}

}  // namespace quorvane
