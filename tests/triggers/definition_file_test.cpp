/*
 * Checks how function definitions are read from text files into the tables where the trigger
 * language looks up names. Load writes a short text into the sandbox and reads it into emptied
 * tables; the tests then examine the table slots, the statements printed through them and the
 * messages that were shown.
 */
#include "language_test.h"
#include "triggers/language/fields.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DefinitionFile : public LanguageTest {
 protected:
  bool Load(const std::string& text, StatementKind kind = StatementKind::Condition) {
    Put(sandbox.Data() / "test.lst", text);
    // Without this the slots filled by the fixture or by an earlier Load would remain. The object
    // is assigned in place because words was built on it and must print from the new tables.
    definitions = {};
    return LoadDefinitions(definitions, "test.lst", kind);
  }
};

TEST_F(DefinitionFile, TheShippedFilesFillEverySlotAndBindEveryParameterOnce) {
  EXPECT_THAT(messages.Take(), IsEmpty());
  using enum StatementKind;
  for (const StatementKind kind : {Condition, Action, BriefingAction}) {
    int slot = 0;
    for (const FunctionDef& function : definitions.Table(kind)) {
      // A name that stood twice in a table would be found in one slot and fail this check in the
      // other.
      EXPECT_EQ(definitions.Find(kind, function.Name), slot++);
      EXPECT_EQ(function.Kind, kind == Condition ? Condition : Action);
      // Starting with NoField makes the insert fail for an unbound parameter just as for a field
      // bound twice.
      std::set<int> fields = {NoField};
      for (int i = 0; i < function.ParamCount; ++i) {
        EXPECT_TRUE(fields.insert(function.ParamField[i]).second) << function.Name;
      }
    }
  }
}

TEST_F(DefinitionFile, ParametersAreBoundByTheirLastPosition) {
  ASSERT_TRUE(
      Load("\r\nACTION Flip( SWITCH the s,switchaction A, bool unbound)\r\n{\r\n\r\n"
           "\taction(a, 0, 0, 0, 0, 0, 0, 0, 0, 0);\r\n"
           "\tAction(0, S, 0, 0, 0, s, 0, 13, a, 0);\r\n\t}\r\n"
           "Action  Spaced()\n{\n}\n"
           "Action Unfinished()\n{\n\n",
           StatementKind::Action));
  const FunctionDef& flip = definitions.ActionDefs[0];
  EXPECT_EQ(flip.Name, "Flip");
  EXPECT_EQ(flip.ParamName[0], "s");
  EXPECT_EQ(flip.ParamType[1], ArgumentType::SwitchAction);
  // An action's arguments are the fields from 8 on: s stands last at position 5 of the second
  // call, giving 13, and a at position 8, giving 16.
  EXPECT_THAT(std::span(flip.ParamField).first(flip.ParamCount), ElementsAre(13, 16, NoField));
  EXPECT_EQ(definitions.ActionDefs[1].Name, " Spaced");
  // The third function lacks its closing brace, so it is not stored, yet the load succeeds.
  EXPECT_EQ(definitions.ActionDefs[2].Name, "");
  const TriggerRecord spaced{.Actions = {{{.Time = 1, .Type = 1}}}};
  EXPECT_EQ(ParseTrigger(words, "", Actions(spaced), spaced), spaced);

  ASSERT_TRUE(Load(
      "Condition A(number x, number y)\n{\n}\nCondition B(number p, number q)\n{\na(q, 1);\n}"));
  // q is argument 0 of the call in B, so it is bound to Location and prints 7, while the unbound p
  // prints as nothing.
  const TriggerRecord record{.Conditions = {{{.Location = 7, .Type = 1}, {.Type = 2}}}};
  EXPECT_EQ(Conditions(record), "B(, 7);\r\n();\r\n");
}

TEST_F(DefinitionFile, AFaultStopsTheLoadAndKeepsEarlierDefinitions) {
  const std::pair<std::string, std::string> cases[] = {
      {"Condition B(", "Line 4:  Condition B(\r\nExpected '(' or ')'"},
      {"Condition B)(", "Expected '(' or ')'"},
      {"B(number n)", "Expected a type declaration before function name"},
      {"Event B()", "Expected 'Action' or 'Condition'"},
      {"Condition B( colour  c )", "Parameter type not recognized (colour  c)"},
      {"Condition B()\n\t{", "Line 5:  \t{\r\nExpected '{'"},
      {"Condition B()\n{\n\tA()", "Line 6:  A()\r\nExpected '(' or ');'"},
      {"Condition B()\n{\nAction();", "Function type does not match."},
      {"Condition B()\n{\nCondition(1);", "Function takes 8 parameters."},
      {"Condition B()\n{\nLater(1);", "Function takes 0 parameters."},
      {"Condition B(number)", ""},
      {"Condition B(bool a,bool b,bool c,bool d,bool e,bool f,bool g,bool h,bool i,bool j,bool k)",
       ""},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Load("Condition A()\n\n{\n}\n\n" + text));
    EXPECT_EQ(definitions.ConditionDefs[0].Name, "A");
    if (message.empty()) {
      EXPECT_THAT(messages.Take(), IsEmpty());
    } else {
      EXPECT_THAT(messages.Take(),
                  ElementsAre(IsMessage("Function Definition Parse Error", message)));
    }
  }
}

TEST_F(DefinitionFile, FullTablesAndMissingFiles) {
  EXPECT_FALSE(LoadDefinitions(definitions, "missing.lst", StatementKind::Action));
  EXPECT_FALSE(LoadDefinitions(definitions, "actions.lst", StatementKind::BriefingAction));
  EXPECT_THAT(messages.Take(), IsEmpty());

  // Load would empty the tables, so the file is written directly and read into what the failed
  // load above left.
  Put(sandbox.Data() / "test.lst", "Action A()\n{\nNowhere();\n}");
  EXPECT_FALSE(LoadDefinitions(definitions, "test.lst", StatementKind::BriefingAction));
  EXPECT_THAT(messages.Take(),
              ElementsAre(IsMessage("Function Definition Parse Error", "Function not defined.")));
}

}  // namespace
}  // namespace quorvane
