// The "Tip of the Day" window.
#pragma once

#include <QStringList>

#include "common/dialog.h"
#include "platform/files.h"

namespace quorvane {

class frmTip : public Dialog {
 public:
  explicit frmTip(QWidget* owner);

  // Shows the tips of the program's folder, unless the user has turned them off.
  void Load();
  // Takes each line of a file as a tip, and shows one of them. False when it cannot be read.
  bool LoadTips(const Path& fileName);
  void DisplayCurrentTip();

 private:
  QFrame* TipPanel();
  void ShowRandomTip();

  QStringList tips_;
  qsizetype currentTip_ = 0;
  QLabel* lblTipText_ = Label({});
  QCheckBox* chkLoadTipsAtStartup_ = CheckBox("chkLoadTipsAtStartup", "&Show Tips at Startup");
};

}  // namespace quorvane
