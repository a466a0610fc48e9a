#include "triggers/trigger_windows.h"

namespace quorvane {

TriggerWindows::TriggerWindows(Host& host) : host_(host) {}

TriggerWindows::~TriggerWindows() = default;

void TriggerWindows::LoadDefinitions() {}

void TriggerWindows::FillItemLists(MapHandle) {}

void TriggerWindows::ShowTriggerList(MapHandle) {}

void TriggerWindows::ShowBriefingList(MapHandle) {}

void TriggerWindows::EditTrigger(MapHandle, int) {}

void TriggerWindows::EditBriefing(MapHandle, int) {}

void TriggerWindows::MapClosed(MapHandle) {}

}  // namespace quorvane
