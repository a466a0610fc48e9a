// A tree of folders and numbered items, filled from a tree list of the data folder.
#pragma once

#include <QHash>
#include <QTreeWidget>
#include <optional>
#include <string>

#include "common/host.h"
#include "common/tree_list.h"

namespace quorvane {

class TreeView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TreeView(const QString& name);

  void Fill(const std::vector<TreeNode>& nodes);

  // Null when no item has that number.
  QTreeWidgetItem* Item(int number) const { return items_.value(number); }
  // Nothing for a folder, or for null.
  static std::optional<int> NumberOf(const QTreeWidgetItem* node);
  // The text as the list has it.
  static std::string TextOf(const QTreeWidgetItem* node);

  // Null when no node is selected.
  QTreeWidgetItem* Selected() const;
  // Selects and reveals a node, or none. This is not a NodeClick.
  void Select(QTreeWidgetItem* node);
  void SelectFirst() { Select(topLevelItem(0)); }

  // Gives this folder the open picture, and every other the closed one.
  void MarkFolderOpen(QTreeWidgetItem* folder);

 signals:
  // The user clicked a node, selected already or not, or moved to it with the keys.
  void NodeClick(QTreeWidgetItem* node);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QHash<int, QTreeWidgetItem*> items_;
  QTreeWidgetItem* openFolder_ = nullptr;
};

// When the list is missing, asks the user to find the data folder and tries again. Any other fault
// is reported and closes the main window; only then is the answer false.
bool LoadTreeFromList(Host& host, TreeView& tree, std::string_view listName);

}  // namespace quorvane
