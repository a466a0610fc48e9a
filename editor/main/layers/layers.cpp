#include "main/layers/layers.h"

#include <utility>

#include "quorvane/engine.h"

namespace quorvane {
namespace {

// In tiles.
QPoint KeypadScroll(int key) {
  switch (key) {
    case Qt::Key_4:
      return {-1, 0};
    case Qt::Key_6:
      return {1, 0};
    case Qt::Key_8:
      return {0, -1};
    case Qt::Key_5:
    case Qt::Key_2:
      return {0, 1};
    default:
      return {};
  }
}

// On Linux the window systems give a key's place as its XKB keycode, which is the kernel's code
// plus 8: the digit row's 1 to 9 are 10 to 18, whatever the layout and the Shift key make of them.
constexpr quint32 FirstDigitKeycode = 10;
constexpr int DigitKeys = 9;

}  // namespace

KeyStroke ReadKey(const QKeyEvent& event) {
  KeyStroke key{.Key = event.key(), .OnKeypad = event.modifiers().testFlag(Qt::KeypadModifier)};
  if (key.OnKeypad) return key;
  const quint32 place = event.nativeScanCode();
  if (place >= FirstDigitKeycode && place < FirstDigitKeycode + DigitKeys) {
    key.DigitKey = static_cast<int>(place - FirstDigitKeycode) + 1;
  } else if (place == 0 && key.Key >= Qt::Key_1 && key.Key <= Qt::Key_9) {
    key.DigitKey = key.Key - Qt::Key_0;  // A program made the event, and gave it no place.
  }
  return key;
}

Layers::Layers(const LayerContext& context, TerrainPicker& terrainPicker,
               ObjectPicker& objectPicker, NumberBox& numPlayer, ToolWindows& windows)
    : context_(context),
      terrain_(context, terrainPicker, windows),
      objects_(context, objectPicker, numPlayer),
      locations_(context),
      fogOfWar_(context) {
  connect(&context.View, &PictureBox::MouseDown, this, &Layers::MouseDown);
  connect(&context.View, &PictureBox::MouseMove, this, &Layers::MouseMove);
  connect(&context.View, &PictureBox::MouseUp, this, &Layers::MouseUp);
}

TerrainLayer* Layers::Terrain() {
  return context_.State.CurrentLayer == Layer::Terrain ? &terrain_ : nullptr;
}

ObjectLayer* Layers::Objects() {
  return EditsObjects(context_.State.CurrentLayer) ? &objects_ : nullptr;
}

LayerTool& Layers::Current() {
  if (Terrain()) return terrain_;
  if (Objects()) return objects_;
  return context_.State.CurrentLayer == Layer::Locations ? locations_ : fogOfWar_;
}

void Layers::ChangeTo(Layer layer) {
  gesture_.reset();
  context_.State = {.CurrentLayer = layer};
  SpriteSelect(context_.Main.CurrentMap(), 0, 0, 0, 0, SelectClear);
  UnitSelect(context_.Main.CurrentMap(), 0, 0, 0, 0, SelectClear);
  context_.View.unsetCursor();
  context_.View.RedrawMap();
  emit ChoiceDropped();
}

void Layers::Interrupt() {
  gesture_.reset();
  if (&Current() == &locations_) locations_.ForgetStaleLocations();
}

bool Layers::KeyDown(const KeyStroke& key) {
  if (context_.Main.CurrentMap() == NoMap) return false;
  if (key.OnKeypad) {
    context_.View.ScrollTo(context_.View.Scroll() + KeypadScroll(key.Key) * TileSize);
  }
  // These open a dialog or remove what is being dragged.
  if (key.Key == Qt::Key_Return || key.Key == Qt::Key_Enter || key.Key == Qt::Key_Delete) {
    AbandonDrag();
  }
  return Current().KeyDown(key);
}

// The redraw takes away the band or frame that was being dragged.
void Layers::AbandonDrag() {
  if (std::exchange(gesture_, {})) context_.View.RedrawMap();
}

void Layers::MouseDown(const PointerEvent& event) {
  // Whatever the other button does, it ends a drag.
  AbandonDrag();
  if (event.Buttons == Qt::RightButton) {
    if (Current().Cancel()) {
      emit ChoiceDropped();
    } else {
      emit PopupRequested(context_.View.mapToGlobal(event.Position));
    }
  }
  if (event.Buttons != Qt::LeftButton || (event.SecondClick && Current().DoubleClick())) return;

  const QPoint position = context_.View.Scroll() + event.Position;
  gesture_ = {.Start = position, .Position = position, .Keys = event.Keys};
  if (Current().Press(Gesture(*gesture_))) MouseMove(event);
}

void Layers::MouseMove(const PointerEvent& event) {
  // Qt delivers some moves to a disabled widget too.
  if (context_.Main.CurrentMap() == NoMap) return;
  ReportPosition(context_.View.Scroll() + event.Position);
  if (event.Buttons == Qt::NoButton) {
    AbandonDrag();  // Its release went to a window that opened meanwhile.
    Current().Hover(context_.View.Scroll() + event.Position);
  }
  if (event.Buttons != Qt::LeftButton || !gesture_) return;

  ScrollTowards(event.Position);
  // A message box during the step could end the gesture, so the layer gets a copy.
  const Gesture step = Advanced(*gesture_, event);
  gesture_->Previous = step.Position;
  Current().Drag(step);
}

void Layers::MouseUp(const PointerEvent& event) {
  if (event.Buttons != Qt::LeftButton) return;
  if (const auto gesture = std::exchange(gesture_, {}))
    Current().Release(Advanced(*gesture, event));
}

Gesture Layers::Advanced(Gesture gesture, const PointerEvent& event) const {
  gesture.Position = context_.View.Scroll() + event.Position;
  gesture.Keys = event.Keys;
  return gesture;
}

void Layers::ReportPosition(QPoint position) {
  const GridOptions& grid = context_.Main.Grid();
  emit PointerMoved(QString("(%1, %2) <%3, %4>")
                        .arg(position.x())
                        .arg(position.y())
                        .arg((position.x() - grid.GridOffsetX) / grid.GridX)
                        .arg((position.y() - grid.GridOffsetY) / grid.GridY));
}

// One tile for each pointer step on or beyond the scroll bars, or beyond the other two edges.
void Layers::ScrollTowards(QPoint viewPosition) {
  const auto direction = [](int position, int length) {
    return position < 0 ? -1 : position > length - ScrollBarThickness;
  };
  MapView& view = context_.View;
  const QPoint tiles(direction(viewPosition.x(), view.width()),
                     direction(viewPosition.y(), view.height()));
  view.ScrollTo(view.Scroll() + tiles * TileSize);
}

}  // namespace quorvane
