/*
 * Turns a test's calls into mouse and key events sent to windows. Mouse calls meet in Send, which
 * activates the control's window before it maps the point and posts the event; calls for rows and
 * nodes first scroll the item into view and then click the viewport. Keys go through Activate too,
 * and reach whatever holds the focus. The watchers of modal windows work from a timer, because a
 * call that opens such a window may not return until it is closed.
 */
#include "driver/input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace quorvane {
namespace {

// A limit, not a delay: a wait ends as soon as its condition holds.
constexpr int PatienceMs = 20'000;

// Brings a control's window to the front, as a window manager would on a click.
QWindow* Activate(QWidget& control) {
  QWidget* const window = control.window();
  if (!control.isVisible()) {
    throw std::runtime_error(control.objectName().toStdString() + " is not shown");
  }
  // Shows, hides and closes still pending must take effect before the modal window and the popup
  // are asked for.
  QApplication::processEvents();
  const QWidget* const modal = QApplication::activeModalWidget();
  // Behind another modal window this one could not become active, and the wait below would run
  // out. The event is still sent, so a test can see that a blocked window ignores it.
  if (!QApplication::activePopupWidget() && (!modal || modal == window)) {
    window->activateWindow();
    // The offscreen platform thinks that a window which was hidden still has the focus.
    if (QApplication::focusWindow() == window->windowHandle())
      QApplication::setActiveWindow(window);
    EXPECT_TRUE(WaitFor([window] { return QApplication::activeWindow() == window; }));
  }
  return window->windowHandle();
}

// A check box answers only on its box and label. In one 200 wide and 20 high with a short label,
// the middle (100, 10) may miss both, while (6, 10) hits the box.
QPoint InWindow(QWidget& control, std::optional<QPoint> at) {
  const bool isBox = qobject_cast<QCheckBox*>(&control) || qobject_cast<QRadioButton*>(&control);
  const QPoint usual = isBox ? QPoint(6, control.height() / 2) : control.rect().center();
  return control.mapTo(control.window(), at.value_or(usual));
}

void Send(QTest::MouseAction action, QWidget& control, std::optional<QPoint> at, Mouse mouse) {
  // Comes before InWindow, since the events handled here may still move the control.
  QWindow* const window = Activate(control);
  QTest::mouseEvent(action, window, mouse.Button, mouse.Keys, InWindow(control, at));
}

// The point is in the viewport's coordinates, so callers click the viewport and not the view.
// Scrolling comes first, as it changes the item's rectangle. The cut with the viewport keeps the
// point visible: a row 400 wide in a viewport 150 wide gives x 74, not 199.
QPoint Reveal(QAbstractItemView& view, const QModelIndex& index) {
  Activate(view);
  view.scrollTo(index);
  return (view.visualRect(index) & view.viewport()->rect()).center();
}

}  // namespace

QWidget* ShownWindow(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->objectName() == name && window->isVisible()) return window;
  }
  return nullptr;
}

void Click(QWidget& control, std::optional<QPoint> at, Mouse mouse) {
  Send(QTest::MouseClick, control, at, mouse);
}

void Click(QWidget& window, const QString& name) { Click(Find(window, name)); }

void DoubleClick(QWidget& control, std::optional<QPoint> at) {
  Send(QTest::MouseDClick, control, at, {});
}

void MouseDown(QWidget& control, QPoint at, Mouse mouse) {
  Send(QTest::MousePress, control, at, mouse);
}

void MouseMove(QWidget& control, QPoint to) { Send(QTest::MouseMove, control, to, {Qt::NoButton}); }

void MouseUp(QWidget& control, QPoint at, Mouse mouse) {
  Send(QTest::MouseRelease, control, at, mouse);
}

void Drag(QWidget& control, std::initializer_list<QPoint> path, Mouse mouse) {
  // The path needs at least one point. For A, B, C the events are move A, press A, move B, move C,
  // release C.
  MouseMove(control, *path.begin());
  MouseDown(control, *path.begin(), mouse);
  for (const auto* point = path.begin() + 1; point != path.end(); ++point) {
    MouseMove(control, *point);
  }
  MouseUp(control, *std::rbegin(path), mouse);
}

void ClickRow(QListWidget& list, int row, Mouse mouse) {
  Click(*list.viewport(), Reveal(list, list.model()->index(row, 0)), mouse);
}

void DoubleClickRow(QListWidget& list, int row) {
  DoubleClick(*list.viewport(), Reveal(list, list.model()->index(row, 0)));
}

void ClickNode(TreeView& tree, QTreeWidgetItem* node) {
  Click(*tree.viewport(), Reveal(tree, tree.indexFromItem(node)));
}

void ChooseMenu(QWidget& window, const QString& entry) {
  // The entry is given by its object name, not by the text it shows.
  QAction* const action = &Find<QAction>(window, entry);
  auto& bar = *window.findChild<QMenuBar*>({}, Qt::FindDirectChildrenOnly);
  // Each title needs a menu. Only its direct entries are searched, so one in a submenu ends in the
  // failure below.
  for (QAction* title : bar.actions()) {
    QMenu* const menu = title->menu();
    if (!menu->actions().contains(action)) continue;
    Activate(bar);
    Click(bar, bar.actionGeometry(title).center());
    ASSERT_TRUE(menu->isVisible()) << "the menu of " << entry.toStdString() << " did not open";
    Click(*menu, menu->actionGeometry(action).center());
    menu->close();  // A disabled entry leaves it open.
    return;
  }
  FAIL() << entry.toStdString() << " is in no menu";
}

void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWindow* const target = Activate(window);
  // Key codes below Escape are character codes. Key_A gives "a", with Shift "A", and with Control
  // no text.
  const bool typed = key < Qt::Key_Escape && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
  const QString text = typed ? QString(QChar(key)) : QString();
  // One event with its modifiers, since the window may be gone before they could be released.
  QTest::simulateEvent(target, true, key, modifiers,
                       modifiers & Qt::ShiftModifier ? text : text.toLower(), false);
  if (QWindow* focus = QApplication::focusWindow()) {
    QTest::simulateEvent(focus, false, key, {}, {}, false);
  }
}

void Type(QWidget& window, const QString& text) {
  for (const QChar character : text) {
    if (character == '\n') {
      Press(window, Qt::Key_Return);
    } else {
      // The case travels in the text alone: "a" and "A" both send Key_A without Shift.
      QTest::sendKeyEvent(QTest::Click, Activate(window), Qt::Key(character.toUpper().unicode()),
                          QString(character), Qt::NoModifier);
    }
  }
}

void PressKeyAt(QWidget& window, quint32 scanCode, Qt::Key key, const QString& text,
                Qt::KeyboardModifiers modifiers) {
  // Qt's test functions give no scan code, so the events go where the platform hands them on.
  QWindow* const target = Activate(window);
  // An X keysym is the character's code for Latin-1.
  const quint32 keysym = text.isEmpty() ? 0 : text.front().unicode();
  QKeyEvent press(QEvent::KeyPress, key, modifiers, scanCode, keysym, 0, text);
  QApplication::sendEvent(target, &press);
  // The press has been handled by now and may have closed the target, so the focus is asked for
  // anew.
  if (QWindow* focus = QApplication::focusWindow()) {
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, scanCode, keysym, 0, text);
    QApplication::sendEvent(focus, &release);
  }
}

void Enter(QWidget& window, const QString& box, const QString& text) {
  Click(window, box);
  Press(window, Qt::Key_A, Qt::ControlModifier);
  // Typing replaces the selection, but an empty text types nothing and would leave the old one.
  if (text.isEmpty()) Press(window, Qt::Key_Backspace);
  Type(window, text);
}

void WhileModal(const QString& name, const std::function<void()>& open,
                const std::function<void(QWidget&)>& use) {
  // In a nested call the outer modal window is already open, and must not be taken for the new
  // one.
  const QWidget* const below = QApplication::activeModalWidget();
  bool used = false;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    // Becomes null if `use` deletes the window, which the check after it relies on.
    const QPointer<QWidget> window = QApplication::activeModalWidget();
    if (!window || window == below) return;
    // `use` handles events itself, and a running timer would enter this function again.
    watcher.stop();
    used = window->objectName() == name;
    // An exception must not pass through Qt's event loop.
    if (used) {
      EXPECT_NO_THROW(use(*window));
    }
    if (window && window->isVisible()) {
      ADD_FAILURE() << window->objectName().toStdString() << " was left open";
      // Otherwise `open` could wait for ever.
      window->hide();
    }
  });
  watcher.start();
  open();
  EXPECT_TRUE(used) << name.toStdString() << " was not shown";
}

void WithoutModal(const std::function<void()>& act) {
  const QWidget* const below = QApplication::activeModalWidget();
  QTimer watcher;
  // The timer keeps running, so several windows shown in turn are each reported and hidden.
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    QWidget* const window = QApplication::activeModalWidget();
    if (!window || window == below) return;
    ADD_FAILURE() << window->objectName().toStdString() << " was shown";
    window->hide();
  });
  watcher.start();
  act();
}

// The condition may be asked many times. Running out of time records no failure here; the caller
// has to check the result.
bool WaitFor(const std::function<bool()>& condition) {
  if (condition()) return true;
  return QTest::qWaitFor(condition, PatienceMs);
}

QStringList Rows(const QListWidget& list) {
  QStringList rows;
  for (int row = 0; row < list.count(); ++row) rows << list.item(row)->text();
  return rows;
}

}  // namespace quorvane
