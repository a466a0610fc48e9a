// The real program on a desktop, used with real keys and clicks.
#pragma once

#include <QRect>

#include "desktop.h"

namespace quorvane {

class RunningEditor {
 public:
  // With `withoutInput`, as started with its standard input closed.
  RunningEditor(const Desktop& desktop, const Path& program, bool withoutInput = false);

  // Waits until the window of that name or title is the active one. What follows applies to it.
  void In(const QString& window);

  // These wait until the control is shown and enabled. Positions are the control's own.
  void Click(const QString& control);
  void Click(const QString& control, QPoint at);
  void ClickItem(const QString& list, const QString& text);
  void Drag(const QString& control, QPoint from, QPoint to);
  void DragOnto(const QString& control, const QString& target);
  void ChooseMenu(const QString& menu, const QString& entry);
  // Clicks a text or number box, and types over all that it holds.
  void Enter(const QString& box, const QString& text);

  // By xdotool's names: "ctrl+n", "Return".
  void Press(const QString& key);
  void Type(const QString& text);

  // What the program's descriptor of that number leads to, as the system shows it.
  Path Descriptor(int number) const;

  // Waits for the program to end, which it must do successfully and without a word on its terminal.
  void ExpectCleanExit();

 private:
  struct Place {
    QStringList MoveTo(QPoint at) const;
    QPoint Middle() const { return {Rect.width() / 2, Rect.height() / 2}; }

    QString NativeWindow;
    QRect Rect;
  };

  Place Locate(const QString& control, const QString& item = {});
  // Presses the left button at one point and releases it at another, or at the same.
  void Stroke(const Place& start, QPoint from, const Place& end, QPoint to);

  const Desktop& desktop_;
  Child program_;
  QString window_;
};

}  // namespace quorvane
