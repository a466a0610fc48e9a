// The trigger and briefing windows, and the definitions of the language that they share.
#pragma once

#include "common/host.h"

namespace quorvane {

class TriggerWindows {
 public:
  explicit TriggerWindows(Host& host);
  ~TriggerWindows();

  // Reads the three definition files of the data folder.
  void LoadDefinitions();
  // Tells the editors which map has become current.
  void FillItemLists(MapHandle hMap);

  // The only modeless one of the four. It marks its map changed as it goes.
  void ShowTriggerList(MapHandle hMap);
  void ShowBriefingList(MapHandle hMap);
  void EditTrigger(MapHandle hMap, int index);
  void EditBriefing(MapHandle hMap, int index);

  // To be called whenever a map closes, before its handle is given to another.
  void MapClosed(MapHandle hMap);

 private:
  Host& host_;
};

}  // namespace quorvane
