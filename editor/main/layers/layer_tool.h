// What a layer does with the pointer and the keys. Positions are map pixels.
#pragma once

#include <optional>

#include "main/view/map_view.h"

namespace quorvane {

// The left button, from its press to its release.
struct Gesture {
  QPoint Start;
  QPoint Position;
  std::optional<QPoint> Previous;  // The position of the last step, after the first.
  Qt::KeyboardModifiers Keys;
};

// A key as the window's key handler reads it.
struct KeyStroke {
  int Key = 0;  // What the keyboard layout and the modifiers make of it.
  bool OnKeypad = false;
  // 1 to 9 for those keys of the main keyboard's digit row, by their place alone; else 0.
  int DigitKey = 0;
};

// What every layer works on.
struct LayerContext {
  Workspace& Main;
  EditingState& State;
  MapView& View;
};

// By itself this does nothing, and so serves as the Fog of War layer. There is a current map
// whenever one of its functions is called.
class LayerTool {
 public:
  explicit LayerTool(const LayerContext& context)
      : main_(context.Main), state_(context.State), view_(context.View) {}
  virtual ~LayerTool() = default;

  virtual void Hover(QPoint /*position*/) {}
  // Answers whether the press is also the first step of the drag.
  virtual bool Press(const Gesture& /*gesture*/) { return false; }
  virtual void Drag(const Gesture& /*gesture*/) {}
  virtual void Release(const Gesture& /*gesture*/) {}
  // The second press of a double click. Unless it is used up here, it is an ordinary press.
  virtual bool DoubleClick() { return false; }
  // The right button drops what is chosen. When nothing was, it opens the pop-up menu instead.
  virtual bool Cancel() { return true; }
  // Answers whether the key is used up; otherwise it goes on to the control with the focus.
  virtual bool KeyDown(const KeyStroke& /*key*/) { return false; }

 protected:
  MapHandle Map() const { return main_.CurrentMap(); }
  void MarkChanged() { main_.MarkChanged(Map()); }

  Workspace& main_;
  EditingState& state_;
  MapView& view_;
};

}  // namespace quorvane
