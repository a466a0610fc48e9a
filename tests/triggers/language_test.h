// The fixture for the trigger language: a new map and the shipped definitions.
#pragma once

#include "common/map_strings.h"
#include "driver/window_test.h"
#include "triggers/language/compiler.h"
#include "triggers/language/definition_file.h"
#include "triggers/language/printer.h"

namespace quorvane {

class LanguageTest : public WindowTest {
 protected:
  // Answers the number under which triggers know the location.
  std::uint32_t AddLocation(const std::string& name) {
    std::int32_t index = 0;
    LocationAdd(hMap, 0, 0, 32, 32, name.empty() ? 0 : AddString(name), 0, &index);
    return index + 1;
  }

  std::uint32_t AddString(const std::string& text) { return AddMapString(hMap, text); }

  std::vector<std::string> AllStrings() const {
    std::vector<std::string> texts;
    for (StringId id = 1; id <= LastEditorString; ++id) texts.push_back(StringOf(hMap, id));
    return texts;
  }

  std::string Conditions(const TriggerRecord& record) const {
    return StatementsToText(words, record, StatementKind::Condition);
  }

  std::string Actions(const TriggerRecord& record) const {
    return StatementsToText(words, record, StatementKind::Action);
  }

  Definitions definitions = LoadAllDefinitions();
  Vocabulary words{definitions, host, hMap};
};

}  // namespace quorvane
