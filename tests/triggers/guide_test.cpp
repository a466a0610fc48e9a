/*
 * Compiles the example statements printed in the guide, so that the guide and the compiler cannot
 * drift apart unnoticed.
 */
#include "language_test.h"

namespace quorvane {
namespace {

class Guide : public LanguageTest {
 protected:
  static std::string Example(const std::string& kind) {
    const std::string guide = Contents(QUORVANE_GUIDE);
    const std::string opening = "```" + kind + '\n';
    const std::size_t start = guide.find(opening) + opening.size();
    return guide.substr(start, guide.find("```", start) - start);
  }
};

TEST_F(Guide, ItsExampleCompiles) {
  const auto record = ParseTrigger(words, Example("conditions"), Example("actions"), {});
  ASSERT_TRUE(record) << testing::PrintToString(messages.Take());
  // A nonzero type in these slots shows that the example gave at least two conditions and four
  // actions.
  EXPECT_NE(record->Conditions[1].Type, 0);
  EXPECT_NE(record->Actions[3].Type, 0);
}

}  // namespace
}  // namespace quorvane
