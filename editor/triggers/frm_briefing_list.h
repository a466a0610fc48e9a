// The modal list of a map's mission briefings.
#pragma once

#include "triggers/record_list.h"

namespace quorvane {

class frmBriefingList : public RecordList {
 public:
  frmBriefingList(Host& host, EditRecord edit);

  void Load(MapHandle hMap);
  // If the window is shown, it lists that map afresh, with no player selected.
  void RecordSaved(MapHandle hMap);

 private:
  QString RowText(MapHandle hMap, int index) const override;
};

}  // namespace quorvane
