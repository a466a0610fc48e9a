/*
 * Runs a window that edits the items of a tree one by one. Run fills the tree and shows an item; a
 * click on a node commits the current item and then shows the new one. currentItem_ links the two
 * steps, and derived classes do the transfer in ShowItem and CommitItem.
 */
#include "settings/item_settings_dialog.h"

#include <algorithm>

namespace quorvane {

ItemSettingsDialog::ItemSettingsDialog(const ItemWindowKind& kind, Host& host)
    : SettingsDialog(kind.Name, kind.Captions, host),
      file_(kind.File),
      treeList_(kind.TreeList),
      tree_(new TreeView(kind.Tree)),
      chkUseDefaults_(CheckBox(kind.UseDefaultsBox, "&Use Defaults")) {
  connect(tree_, &TreeView::NodeClick, this, [this](QTreeWidgetItem* node) {
    // Must precede ShowNode, which replaces the currentItem_ that Commit writes to.
    Commit();
    ShowNode(node);
  });
  OnClick(chkUseDefaults_, [this] { EnableFields(!chkUseDefaults_->isChecked()); });
}

QLayout* ItemSettingsDialog::Around(QLayout* fields) {
  fraSettings_ =
      Frame("fraSettings", "Settings",
            Column({Row({Grow(chkUseDefaults_), cmdCopy_, cmdPaste_}), fields, Stretch}));
  return Row({Grow(Column({Grow(tree_), cmdDefaultAll_})),
              Column({Grow(fraSettings_), Row({cmdSave_, cmdLoad_, cmdDefault_}),
                      Row({cmdCancel_, cmdHelp_, cmdOK_})})});
}

void ItemSettingsDialog::Run(MapHandle hMap, int preSelect) {
  hMap_ = hMap;
  // A filled tree is kept for later runs; after a failed load the window stays closed and the next
  // run tries again.
  treeFilled_ = treeFilled_ || LoadTreeFromList(host_, *tree_, treeList_);
  if (!treeFilled_) return;
  EnablePaste(false);
  QTreeWidgetItem* const node = tree_->Item(preSelect);
  tree_->Select(node);
  ShowNode(node);
  tree_->setFocus();
  ShowModal();
}

void ItemSettingsDialog::ShowNode(QTreeWidgetItem* node) {
  if (!node) tree_->SelectFirst();
  currentItem_ = TreeView::NumberOf(node);
  fraSettings_->setEnabled(currentItem_.has_value());
  EnableEditMenu(currentItem_.has_value());
  if (currentItem_) ShowItem(*currentItem_);
}

void ItemSettingsDialog::Commit() {
  if (currentItem_) CommitItem(*currentItem_);
}

void ItemSettingsDialog::ShowUseDefault(std::uint8_t stored) {
  useDefault_ = stored;
  chkUseDefaults_->setChecked(stored != 0);
  EnableFields(stored == 0);
}

std::uint8_t ItemSettingsDialog::UseDefault() const {
  // A stored 5 comes back as 5 while the box is checked, a stored 0 becomes 1 once it is checked,
  // and an unchecked box gives 0.
  return chkUseDefaults_->isChecked() ? std::max<std::uint8_t>(useDefault_, 1) : 0;
}

}  // namespace quorvane
