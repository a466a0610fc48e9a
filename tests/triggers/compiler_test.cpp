/*
 * Compiles statement texts into trigger records and checks both the entries and the strings that
 * the map gains. Many tests start from a stored record, compile an edited text against it, and
 * expect each statement to find the entry that it came from, with the fields that no text shows.
 * That matching goes by text, order and neighbours, so the records are built with duplicate names
 * and hidden fields that give away which entry was taken. A text at fault must yield no record,
 * one message and an unchanged string table.
 */
#include <QLocale>

#include "language_test.h"
#include "triggers/language/fields.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

constexpr std::uint8_t DisplayText = 9;
constexpr std::uint8_t CenterView = 10;
constexpr std::uint8_t MoveUnit = 39;

std::string Repeated(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

class Compile : public LanguageTest {
 protected:
  // The stored conditions go in as their own printed text, so that only the actions are edited. A
  // text that does not compile makes value() throw, which fails the test.
  TriggerRecord WithActions(const std::string& actions, const TriggerRecord& stored = {}) {
    return ParseTrigger(words, Conditions(stored), actions, stored).value();
  }

  // Gives each parameter the highest value that has a text.
  template <typename Entry>
  Entry Sample(StatementKind kind, std::uint8_t type) {
    Entry entry{.Type = type};
    const FunctionDef& function = definitions.Table(kind)[type];
    for (int i = 0; i < function.ParamCount; ++i) {
      // Stays when no value of the parameter has a text, as for plain numbers. It differs for each
      // parameter, 100 for the first and 101 for the second, so that two swapped fields would
      // show.
      std::int32_t sample = 100 + i;
      for (const std::int32_t value : ValuesOf(function.ParamType[i])) {
        const std::string text = ParamToText(words, function.ParamType[i], value);
        if (!text.empty() && text != EmptyStringText) sample = value;
      }
      EXPECT_TRUE(WriteField(entry, function.ParamField[i], sample));
    }
    return entry;
  }
};

TEST_F(Compile, EveryFunctionComesBackFromItsText) {
  AddString("Like no other");
  for (std::size_t type = 1; type < definitions.ActionDefs.size(); ++type) {
    TriggerRecord record{};
    // The remainders keep the shorter tables in range while the action type climbs: conditions run
    // through 1 to 23 and briefing actions through 1 to 8. Type 23, for one, gives condition 1 and
    // briefing action 8.
    record.Conditions[0] = Sample<TriggerCondition>(StatementKind::Condition, type % 23 + 1);
    record.Actions[0] = Sample<TriggerAction>(StatementKind::Action, type);
    EXPECT_EQ(ParseTrigger(words, Conditions(record), Actions(record), {}), record) << type;

    // Type 13 is the condition that Briefing() compiles to. ParseBriefing adds it unasked, and
    // ParseTrigger reads briefing actions once that condition is written, so both must arrive at
    // the same record.
    record.Conditions[0] = {.Type = 13};
    record.Actions[0] = Sample<TriggerAction>(StatementKind::BriefingAction, type % 8 + 1);
    const std::string text = StatementsToText(words, record, StatementKind::BriefingAction);
    EXPECT_EQ(ParseBriefing(words, text, {}), record) << text;
    EXPECT_EQ(ParseTrigger(words, "Briefing();", text, {}), record) << text;
  }
}

TEST_F(Compile, ArgumentsMayBeWrittenLoosely) {
  const std::uint32_t base = AddLocation(" Two\r\nlines ");
  AddLocation("twolines");
  // Fractions round to the nearest whole number, and halves to the even one: 2.5 gives 2 and 3.5
  // gives 4. -1 and 4294967295 fill the same 32 bits. A closing bracket may stand where a comma
  // belongs, a function without parameters ignores what is between its brackets, and TWOLINES goes
  // to the first of two locations that differ from it in case.
  const std::pair<std::string, TriggerAction> cases[] = {
      {" wait ( 2.5 ) ; \t\r\n", {.Time = 2, .Type = 4}},
      {"Wait(\r\n+3.5e0);", {.Time = 4, .Type = 4}},
      {"Wait(-1);", {.Time = 0xFFFFFFFF, .Type = 4}},
      {"Wait(4294967295);", {.Time = 0xFFFFFFFF, .Type = 4}},
      {"Victory(at once);", {.Type = 1}},
      {"KillUnit(p2) MEN);", {.Group = 1, .UnitType = 230, .Type = 22}},
      {"CenterView(TWOLINES);", {.Location = base, .Type = CenterView}},
      {"CenterView();", {.Type = CenterView}},
      {R"(DisplayTextMessage("", 4);)", {.Type = DisplayText, .Flags = 4}},
  };
  for (const auto& [text, action] : cases) EXPECT_EQ(WithActions(text).Actions[0], action) << text;
}

TEST_F(Compile, StringsMatchExactlyAndAreAddedOnce) {
  const std::uint32_t known = AddString(R"(say "a\b");, ok)");
  const auto actions = WithActions(R"(Comment("say \"a\\b\");, ok"); Comment("TITLE");
                                      Comment("TITLE");)")
                           .Actions;
  EXPECT_EQ(actions[0].String, known);
  EXPECT_EQ(StringOf(hMap, actions[1].String), "TITLE");
  EXPECT_EQ(actions[2], actions[1]);

  // A box ends every line with CR LF, whatever the stored text has.
  const std::uint32_t bare = AddString("two\nlines");
  // The table now holds both spellings, and the text with CR LF still goes to the one added first.
  AddString("two\r\nlines");
  const auto strings = AllStrings();
  EXPECT_EQ(WithActions("Comment(\"two\r\nlines\");").Actions[0].String, bare);
  EXPECT_EQ(AllStrings(), strings);
}

TEST_F(Compile, KoreanNamesAreNotMistakenForLatinLettersOfAnotherCase) {
  // In the Korean code page 0x81 leads a two-byte character, so the A or a after it is half of
  // another character and has no case. Folding case byte by byte would make the two names equal
  // and choose the first location.
  QLocale::setDefault(QLocale::Korean);
  AddLocation(
      "\x81"
      "A");
  // The literal is split because a hex escape would take the letter as one more digit.
  const std::uint32_t second = AddLocation(
      "\x81"
      "a");
  EXPECT_EQ(WithActions("CenterView(\x81"
                        "a);")
                .Actions[0]
                .Location,
            second);
  // The default locale belongs to the whole process, so later tests would inherit the Korean one.
  QLocale::setDefault(QLocale::English);
}

TEST_F(Compile, AFaultIsReportedAndLeavesNoNewString) {
  const char* const inAction = "Action Parse Error";
  const char* const inParameter = "Parameter Parse Error";
  // A function name runs up to the opening bracket, whatever lies between: "Victory;" and "Defeat"
  // on two lines are reported as one unknown name, without the line end.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {" Win( );", inAction, " Win( );\r\nFunction not defined:\r\nWin"},
      {"Victory;\r\nDefeat();", inAction, "Function not defined:\r\nVictory;Defeat"},
      {";", inAction, "Function not defined:"},
      {"Victory);", inAction, "Expected '(' after function name"},
      {"Victory(;", inAction, "Expected ')' to end parameter list"},
      {"Wait(1, 2);", inAction, "Incorrect number of parameters"},
      {"KillUnit(P1(Men);", inAction, "Expected ',' between params"},
      {"Victory()", inAction, "Victory()\r\nExpected ');' to end statement"},
      {R"(Comment("open); Victory();\)", inAction, "Expected '\"' to end string"},
      {"Wait();", inParameter, "\r\nExpected numeric value."},
      {"Comment( bare );", inParameter, "bare\r\nExpected \" or \","},
      {"KillUnitAtLocation(P1, 01, Men, );", inParameter, "01\r\nParameter alias not recognized."},
      {"CreateUnit(P1, 256, Men, );", inParameter, "256\r\nValue out of range"},
      {"CreateUnit(P1, -1, Men, );", inParameter, "out of range"},
      {"Wait(4294967296);", inParameter, "out of range"},
      {"Wait(-1e999);", inParameter, "out of range"},
      {Repeated("Draw();", 64), "Trigger Parse Error",
       "Too many actions.\r\nOnly 64 actions are allowed per trigger."},
  };
  const auto strings = AllStrings();
  for (const auto& [text, title, message] : cases) {
    // The sound Comment in front needs a new string before the fault is reached, so the table
    // stays equal only if strings are added after the whole text has compiled. It also makes the
    // 64 Draws 65 actions, one too many.
    EXPECT_FALSE(ParseTrigger(words, "", "Comment(\"new\");" + text, {})) << text;
    EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(title, message)));
  }
  EXPECT_EQ(AllStrings(), strings);

  EXPECT_TRUE(ParseTrigger(words, Repeated("Never();", 16), Repeated("Draw();", 64), {}));
  // The full 16 conditions and 64 actions above pass without a message; the four messages taken
  // below belong to this failure and the three after it.
  EXPECT_FALSE(ParseTrigger(words, Repeated("Never();", 17), "", {}));
  EXPECT_FALSE(ParseTrigger(words, "Never(\");", "Draw();", {}));
  EXPECT_FALSE(ParseBriefing(words, "Draw();", {}));
  // Comes last because it leaves the map no room for a new string.
  FillStringTable(hMap);
  EXPECT_FALSE(ParseTrigger(words, "", "Comment(\"new\");", {}));
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage("Trigger Parse Error", "Too many conditions."),
                                           IsMessage("Condition Parse Error", "to end string"),
                                           IsMessage(inAction, "Function not defined:"),
                                           IsMessage(inParameter, "no free string")));
}

TEST_F(Compile, UnchangedStatementsKeepTheirEntriesWhereverTheyStand) {
  TriggerRecord stored{.ExecutionFlags = 4};
  stored.Conditions[3] = {.Group = 70000, .Type = 15, .Flags = 2, .Padding = {'S', 'C'}};
  stored.Conditions[4] = {.Number = 9};
  const std::vector<TriggerAction> odd = {
      {.Time = 5, .Type = 61},
      {.Location = AddLocation("\"open"), .Type = CenterView, .Flags = 2},
      {.Location = AddLocation("; x"), .Type = CenterView},
      {.Location = AddLocation(""), .Type = CenterView},
      {.String = AddString("one\ntwo\rthree"), .Type = DisplayText, .Padding = {1, 2, 3}},
      {.String = 5000, .Type = DisplayText},
  };
  // Entry 0 stays empty, as do gaps among the conditions. Unchanged text must give them back in
  // place, not close them up.
  std::ranges::copy(odd, stored.Actions.begin() + 1);
  EXPECT_THAT(Actions(stored), testing::StartsWith("UnknownAction61();\r\n"));
  const auto strings = AllStrings();
  EXPECT_EQ(WithActions(Actions(stored), stored), stored);

  // Reversed, with the line ends of an edited box.
  std::string text;
  // Each statement goes in front of the earlier ones, which reverses the order.
  for (const auto& statement : PrintStatements(words, stored, StatementKind::Action)) {
    text.insert(0, "  " + statement.Text + '\n');
  }
  text.replace(text.find("one\ntwo\r"), 8, "one\r\ntwo\r\n");
  TriggerRecord expected = stored;
  expected.Actions = {{{.Type = 1}}};
  std::ranges::reverse_copy(odd, expected.Actions.begin() + 1);
  EXPECT_EQ(WithActions("Victory();" + text, stored), expected);

  // And repeated: one of the two gets the entry, and the copy what its text shows.
  const std::vector<TriggerAction> copies = {
      {.Type = 61}, {.Location = odd[1].Location, .Type = CenterView}, odd[2],
      odd[3],       {.String = odd[4].String, .Type = DisplayText},    odd[5],
  };
  const TriggerRecord repeated = WithActions("Victory();" + text + text, stored);
  EXPECT_EQ(repeated.Conditions, stored.Conditions);
  EXPECT_EQ(repeated.ExecutionFlags, stored.ExecutionFlags);
  EXPECT_EQ(repeated.Actions[0], expected.Actions[0]);
  // The text is reversed, so odd[i] is expected at 6 - i and again six entries later: odd[0] at 6
  // and 12, odd[5] at 1 and 7. Which of the pair keeps the hidden fields is left open.
  for (std::size_t i = 0; i < odd.size(); ++i) {
    const std::size_t first = odd.size() - i;
    EXPECT_THAT((std::array{repeated.Actions[first], repeated.Actions[first + odd.size()]}),
                testing::UnorderedElementsAre(odd[i], copies[i]))
        << i;
  }
  EXPECT_EQ(std::ranges::count(repeated.Actions, TriggerAction{}),
            ActionsPerTrigger - 1 - 2 * odd.size());
  EXPECT_EQ(AllStrings(), strings);
}

TEST_F(Compile, StatementsThatReadAlikeAreToldApartByTheirNeighbours) {
  // Each call adds another location named X, so the three views read alike and only the location
  // number tells which stored entry a statement was given.
  const auto view = [&] { return TriggerAction{.Location = AddLocation("X"), .Type = CenterView}; };
  const TriggerRecord stored{.Actions = {{view(), view(), {.Type = 1}, view()}}};
  // Victory is the landmark. A lone view after it takes location 3, and one just before it takes
  // 2, even with a Draw where the first view was. Only when more views follow than were stored
  // there do the earlier locations get used, in order.
  const std::pair<const char*, std::vector<std::uint32_t>> cases[] = {
      {"Victory(); CenterView(X);", {0, 3}},
      {"Draw(); CenterView(X); Victory(); CenterView(X);", {0, 2, 0, 3}},
      {"Victory(); CenterView(X); CenterView(X); CenterView(X);", {0, 1, 2, 3}},
      {"CenterView(X); CenterView(x); Victory(); Draw(); CenterView( X );", {1, 2, 0, 0, 3}},
  };
  for (auto [text, expected] : cases) {
    std::vector<std::uint32_t> locations;
    for (const auto& action : WithActions(text, stored).Actions) {
      locations.push_back(action.Location);
    }
    expected.resize(ActionsPerTrigger);
    EXPECT_EQ(locations, expected) << text;
  }
}

TEST_F(Compile, AnEditedStatementPrefersTheValuesThatTheRecordUsed) {
  AddLocation("No Name");
  AddString("a\r\nb");
  // Each name here has an earlier twin that the record does not use, so a plain search for the
  // first match would choose wrongly. Location and Group2 even hold two different locations of one
  // name, and each field must get its own back. Group 300 has no text, so the empty first argument
  // still stands for it.
  const TriggerAction move{.Location = AddLocation("No Name"),
                           .Group = 300,
                           .Group2 = AddLocation("No Name"),
                           .Type = MoveUnit,
                           .Flags = 16};
  const TriggerAction say{.String = AddString("a\nb"), .Type = DisplayText};
  const auto actions = WithActions(
                           "DisplayTextMessage(\"a\r\nb\", 4); Draw(); Draw();"
                           "MoveUnit(, 7, Marine, No Name, No Name);"
                           "MinimapPing(no name); Comment(\"a\r\nb\");",
                           {.Actions = {{move, say}}})
                           .Actions;
  EXPECT_EQ(actions[0], (TriggerAction{.String = say.String, .Type = DisplayText, .Flags = 4}));
  EXPECT_EQ(actions[3], (TriggerAction{.Location = move.Location,
                                       .Group = 300,
                                       .Group2 = move.Group2,
                                       .Type = MoveUnit,
                                       .Modifier = 7,
                                       .Flags = 16}));
  EXPECT_EQ(actions[4].Location, move.Location);
  EXPECT_EQ(actions[5].String, say.String);
}

TEST_F(Compile, AnEditedStatementKeepsWhatItsTextDoesNotShowOfTheEntryInItsPlace) {
  constexpr std::uint8_t Wait = 4;
  // A Wait shows only its time; the group, flags and padding are what must survive an edit of that
  // time.
  const TriggerAction hidden{.Time = 1, .Group = 7, .Type = Wait, .Flags = 2, .Padding = {9}};
  const TriggerRecord stored{.Actions = {{hidden, {.Type = 1}, hidden}}};
  TriggerAction edited = hidden;
  edited.Time = 5;
  const TriggerAction fresh{.Time = 5, .Type = Wait};
  const std::pair<const char*, std::vector<TriggerAction>> cases[] = {
      {"Wait(5); Victory(); Wait(1);", {edited, {.Type = 1}, hidden}},
      {"Wait(1); Victory(); Wait(5);", {hidden, {.Type = 1}, edited}},
      // A copy, and a statement moved past another, are new.
      {"Wait(1); Wait(5); Victory(); Wait(1);", {hidden, fresh, {.Type = 1}, hidden}},
      {"Victory(); Wait(1); Wait(5);", {{.Type = 1}, hidden, fresh}},
      {"Wait(5); Wait(1);", {edited, hidden}},
  };
  for (auto [text, expected] : cases) {
    expected.resize(ActionsPerTrigger);
    const auto actions = WithActions(text, stored).Actions;
    EXPECT_EQ(std::vector(actions.begin(), actions.end()), expected) << text;
  }

  const TriggerRecord briefing{.Conditions = {{{.Type = 13}}},
                               .Actions = {{{.Type = 1, .Flags = 2}}}};
  EXPECT_EQ(ParseBriefing(words, "Wait(5);", briefing)->Actions[0],
            (TriggerAction{.Time = 5, .Type = 1, .Flags = 2}));
}

TEST_F(Compile, WhatATextDoesNotShowGoesToOneStatementAtMost) {
  constexpr auto Condition = StatementKind::Condition;
  constexpr auto Action = StatementKind::Action;
  constexpr auto Briefing = StatementKind::BriefingAction;
  const HiddenCase cases[] = {
      {"edited to read as the disabled line above", Action, {{1, true}, {2}}, {1, 1}, {0, 1}},
      {"edited to read as the line above", Action, {{1}, {2, true}}, {1, 1}, {0, 1}},
      {"a disabled line copied", Action, {{1, true}, {0}}, {1, 1, 0}, {0, -1, 1}},
      {"copied past another", Action, {{1, true}, {0}}, {1, 0, 1}, {0, 1, -1}},
      {"swapped with another function", Action, {{1, true}, {0}}, {0, 1}, {1, 0}},
      {"swapped", Action, {{1, true}, {2}}, {2, 1}, {1, 0}},
      {"moved past an edited one", Action, {{1, true}, {0}, {2}}, {0, 3, 1}, {1, 2, 0}},
      {"its number edited", Action, {{1, true}, {0}}, {3, 0}, {0, 1}},
      {"typed over by another function", Action, {{1, true}}, {0}, {-1}},
      {"the second of two equals edited", Action, {{1, true}, {1}}, {1, 2}, {0, 1}},
      {"the first of two equals edited", Action, {{1, true}, {1}}, {2, 1}, {0, 1}},
      // Nothing tells which of the two went; the first is taken to stay.
      {"one of two equals deleted", Action, {{1, true}, {1}}, {1}, {0}},
      {"the first of two equals apart deleted", Action, {{1, true}, {0}, {1}}, {0, 1}, {1, 2}},
      {"edited to read as the disabled line above", Condition, {{1, true}, {2}}, {1, 1}, {0, 1}},
      {"edited to read as the line above", Condition, {{1}, {2, true}}, {1, 1}, {0, 1}},
      {"a disabled line copied", Condition, {{1, true}, {0}}, {1, 1, 0}, {0, -1, 1}},
      {"swapped", Condition, {{1, true}, {2}}, {2, 1}, {1, 0}},
      {"edited to read as the line above", Briefing, {{1}, {2, true}}, {1, 1}, {0, 1}},
  };
  for (const HiddenCase& edit : cases) {
    const TriggerRecord before = Before(edit);
    const std::string text = AfterText(edit);
    const auto after = edit.Kind == Briefing    ? ParseBriefing(words, text, before)
                       : edit.Kind == Condition ? ParseTrigger(words, text, "", before)
                                                : WithActions(text, before);
    ASSERT_TRUE(after) << edit.What;
    // Compared by itself first, so that a failure names the hidden part before the whole record is
    // printed.
    EXPECT_EQ(Hidden(*after, edit.Kind), Hidden(After(edit), edit.Kind)) << edit.What;
    EXPECT_EQ(after, After(edit)) << edit.What;
  }
}

TEST_F(Compile, ABriefingKeepsItsHiddenConditions) {
  const TriggerRecord stored{.Conditions = {{{.Type = 13, .Flags = 4}, {.Type = 22}}},
                             .Actions = {{{.Type = 9}}}};
  // A briefing's text has no conditions, so the second one and the flags of the first can come
  // only from the stored record. The added Wait takes the next free entry.
  TriggerRecord expected = stored;
  expected.Actions[1] = {.Time = 5, .Type = 1};
  EXPECT_EQ(ParseBriefing(words, "UnknownAction9(); Wait(5);", stored), expected);
}

}  // namespace
}  // namespace quorvane
