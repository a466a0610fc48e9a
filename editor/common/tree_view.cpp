/*
 * Shows a tree list and reports which node the user chose. LoadTreeFromList looks for the list's
 * file, asking for the data folder as long as it is missing, then parses it and hands the nodes to
 * Fill. Each widget item carries its raw text and, unless it is a folder, its number, and items_
 * leads from a number back to the item. The handlers for presses and keys let Qt change the
 * selection first and then decide whether that was a NodeClick.
 */
#include "common/tree_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <utility>

#include "common/code_page.h"
#include "common/controls.h"
#include "common/messages.h"
#include "common/paths.h"
#include "common/settings_store.h"

namespace quorvane {
namespace {

enum Role { NumberRole = Qt::UserRole, TextRole };

constexpr int Indentation = 12;
constexpr int UnreadableFile = 4;  // Follows the parser's own error numbers.

bool LocateDataFolder(Host& host) {
  ShowWarning(
      "Quorvane could not locate its necessary data files.\r\n"
      "Please try to search for them yourself.\r\n"
      "You will be asked to find any .lst, .dat, or .qvb file inside the Data folder.");
  const Path file =
      host.CDLOpen({.Title = "Locate Quorvane's Data Folder",
                    .Filter = "Quorvane Data Files (*.lst, *.dat, *.qvb)|*.lst;*.dat;*.qvb",
                    .DefaultExt = "lst",
                    .InitDir = GetDataPath()});
  if (file.empty()) {
    ShowWarning(
        "Quorvane cannot proceed without the data files.\r\n"
        "If you cannot find them, you may try reinstalling Quorvane.");
    return false;
  }
  SetDataPath(GetFolder(file));
  return true;
}

void HandleFileError(Host& host, const Path& file, const TreeListError& error) {
  ShowError("Error occured\r\n" + std::to_string(error.Number) + "\r\n" + error.Description +
                "\r\n" + file.native(),
            ProgramTitle);
  host.Close();
}

}  // namespace

TreeView::TreeView(const QString& name) {
  setObjectName(name);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setIndentation(Indentation);
  // Long names scroll into view instead of being cut short.
  setTextElideMode(Qt::ElideNone);
  header()->setStretchLastSection(false);
  // The column grows with its longest text, past the edge of the view if need be, and that is what
  // makes the tree scroll sideways.
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  RevealClippedRows(this);
}

void TreeView::Fill(const std::vector<TreeNode>& nodes) {
  clear();
  // clear() has deleted the items, so the pointers to them must go too.
  items_.clear();
  openFolder_ = nullptr;

  const QIcon folderIcon = Icon("FolderClosed");
  // Runs parallel to the nodes, so that a parent's index finds its item. A parent comes before its
  // children, so its item exists by then.
  std::vector<QTreeWidgetItem*> made;
  for (const TreeNode& node : nodes) {
    auto* item = new QTreeWidgetItem({ShownText(node.Text)});
    // The shown text is a converted one, so the bytes of the list are kept beside it for TextOf.
    item->setData(0, TextRole, QByteArray::fromStdString(node.Text));
    if (node.Number) {
      item->setData(0, NumberRole, *node.Number);
      items_.insert(*node.Number, item);
    } else {
      item->setIcon(0, folderIcon);
    }
    (node.Parent ? made[*node.Parent] : invisibleRootItem())->addChild(item);
    made.push_back(item);
  }
}

std::optional<int> TreeView::NumberOf(const QTreeWidgetItem* node) {
  const QVariant number = node ? node->data(0, NumberRole) : QVariant();
  // Validity tells an item from a folder, not the value, as an item may have the number 0.
  return number.isValid() ? std::optional(number.toInt()) : std::nullopt;
}

std::string TreeView::TextOf(const QTreeWidgetItem* node) {
  return node->data(0, TextRole).toByteArray().toStdString();
}

QTreeWidgetItem* TreeView::Selected() const { return selectedItems().value(0); }

void TreeView::Select(QTreeWidgetItem* node) {
  setCurrentItem(node, 0, QItemSelectionModel::ClearAndSelect);
  if (node) scrollToItem(node);
}

void TreeView::MarkFolderOpen(QTreeWidgetItem* folder) {
  // The former folder is closed before the new one is opened, so marking the same folder twice
  // leaves it open. The folder must not be null.
  if (auto* previous = std::exchange(openFolder_, folder)) {
    previous->setIcon(0, Icon("FolderClosed"));
  }
  folder->setIcon(0, Icon("FolderOpen"));
}

void TreeView::mousePressEvent(QMouseEvent* event) {
  // Qt would clear the selection on empty space or with Ctrl, which no owner expects.
  QTreeWidgetItem* const node = itemAt(event->pos());
  if (!node) return;
  event->setModifiers(Qt::NoModifier);
  const bool wasExpanded = node->isExpanded();
  QTreeWidget::mousePressEvent(event);
  // A press that folds or unfolds the node is not a click on it.
  if (node == Selected() && node->isExpanded() == wasExpanded) emit NodeClick(node);
}

// Dragging would move the selection without a click.
void TreeView::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() == Qt::NoButton) QTreeWidget::mouseMoveEvent(event);
}

void TreeView::keyPressEvent(QKeyEvent* event) {
  QTreeWidgetItem* const before = Selected();
  QTreeWidget::keyPressEvent(event);
  // A key that leaves the selection where it was, such as Down on the last node, is not a
  // NodeClick.
  if (Selected() && Selected() != before) emit NodeClick(Selected());
}

bool LoadTreeFromList(Host& host, TreeView& tree, std::string_view listName) {
  std::error_code ignored;
  while (!std::filesystem::exists(DataFile(listName), ignored)) {
    // The user gave up. The tree stays as it was, and the answer is true because the main window
    // is not being closed.
    if (!LocateDataFolder(host)) return true;
  }
  const Path file = DataFile(listName);
  const auto contents = ReadFile(file);
  const TreeList list = contents ? ParseTreeList(AsText(*contents))
                                 : TreeList{{}, {{UnreadableFile, "The list cannot be read."}}};
  // Comes before the error is reported, so a faulty list still shows the nodes that precede the
  // fault.
  tree.Fill(list.Nodes);
  if (list.Error) HandleFileError(host, file, *list.Error);
  return !list.Error;
}

}  // namespace quorvane
