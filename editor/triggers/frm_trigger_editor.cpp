/*
 * Sets up a RecordEditor for triggers, with one text box for conditions and one for actions. Parse
 * joins the two texts into a single record. One list more than ItemListCount is requested, and it
 * stays empty.
 */
#include "triggers/frm_trigger_editor.h"

#include "triggers/language/compiler.h"

namespace quorvane {

frmTriggerEditor::frmTriggerEditor(EditorContext& context)
    : RecordEditor(context, TriggerStore,
                   {.Name = "frmTriggerEditor",
                    .Title = "Trigger Editor",
                    .Players = "트리거를 실행할 플레이어:",
                    .Boxes = {StatementKind::Condition, StatementKind::Action},
                    .ListCount = ItemListCount + 1,
                    .Colors = SCTextColors::TriggerSet,
                    .ListsWaitForFocus = false}) {}

std::optional<TriggerRecord> frmTriggerEditor::Parse(const Vocabulary& vocabulary,
                                                     const std::vector<std::string>& texts,
                                                     const TriggerRecord& stored) const {
  // Conditions come first and actions last, in the order of Boxes above; swapping them would hand
  // each text to the wrong parser argument.
  return ParseTrigger(vocabulary, texts.front(), texts.back(), stored);
}

}  // namespace quorvane
