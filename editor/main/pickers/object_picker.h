// The side panel of the Units and Sprites layers: the trees from which a type is chosen.
#pragma once

#include <QPushButton>
#include <QStackedWidget>

#include "common/tree_view.h"
#include "main/view/map_view.h"

namespace quorvane {

class ObjectPicker : public QWidget {
 public:
  ObjectPicker(Workspace& workspace, EditingState& state, MapView& view);

  // False when a list is damaged, and the program has to end.
  bool LoadTrees();
  TreeView& UnitsTree() const { return *tvwUnits_; }

  // Sets the panel up for the current layer, which is one of the two.
  void EnterLayer();
  // Shows no type as chosen, as none is.
  void Forget();
  ObjectKind Kind() const;
  // The item that is selected in the tree in front, or NoObject.
  int SelectedItem() const;

 private:
  void Pick(TreeView& tree, QTreeWidgetItem* node);
  void ShowMode();

  Workspace& workspace_;
  EditingState& state_;
  MapView& view_;
  QPushButton* cmdSpriteMode_;
  QWidget* picSprites_;
  QStackedWidget* trees_ = new QStackedWidget;
  TreeView* tvwUnits_ = new TreeView("tvwUnits");
  TreeView* tvwSprites_ = new TreeView("tvwSprites");
  bool pureSprites_ = false;
};

}  // namespace quorvane
