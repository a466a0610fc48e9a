/*
 * Lists a map's triggers in a modeless window on top of RecordList, each row showing the trigger's
 * comment.
 */
#include "triggers/frm_trigger_list.h"

#include "common/code_page.h"
#include "common/map_strings.h"

namespace quorvane {

frmTriggerList::frmTriggerList(Host& host, EditRecord edit)
    : RecordList(host, TriggerStore,
                 {.Name = "frmTriggerList",
                  .Title = "Trigger List",
                  .Players = "&Players with triggers:",
                  .Records = "&Triggers:",
                  .RecordsName = "lstTriggers",
                  .Load = "Load Triggers ...",
                  .Save = "Save Triggers ..."},
                 std::move(edit)) {}

void frmTriggerList::Load(MapHandle hMap) {
  Fill(hMap);
  ShowModeless();
}

void frmTriggerList::RecordSaved(MapHandle hMap) {
  // Passing the selected slot keeps the player chosen while the rows are rebuilt.
  if (isVisible()) Fill(hMap, SelectedSlot());
}

QString frmTriggerList::RowText(MapHandle hMap, int index) const {
  // Id 0 means that there is no comment, and starting from it keeps the test below defined even if
  // the call writes nothing.
  StringId comment = 0;
  TriggerGetSummary(hMap, index, &comment);
  return comment != 0 ? ShownText(GetMapString(hMap, comment)) : "No Comment";
}

}  // namespace quorvane
