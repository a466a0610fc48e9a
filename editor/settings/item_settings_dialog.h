// The design of the unit, upgrade and technology windows: a tree, and a frame for one of its items.
#pragma once

#include <optional>

#include "common/tree_view.h"
#include "settings/settings_dialog.h"

namespace quorvane {

struct ItemWindowKind {
  QString Name;
  SettingsCaptions Captions;
  QString Tree;
  const char* TreeList;
  QString UseDefaultsBox;
  SettingsFile File;
};

// The item that is shown is committed before the next one is.
class ItemSettingsDialog : public SettingsDialog {
 protected:
  ItemSettingsDialog(const ItemWindowKind& kind, Host& host);

  // All the window's controls, with these in the settings frame.
  QLayout* Around(QLayout* fields);
  // Runs the window, which starts with the given item if the tree has it.
  void Run(MapHandle hMap, int preSelect = -1);

  // A stored byte other than 0 and 1 shows as checked, and is kept while the box stays so.
  void ShowUseDefault(std::uint8_t stored);
  std::uint8_t UseDefault() const;

  virtual void ShowItem(int item) = 0;
  virtual void CommitItem(int item) = 0;
  virtual void EnableFields(bool enabled) = 0;

 private:
  void Commit() override;
  const SettingsFile& File() const override { return file_; }
  void FileOpened() override { ShowNode(nullptr); }

  // Null goes back to the top of the tree, with no item shown.
  void ShowNode(QTreeWidgetItem* node);

  SettingsFile file_;
  const char* treeList_;
  bool treeFilled_ = false;
  std::optional<int> currentItem_;
  std::uint8_t useDefault_ = 0;
  TreeView* tree_;
  QCheckBox* chkUseDefaults_;
  QGroupBox* fraSettings_ = nullptr;
};

}  // namespace quorvane
