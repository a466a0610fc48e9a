/*
 * Keeps two trees in a stack and shows the one that fits the current layer and the mode button. A
 * click on a node ends in Pick(), which drops the map's selection and stores the type's number in
 * the shared editing state, from where it can be used for placing.
 */
#include "main/pickers/object_picker.h"

#include "common/controls.h"
#include "main/view/side_column.h"
#include "quorvane/engine.h"

namespace quorvane {

ObjectPicker::ObjectPicker(Workspace& workspace, EditingState& state, MapView& view)
    : workspace_(workspace),
      state_(state),
      view_(view),
      cmdSpriteMode_(Button("cmdSpriteMode", "Unit")),
      picSprites_(Panel("picSprites", Row({cmdSpriteMode_}))) {
  setLayout(Flush(Column({picSprites_, Grow(trees_)})));
  for (TreeView* tree : {tvwUnits_, tvwSprites_}) {
    trees_->addWidget(tree);
    connect(tree, &TreeView::NodeClick, this, [this, tree](auto* node) { Pick(*tree, node); });
  }
  OnClick(cmdSpriteMode_, [this] {
    pureSprites_ = !pureSprites_;
    ShowMode();
  });
}

bool ObjectPicker::LoadTrees() {
  // A failure in the first list leaves the second unread.
  return LoadTreeFromList(workspace_, *tvwUnits_, "units.lst") &&
         LoadTreeFromList(workspace_, *tvwSprites_, "sprites.lst");
}

void ObjectPicker::EnterLayer() {
  const bool sprites = state_.CurrentLayer == Layer::Sprites;
  picSprites_->setVisible(sprites);
  ShowMode();
  const auto doodads = tvwSprites_->findItems("Doodads", Qt::MatchExactly);
  if (sprites && !doodads.empty()) {
    tvwSprites_->Select(doodads.front());
    tvwSprites_->Select(nullptr);
  }
}

void ObjectPicker::Forget() {
  tvwUnits_->Select(nullptr);
  tvwSprites_->Select(nullptr);
}

// The mode button counts on the Sprites layer alone. Its setting survives a visit to the Units
// layer, where the answer is Unit whatever pureSprites_ says.
ObjectKind ObjectPicker::Kind() const {
  if (state_.CurrentLayer != Layer::Sprites) return ObjectKind::Unit;
  return pureSprites_ ? ObjectKind::Sprite : ObjectKind::UnitAsSprite;
}

int ObjectPicker::SelectedItem() const {
  const TreeView* tree = Kind() == ObjectKind::Sprite ? tvwSprites_ : tvwUnits_;
  // A folder has no number, so it gives NoObject just as an empty selection does.
  return TreeView::NumberOf(tree->Selected()).value_or(NoObject);
}

void ObjectPicker::ShowMode() {
  cmdSpriteMode_->setText(pureSprites_ ? "Sprite" : "Unit");
  trees_->setCurrentWidget(Kind() == ObjectKind::Sprite ? tvwSprites_ : tvwUnits_);
}

void ObjectPicker::Pick(TreeView& tree, QTreeWidgetItem* node) {
  // Only the objects of the current layer can be selected at all.
  const auto select = Kind() == ObjectKind::Unit ? UnitSelect : SpriteSelect;
  select(workspace_.CurrentMap(), 0, 0, 0, 0, SelectClear);
  // The selection marks are on the view but not in the back buffer, so copying that back removes
  // them without a redraw of the map.
  view_.Erase();

  const auto number = TreeView::NumberOf(node);
  state_.SelectedObject = number.value_or(NoObject);
  if (!number) tree.MarkFolderOpen(node);
}

}  // namespace quorvane
