// The modeless window that edits the editor's stored settings.
#pragma once

#include <QLineEdit>
#include <utility>
#include <vector>

#include "common/dialog.h"
#include "common/number_box.h"
#include "common/settings_store.h"
#include "main/workspace.h"

namespace quorvane {

class frmOptions : public Dialog {
 public:
  explicit frmOptions(Workspace& workspace);

  void Load();

 private:
  QGroupBox* LimitsFrame();
  QGroupBox* GridFrame();
  QGroupBox* FoldersFrame();
  // Each makes a control that is tied to a field of settings_.
  NumberBox* NumberFor(int& setting, const QString& name, int min);
  QCheckBox* CheckFor(bool& setting, const QString& name, const QString& caption);
  QLineEdit* TextFor(Path& setting, const QString& name);
  void Store();

  Settings settings_;
  std::vector<std::pair<NumberBox*, int*>> numbers_;
  std::vector<std::pair<QCheckBox*, bool*>> flags_;
  std::vector<std::pair<QLineEdit*, Path*>> folders_;
};

}  // namespace quorvane
