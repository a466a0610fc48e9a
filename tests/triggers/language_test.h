// The fixture for the trigger language: a new map and the shipped definitions.
#pragma once

#include "common/map_strings.h"
#include "driver/window_test.h"
#include "triggers/language/compiler.h"
#include "triggers/language/definition_file.h"
#include "triggers/language/printer.h"

namespace quorvane {

// Lines that differ only in what their text does not show: the flag that disables an entry, and a
// field that no parameter is bound to. One with a number is a Wait, or an ElapsedTime among
// conditions; one of 0 calls another function.
struct HiddenLine {
  int Number = 0;
  bool Disabled = false;
};

// The lines of a box before and after an edit, and for each line after it the line before it
// whose hidden part it has, or -1 for none.
struct HiddenCase {
  const char* What;
  StatementKind Kind;
  std::vector<HiddenLine> Before;
  std::vector<int> After;
  std::vector<int> KeepsOf;
};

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

  // Line i before the edit has the unbound field 100 + i.
  static TriggerRecord Before(const HiddenCase& edit) {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < edit.Before.size(); ++i) {
      lines.push_back({edit.Before[i].Number, MarkOf(i), edit.Before[i].Disabled});
    }
    return RecordOf(edit.Kind, lines);
  }

  static TriggerRecord After(const HiddenCase& edit) {
    std::vector<Line> lines;
    for (std::size_t i = 0; i < edit.After.size(); ++i) {
      const int of = edit.KeepsOf.at(i);
      lines.push_back(
          {edit.After[i], of < 0 ? 0 : MarkOf(of), of >= 0 && edit.Before[of].Disabled});
    }
    return RecordOf(edit.Kind, lines);
  }

  std::string AfterText(const HiddenCase& edit) const {
    return StatementsToText(words, After(edit), edit.Kind);
  }

  // Each line with its hidden part, for a message that can be read.
  std::vector<std::string> Hidden(const TriggerRecord& record, StatementKind kind) const {
    std::vector<std::string> lines;
    for (const PrintedStatement& line : PrintStatements(words, record, kind)) {
      const auto show = [&](const auto& entry) {
        lines.push_back(line.Text + " of " + std::to_string(entry.Group) +
                        (entry.Flags ? " disabled" : ""));
      };
      if (kind == StatementKind::Condition) {
        show(record.Conditions[line.Index]);
      } else {
        show(record.Actions[line.Index]);
      }
    }
    return lines;
  }

  Definitions definitions = LoadAllDefinitions();
  Vocabulary words{definitions, host, hMap};

 private:
  struct Line {
    int Number;
    std::uint32_t Mark;
    bool Disabled;
  };

  static std::uint32_t MarkOf(std::size_t line) { return 100 + line; }

  static TriggerRecord RecordOf(StatementKind kind, const std::vector<Line>& lines) {
    constexpr std::uint8_t Disabled = 2;
    constexpr std::uint8_t ElapsedTime = 12, Briefing = 13, Always = 22;
    constexpr std::uint8_t Victory = 1, Wait = 4, BriefingWait = 1, MissionObjectives = 4;
    TriggerRecord record{};
    if (kind == StatementKind::BriefingAction) record.Conditions[0].Type = Briefing;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const auto [number, mark, disabled] = lines[i];
      const std::uint8_t flags = disabled ? Disabled : 0;
      const auto value = static_cast<std::uint32_t>(number);
      if (kind == StatementKind::Condition) {
        record.Conditions.at(i) = {
            .Group = mark, .Number = value, .Type = number ? ElapsedTime : Always, .Flags = flags};
      } else {
        const bool briefing = kind == StatementKind::BriefingAction;
        const std::uint8_t other = briefing ? MissionObjectives : Victory;
        record.Actions.at(i) = {.Time = value,
                                .Group = mark,
                                .Type = number ? (briefing ? BriefingWait : Wait) : other,
                                .Flags = flags};
      }
    }
    return record;
  }
};

}  // namespace quorvane
