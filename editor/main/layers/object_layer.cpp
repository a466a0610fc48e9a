/*
 * Places, selects and edits units or sprites, with the current layer deciding which set of engine
 * calls is used. While SelectedObject holds a type to place, hovering draws a ghost of it and
 * dragging puts copies on the map. Otherwise a drag stretches a frame, its release selects what
 * the frame covers, and the keys act on that selection.
 */
#include "main/layers/object_layer.h"

#include "common/messages.h"
#include "main/dialogs/frm_sprite_properties.h"
#include "main/dialogs/frm_unit_properties.h"
#include "main/layers/geometry.h"
#include "quorvane/engine.h"

namespace quorvane {

// The box counts players from 1 and the engine's owners count from 0: a 3 in the box gives owner
// 2, and a 0 gives owner 0.
ObjectChoice ObjectLayer::Choice(int number) const {
  // A blank player box stands for its first player.
  return {picker_.Kind(), number, std::max(numPlayer_.Whole(), 1) - 1};
}

void ObjectLayer::Hover(QPoint position) {
  if (!Placing()) return;
  view_.Erase();
  view_.DrawGhost(Choice(state_.SelectedObject), main_.Grid().Snap(position));
}

// While placing, the answer makes the press the first drag step, so a click without any movement
// already places one object.
bool ObjectLayer::Press(const Gesture& /*gesture*/) { return Placing(); }

void ObjectLayer::Drag(const Gesture& gesture) {
  if (Placing()) return Place(gesture);
  view_.Erase();
  view_.DrawSelection();
  view_.DrawFrame(BoxBetween(gesture.Start, gesture.Position), SelectionGreen, 1);
}

void ObjectLayer::Place(const Gesture& gesture) {
  MarkChanged();
  const GridOptions& grid = main_.Grid();
  const QPoint position = grid.Snap(gesture.Position);
  // With snapping on, many pointer steps fall on the same grid point, and without this check each
  // would add another object there. The first step has no Previous and so is not held back. With
  // snapping off, each step places an object.
  if (grid.GridSnap && gesture.Previous && grid.Snap(*gesture.Previous) == position) return;

  const ObjectChoice object = Choice(state_.SelectedObject);
  if (object.Place(Map(), position)) view_.DrawPlaced(object, position);
  view_.Erase();
  if (Units()) main_.MiniMapUpdate();
}

void ObjectLayer::Release(const Gesture& gesture) {
  if (Placing()) return;
  // Any other modifier, such as Ctrl, leaves the selection as it was; the frame is still cleared
  // below.
  if (gesture.Keys == Qt::NoModifier || gesture.Keys == Qt::ShiftModifier) {
    Select(BoxBetween(gesture.Start, gesture.Position), gesture.Keys ? SelectAdd : SelectReplace);
  }
  view_.Erase();
  view_.DrawSelection();
}

bool ObjectLayer::Cancel() {
  if (!Placing()) return false;
  state_.SelectedObject = NoObject;
  view_.Erase();
  return true;
}

bool ObjectLayer::KeyDown(const KeyStroke& key) {
  // The box takes what is typed into it, Delete included; from there the Edit menu's Delete, which
  // comes here too, deletes nothing either.
  if (numPlayer_.hasFocus()) return false;
  switch (key.Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!Placing()) EditProperties();
      break;
    case Qt::Key_Delete:
      // While an object is being placed, Enter and Delete leave the selection alone; the arrow
      // keys still move it.
      if (!Placing()) DeleteObjects();
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      Move(key.Key == Qt::Key_Left ? -1 : 1, 0);
      break;
    case Qt::Key_Up:
    case Qt::Key_Down:
      Move(0, key.Key == Qt::Key_Up ? -1 : 1);
      break;
    case Qt::Key_P:
      numPlayer_.setFocus();
      return true;  // The letter is not meant for the box.
    default:
      // DigitKey goes by the key's place, so the digit row sets the player whatever Shift or the
      // layout makes of it, and keypad digits, which scroll the map, do not.
      if (key.DigitKey != 0) numPlayer_.SetValue(key.DigitKey);
  }
  return false;
}

void ObjectLayer::Select(const Box& box, SelectMode mode) {
  (Units() ? UnitSelect : SpriteSelect)(Map(), box.Left, box.Top, box.Right, box.Bottom, mode);
}

void ObjectLayer::SelectAll() {
  Select(BoxAt({}, view_.MapSize() * TileSize), SelectReplace);
  main_.RedrawMap();
}

void ObjectLayer::EditProperties() {
  if (Units()) {
    frmUnitProperties(main_).Load(Map());
  } else {
    frmSpriteProperties(main_).Load(Map());
  }
  MarkChanged();
}

void ObjectLayer::DeleteObjects() {
  (Units() ? UnitDelete : SpriteDelete)(Map());
  ShowEdit();
}

void ObjectLayer::Move(int dx, int dy) {
  (Units() ? UnitMove : SpriteMove)(Map(), dx, dy);
  ShowEdit();
}

void ObjectLayer::ShowEdit() {
  main_.RedrawMap();
  if (Units()) main_.MiniMapUpdate();
  MarkChanged();
}

void ObjectLayer::StackObjects() {
  const double count = LeadingNumber(
      QString::fromStdString(InputBox(main_.Window(), "Stack how many?", "Stack Object")));
  // A count of 0 ends here, before the map is marked as changed.
  if (count == 0) return;
  // Every copy lies exactly under its object, so there is nothing to redraw.
  const bool stacked = (Units() ? UnitStack : SpriteStack)(Map(), Round(count));
  MarkChanged();
  if (!stacked) ShowError("Error stacking!", ProgramTitle);
}

}  // namespace quorvane
