/*
 * Sets up a RecordEditor for mission briefings, with one text box for briefing actions and the
 * captions, colors and store that go with it. Parse turns that box's text into a record.
 */
#include "triggers/frm_briefing_editor.h"

#include "triggers/language/compiler.h"

namespace quorvane {

frmBriefingEditor::frmBriefingEditor(EditorContext& context)
    : RecordEditor(context, BriefingStore,
                   {.Name = "frmBriefingEditor",
                    .Title = "Briefing Editor",
                    .Players = "Executed for players:",
                    .Boxes = {StatementKind::BriefingAction},
                    .ListCount = ItemListCount,
                    .Colors = SCTextColors::BriefingSet,
                    .ListsWaitForFocus = true}) {}

std::optional<TriggerRecord> frmBriefingEditor::Parse(const Vocabulary& vocabulary,
                                                      const std::vector<std::string>& texts,
                                                      const TriggerRecord& stored) const {
  // The one box yields one text, so the first is the whole source; the vector must not be empty.
  return ParseBriefing(vocabulary, texts.front(), stored);
}

}  // namespace quorvane
