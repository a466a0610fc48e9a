/*
 * Checks how argument values turn into the words of the trigger language, and which of them are
 * offered while a line is typed. The tests work on the fixture's map and definitions: single
 * values go through ParamToText, whole lists through ItemsOf, and unfinished lines through
 * PromptFor. An empty text stands for a value that has none.
 */
#include "language_test.h"
#include "triggers/language/completion.h"

namespace quorvane {
namespace {

using enum ArgumentType;
using testing::ElementsAre;

class Arguments : public LanguageTest {
 protected:
  std::vector<std::string> Items(ArgumentType type) const {
    return ItemsOf(words, static_cast<int>(type));
  }
};

TEST_F(Arguments, ValuesHaveTheirTexts) {
  UnitSettingsRecord ghost{};
  GetUnitSettings(hMap, 1, &ghost);
  // The control character and the brackets drop out of the name, as the brackets and the comma do
  // for the location below: bare arguments end at such marks.
  ghost.NameString = AddString("\x03Zerg Spy (new)");
  SetUnitSettings(hMap, 1, &ghost);

  // INT32_MAX reads as switch 2147483648, so the step from the stored number to the one shown must
  // not be made in 32 signed bits.
  const std::tuple<ArgumentType, std::int32_t, std::string> cases[] = {
      {Number, -1, "-1"},
      {Comparison, 10, "Exactly"},
      {Comparison, 2, ""},
      {Count, 0, "All"},
      {Bool, 5, "True"},
      {Player, 11, "P12"},
      {Player, 12, "Unknown12"},
      {Player, 17, "All Players"},
      {Player, 21, "Force4"},
      {Player, 26, "NonAlliedVictoryPlayers"},
      {Player, 28, "P29"},
      {Player, 256, ""},
      {Location, AddLocation("Base (north), left"), "Base north left"},
      {Location, 0, ""},
      {Location, INT32_MIN, ""},
      {Switch, 0, "Switch 1"},
      {Switch, INT32_MAX, "Switch 2147483648"},
      {Unit, 0, "Marine"},
      {Unit, 1, "Zerg Spy new"},
      {Unit, 194, "Zerg Beacon"},
      {Unit, 228, ""},
      {Unit, 232, "Factories"},
      {Unit, -1, ""},
      {String, AddString(R"(a\b "c", (d))"), R"x("a\\b \"c\", (d)")x"},
      {String, 0, R"("")"},
      {AIScript, 0x6130315A, "Zerg 10 - Left Teal Attack"},
      {AIScriptAt, 0x4630425A, "Brood Wars Zerg 10 - Town F"},
      {AIScript, 1, ""},
  };
  for (const auto& [type, value, text] : cases) EXPECT_EQ(ParamToText(words, type, value), text);
}

TEST_F(Arguments, ListsAreSortedAndHoldOneDistinctTextForEachValue) {
  AddLocation("zoo");
  AddLocation("");
  AddLocation("attic");
  EXPECT_THAT(Items(Location), ElementsAre("Anywhere", "attic", "zoo"));
  EXPECT_THAT(Items(SwitchAction), ElementsAre("Clear", "Randomize", "Set", "Toggle"));
  EXPECT_THAT(Items(String), testing::Not(testing::Contains(EmptyStringText)));

  const std::pair<ArgumentType, std::size_t> sizes[] = {{Number, 0},    {Player, 256},
                                                        {Unit, 232},    {UnitProperties, 64},
                                                        {AIScript, 19}, {AIScriptAt, 274}};
  for (const auto& [type, size] : sizes) {
    const auto items = Items(type);
    // A set drops repeats, so two values that shared a text would make the count fall short.
    EXPECT_EQ(std::set(items.begin(), items.end()).size(), size);
  }
}

TEST_F(Arguments, ThePromptFollowsTheLine) {
  // Joins list number, word and prototype, with -1 for a prompt that offers no list.
  const auto prompt = [&](std::string_view line, StatementKind kind = StatementKind::Action) {
    const auto found = PromptFor(definitions, line, kind);
    if (!found) return std::string("none");
    return std::to_string(found->List.value_or(-1)) + '|' + found->Word + '|' + found->Prototype;
  };
  EXPECT_EQ(prompt("Alw", StatementKind::Condition), "20|Alw|();");
  EXPECT_EQ(prompt("killunit("), "5||KillUnit(Player, Unit);");
  EXPECT_EQ(prompt("KillUnit(P1,  Mar "), "14|Mar|KillUnit(Player, Unit);");
  EXPECT_EQ(prompt("Wait(1,,,,,,,,,,,"), "-1||Wait(Milliseconds);");
  EXPECT_EQ(prompt(R"(Comment( "a, \", b)"), R"x(15|"a, \", b|Comment(Text);)x");
  EXPECT_EQ(prompt(R"(LeaderboardKills("a,); \\", Ma)"), "14|Ma|LeaderboardKills(Label, Unit);");
  EXPECT_EQ(prompt("Wait(1); Wa"), "none");
  EXPECT_EQ(prompt(" Wait("), "none");
  EXPECT_EQ(prompt(" Wait(", StatementKind::BriefingAction), "0||();");
}

}  // namespace
}  // namespace quorvane
