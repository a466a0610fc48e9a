/*
 * Creates the trigger and briefing windows when first needed and links each list to its editor. A
 * list gets a callback that opens the editor, and after a save the list is told through
 * RecordSaved. The editors share one context, which stays at one address for as long as this
 * object lives.
 */
#include "triggers/trigger_windows.h"

#include <functional>

#include "triggers/frm_briefing_editor.h"
#include "triggers/frm_briefing_list.h"
#include "triggers/frm_trigger_editor.h"
#include "triggers/frm_trigger_list.h"
#include "triggers/language/definition_file.h"

namespace quorvane {

TriggerWindows::TriggerWindows(Host& host)
    : context_(std::make_unique<EditorContext>(EditorContext{host, {}, {}})) {}

// Defined here because unique_ptr needs the complete window types to delete them, and the header
// only declares them.
TriggerWindows::~TriggerWindows() = default;

// Assigned in place, so editors that already hold a reference to the context see the new
// definitions.
void TriggerWindows::LoadDefinitions() { context_->Functions = LoadAllDefinitions(); }

void TriggerWindows::ShowTriggerList(MapHandle hMap) {
  const EditRecord edit = std::bind_front(&TriggerWindows::EditTrigger, this);
  OnDemand(triggerList_, context_->MainWindow, edit).Load(hMap);
}

void TriggerWindows::ShowBriefingList(MapHandle hMap) {
  const EditRecord edit = std::bind_front(&TriggerWindows::EditBriefing, this);
  OnDemand(briefingList_, context_->MainWindow, edit).Load(hMap);
}

void TriggerWindows::EditTrigger(MapHandle hMap, int index) {
  const bool saved = OnDemand(triggerEditor_, *context_).Load(hMap, index);
  // The list is null if the editor was opened without it.
  if (saved && triggerList_) triggerList_->RecordSaved(hMap);
}

void TriggerWindows::EditBriefing(MapHandle hMap, int index) {
  const bool saved = OnDemand(briefingEditor_, *context_).Load(hMap, index);
  if (saved && briefingList_) briefingList_->RecordSaved(hMap);
}

void TriggerWindows::MapClosed(MapHandle hMap) {
  if (triggerList_) triggerList_->Forget(hMap);
}

}  // namespace quorvane
