// The trigger and briefing windows, and the definitions of the language that they share.
#pragma once

#include <memory>

#include "common/host.h"

namespace quorvane {

class frmBriefingEditor;
class frmBriefingList;
class frmTriggerEditor;
class frmTriggerList;
struct EditorContext;

// Each window is created on its first use. The editors are modal and fill their argument lists as
// they open, so they need not be told which map is current.
class TriggerWindows {
 public:
  explicit TriggerWindows(Host& host);
  ~TriggerWindows();

  // Reads the three definition files of the data folder.
  void LoadDefinitions();

  // The only modeless one of the four. It marks its map changed as it goes.
  void ShowTriggerList(MapHandle hMap);
  void ShowBriefingList(MapHandle hMap);
  void EditTrigger(MapHandle hMap, int index);
  void EditBriefing(MapHandle hMap, int index);

  // To be called whenever a map closes, before its handle is given to another.
  void MapClosed(MapHandle hMap);

 private:
  std::unique_ptr<EditorContext> context_;
  std::unique_ptr<frmTriggerList> triggerList_;
  std::unique_ptr<frmBriefingList> briefingList_;
  std::unique_ptr<frmTriggerEditor> triggerEditor_;
  std::unique_ptr<frmBriefingEditor> briefingEditor_;
};

}  // namespace quorvane
