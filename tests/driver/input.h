// Using windows as a user does. Events enter where the window system's would, so focus, shortcuts,
// disabled controls and modality all have their effect.
#pragma once

#include <QAction>
#include <QListWidget>
#include <QWidget>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "common/tree_view.h"

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace quorvane {

// A control of a window, but not of the windows that it owns. Throws when there is none.
template <typename Control = QWidget>
Control& Find(const QWidget& window, const QString& name) {
  for (Control* control : window.findChildren<Control*>(name)) {
    const QObject* owner = control->parent();
    while (owner != &window && !owner->inherits("QDialog")) owner = owner->parent();
    if (owner == &window) return *control;
  }
  throw std::runtime_error("there is no control named " + name.toStdString());
}

// The shown window of that name, or null.
QWidget* ShownWindow(const QString& name);

struct Mouse {
  Qt::MouseButton Button = Qt::LeftButton;
  Qt::KeyboardModifiers Keys = Qt::NoModifier;
};

// Positions are the control's own; the default is its middle, or the box of a check box.
void Click(QWidget& control, std::optional<QPoint> at = {}, Mouse mouse = {});
void Click(QWidget& window, const QString& name);
void DoubleClick(QWidget& control, std::optional<QPoint> at = {});
void MouseDown(QWidget& control, QPoint at, Mouse mouse = {});
void MouseMove(QWidget& control, QPoint to);
void MouseUp(QWidget& control, QPoint at, Mouse mouse = {});
// Presses at the first point, moves through the others and releases at the last.
void Drag(QWidget& control, std::initializer_list<QPoint> path, Mouse mouse = {});

void ClickRow(QListWidget& list, int row, Mouse mouse = {});
void DoubleClickRow(QListWidget& list, int row);
void ClickNode(TreeView& tree, QTreeWidgetItem* node);
inline void ClickItem(TreeView& tree, int number) { ClickNode(tree, tree.Item(number)); }
// Opens the menu of the menu bar that holds the entry, and clicks the entry.
void ChooseMenu(QWidget& window, const QString& entry);

// Keys go to the control of that window that has the focus.
void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Type(QWidget& window, const QString& text);
// A key as a real keyboard reports it: `scanCode` gives its place (on Linux its XKB keycode, so 10
// to 18 for the digit row's 1 to 9), `key` and `text` what the layout and the modifiers make of it.
void PressKeyAt(QWidget& window, quint32 scanCode, Qt::Key key, const QString& text,
                Qt::KeyboardModifiers modifiers = {});
// Clicks a text or number box, and types over all that it holds.
void Enter(QWidget& window, const QString& box, const QString& text);

// Runs `open`, which must show a modal window of that name, and meanwhile runs `use` on that
// window, which must close it. Calls nest.
void WhileModal(const QString& name, const std::function<void()>& open,
                const std::function<void(QWidget&)>& use);

// Runs `act`, which must show no modal window: one that it shows is closed at once, so that the
// test fails rather than waits.
void WithoutModal(const std::function<void()>& act);

// Handles events until the condition holds; false after a generous time.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

QStringList Rows(const QListWidget& list);

}  // namespace quorvane
