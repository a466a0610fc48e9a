// Random damage must end in a message or a result, never in a crash or a changed map.
#include <bit>

#include "language_test.h"
#include "support/damage.h"
#include "triggers/language/completion.h"

namespace quorvane {
namespace {

// Mostly marks that separate, quote or escape in the texts, with pieces of numbers, so that damage
// tends to hit the grammar rather than a name.
constexpr std::string_view Marks = "(),;\"\\{} \t\r\n-9e";

class Damage : public LanguageTest {
 protected:
  // Mostly small numbers, which have texts.
  static TriggerRecord RandomRecord(Dice& dice) {
    std::array<std::uint8_t, sizeof(TriggerRecord)> bytes{};
    // Zero bytes dominate and most others stay below 12; the rare large ones give values without a
    // text.
    for (std::uint8_t& byte : bytes)
      byte = dice.OneIn(4) ? dice.Below(dice.OneIn(8) ? 256 : 12) : 0;
    auto record = std::bit_cast<TriggerRecord>(bytes);
    // Types up to 61 include one without a definition, and zeros leave gaps between the actions.
    for (TriggerAction& action : record.Actions) action.Type = dice.OneIn(6) ? dice.Below(62) : 0;
    return record;
  }

  bool CompileDamagedText(Dice& dice) {
    const TriggerRecord stored = RandomRecord(dice);
    std::string texts[] = {Conditions(stored), Actions(stored)};
    // Undamaged text must return the record first, hidden fields included.
    EXPECT_EQ(ParseTrigger(words, texts[0], texts[1], stored), stored);

    std::string& text = dice.Pick(texts);
    text = DamagedText(text, Marks, dice);
    // Only has to survive a line cut off anywhere; its answer is not looked at.
    PromptFor(definitions, text.substr(0, dice.Below(40)), StatementKind::Action);
    const auto strings = AllStrings();
    const bool compiled = ParseTrigger(words, texts[0], texts[1], stored).has_value();
    EXPECT_EQ(messages.Take().size(), compiled ? 0u : 1u);
    EXPECT_TRUE(compiled || AllStrings() == strings);
    return compiled;
  }
};

TEST_F(Damage, ToTriggerTexts) {
  // Names that differ only in case, or hold the language's own marks, make matching hard.
  for (const char* name : {"Base", "base", "\"Base", ";", " a\nb\r", "\\"}) AddLocation(name);
  ForEachSeed(100, [this](Dice& dice) { return CompileDamagedText(dice); });
}

TEST_F(Damage, ToDefinitionFiles) {
  const std::pair<const char*, StatementKind> files[] = {
      {"conditions.lst", StatementKind::Condition}, {"actions.lst", StatementKind::Action}};
  ForEachSeed(100, [&](Dice& dice) {
    const auto& [name, kind] = dice.Pick(files);
    Put(sandbox.Data() / "damaged.lst", DamagedText(Contents(sandbox.Data() / name), Marks, dice));
    // Emptied so that definitions from the round before cannot fill in for lines that the damage
    // lost.
    std::ranges::fill(definitions.Table(kind), FunctionDef());
    const bool loaded = LoadDefinitions(definitions, "damaged.lst", kind);
    EXPECT_LE(messages.Take().size(), loaded ? 0u : 1u);
    // Whatever a failed load left in the table must still print and compile.
    CompileDamagedText(dice);
    return loaded;
  });
}

}  // namespace
}  // namespace quorvane
