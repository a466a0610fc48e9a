/*
 * Lists a map's briefings in a modal window on top of RecordList, which gets the captions, the
 * store and the edit callback.
 */
#include "triggers/frm_briefing_list.h"

namespace quorvane {

frmBriefingList::frmBriefingList(Host& host, EditRecord edit)
    : RecordList(host, BriefingStore,
                 {.Name = "frmBriefingList",
                  .Title = "Briefing List",
                  .Players = "&Players with briefings:",
                  .Records = "&Briefings:",
                  .RecordsName = "lstBriefings",
                  .Load = "Load Briefings...",
                  .Save = "Save Briefings..."},
                 std::move(edit)) {
  SetDefaultButton(CloseButton());
  SetCancelButton(CloseButton());
}

void frmBriefingList::Load(MapHandle hMap) {
  Fill(hMap);
  ShowModal();
}

void frmBriefingList::RecordSaved(MapHandle hMap) {
  // A hidden window can be skipped, since Load fills the list again before showing it.
  if (isVisible()) Fill(hMap);
}

QString frmBriefingList::RowText(MapHandle /*hMap*/, int index) const {
  // The row shows the record's index as it is, counted from whatever RecordList passes.
  return "Briefing " + QString::number(index);
}

}  // namespace quorvane
