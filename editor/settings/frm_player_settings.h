// The window for a map's players, and for what each of them may build and research.
#pragma once

#include <QTabWidget>

#include "settings/settings_dialog.h"

namespace quorvane {

class PlayerTab;
class RestrictionTab;
class SettingsWindows;

// A tab is read from the map when it is selected, and committed when it is left.
class frmPlayerSettings : public SettingsDialog {
 public:
  frmPlayerSettings(Host& host, SettingsWindows& windows);

  void Load(MapHandle hMap);

 private:
  void Commit() override;
  void Confirm() override;
  bool Copy() override;
  void Paste() override;
  const SettingsFile& File() const override;
  void FileOpened() override { ShowSection(); }
  void CloseBoxPressed() override { host_.RedrawMap(); }

  bool FillTrees();
  void ShowSection();
  // Null on the Properties tab.
  RestrictionTab* ShownRestrictions() const;
  void Jump();

  SettingsWindows& windows_;
  bool treesFilled_ = false;
  PlayerTab* section_ = nullptr;  // The tab that holds the working copy.
  QTabWidget* tabSection_ = Named<QTabWidget>("tabSection");
  QPushButton* cmdJump_ = Button("cmdJump", {});
};

}  // namespace quorvane
