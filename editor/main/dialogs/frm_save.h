// Save As: the dialog that chooses a map's format and then asks for its path.
#pragma once

#include <QButtonGroup>

#include "common/dialog.h"
#include "main/workspace.h"

namespace quorvane {

class frmSave : public Dialog {
 public:
  explicit frmSave(Workspace& workspace);

  // `fileName` is the map's current path, from which a name is suggested.
  void Load(MapHandle hMap, const Path& fileName);

 private:
  QGroupBox* FormatFrame();
  void Save();

  Workspace& workspace_;
  MapHandle hMap_ = NoMap;
  Path fileName_;
  QButtonGroup optFormat_;  // A button's id is its MapFormat.
};

}  // namespace quorvane
