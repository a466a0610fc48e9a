// The box that shows the program's icon, title and version.
#pragma once

#include "common/dialog.h"

namespace quorvane {

class frmAbout : public Dialog {
 public:
  explicit frmAbout(QWidget* owner);

  void Load() { ShowModal(); }
};

}  // namespace quorvane
