// The modeless list of a map's triggers. It keeps its map while another becomes current.
#pragma once

#include "triggers/record_list.h"

namespace quorvane {

class frmTriggerList : public RecordList {
 public:
  frmTriggerList(Host& host, EditRecord edit);

  void Load(MapHandle hMap);
  // If the window is shown, it lists that map afresh and stays with the same player.
  void RecordSaved(MapHandle hMap);

 private:
  QString RowText(MapHandle hMap, int index) const override;
};

}  // namespace quorvane
