// Random damage must end in a message or a result, never in a crash or a changed map.
#include <bit>
#include <random>

#include "language_test.h"
#include "triggers/language/completion.h"

namespace quorvane {
namespace {

class Damage : public LanguageTest {
 protected:
  static int Runs() {
    const int asked = qEnvironmentVariableIntValue("QUORVANE_FUZZ_RUNS");
    return asked > 0 ? asked : 100;
  }

  std::size_t Below(std::size_t limit) { return random_() % limit; }

  std::string Damaged(std::string text) {
    const std::string_view marks = "(),;\"\\{} \t\r\n-9e";
    for (std::size_t blows = 1 + Below(3); blows > 0 && !text.empty(); --blows) {
      const std::size_t at = Below(text.size());
      const std::string patches[] = {"", std::string(1, marks[Below(marks.size())]),
                                     std::string(1, static_cast<char>(random_())),
                                     text.substr(Below(text.size()), Below(80))};
      text.replace(at, Below(4), patches[Below(std::size(patches))]);
    }
    return text;
  }

  // Mostly small numbers, which have texts.
  TriggerRecord RandomRecord() {
    std::array<std::uint8_t, sizeof(TriggerRecord)> bytes{};
    for (std::uint8_t& byte : bytes) byte = Below(4) == 0 ? Below(Below(8) == 0 ? 256 : 12) : 0;
    auto record = std::bit_cast<TriggerRecord>(bytes);
    for (TriggerAction& action : record.Actions) action.Type = Below(6) == 0 ? Below(62) : 0;
    return record;
  }

  void CompileDamagedText() {
    const TriggerRecord stored = RandomRecord();
    std::string texts[] = {Conditions(stored), Actions(stored)};
    ASSERT_EQ(ParseTrigger(words, texts[0], texts[1], stored), stored);

    std::string& text = texts[Below(2)];
    text = Damaged(text);
    PromptFor(definitions, text.substr(0, Below(40)), StatementKind::Action);
    const auto strings = AllStrings();
    const bool compiled = ParseTrigger(words, texts[0], texts[1], stored).has_value();
    ASSERT_EQ(messages.Take().size(), compiled ? 0u : 1u);
    ASSERT_TRUE(compiled || AllStrings() == strings);
  }

 private:
  std::mt19937 random_{7};
};

TEST_F(Damage, ToTriggerTexts) {
  for (const char* name : {"Base", "base", "\"Base", ";", " a\nb\r", "\\"}) AddLocation(name);
  for (int run = 0; run < Runs() && !HasFailure(); ++run) CompileDamagedText();
}

TEST_F(Damage, ToDefinitionFiles) {
  const std::pair<const char*, StatementKind> files[] = {
      {"conditions.lst", StatementKind::Condition}, {"actions.lst", StatementKind::Action}};
  for (int run = 0; run < Runs() && !HasFailure(); ++run) {
    const auto& [name, kind] = files[run % 2];
    Put(sandbox.Data() / "damaged.lst", Damaged(Contents(sandbox.Data() / name)));
    std::ranges::fill(definitions.Table(kind), FunctionDef());
    const bool loaded = LoadDefinitions(definitions, "damaged.lst", kind);
    EXPECT_LE(messages.Take().size(), loaded ? 0u : 1u);
    CompileDamagedText();
  }
}

}  // namespace
}  // namespace quorvane
