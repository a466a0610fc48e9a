/*
 * Keeps windows within their screen and runs a dialog from its first placement to its closing. A
 * derived window sets its content before it is first shown, because Place reads the size limits
 * only once. ShowModal then blocks in exec until something hides the window, be it a button's
 * handler or the close box.
 */
#include "common/dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

namespace quorvane {
namespace {

// From the window system: the widget's copy is renewed only when the window moves, and a window
// manager that restores a maximised window may change the frame after that.
QMargins FrameOf(const QWidget& window) {
  // Before the native window exists the frame counts as empty; the filter fits the window again
  // once it is shown.
  if (const QWindow* handle = window.windowHandle()) return handle->frameMargins();
  return {};
}

void FitToScreen(QWidget& window) {
  if (window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
    return;
  }
  const QRect available = window.screen()->availableGeometry();
  const QMargins frame = FrameOf(window);
  const QSize room = available.size().shrunkBy(frame).expandedTo({1, 1});
  // This also ends the recursion: the resize and move below send events that lead back here, where
  // the window now fits.
  if (window.width() <= room.width() && window.height() <= room.height()) return;

  const QSize fitted = window.size().boundedTo(room);
  if (window.minimumSize() == window.maximumSize()) {
    window.setFixedSize(fitted);
  } else {
    // The minimum has to shrink first, or it would stop the resize. With 1016 by 734 of room, a
    // window of 1100 by 700 becomes 1016 by 700.
    window.setMinimumSize(window.minimumSize().boundedTo(room));
    window.resize(fitted);
  }
  // Moving a window places the corner of its frame, so the rectangle to centre includes the frame.
  QRect outer({}, fitted.grownBy(frame));
  outer.moveCenter(available.center());
  window.move(outer.topLeft());
}

class ScreenFit : public QObject {
 public:
  explicit ScreenFit(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && (event->type() == QEvent::Show || event->type() == QEvent::Move ||
                                event->type() == QEvent::Resize)) {
      FitToScreen(window_);
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

void KeepWithinScreen(QWidget& window) {
  new ScreenFit(window);
  FitToScreen(window);
}

Dialog::Dialog(const QString& name, const QString& caption, QWidget* owner) : QDialog(owner) {
  setObjectName(name);
  setWindowTitle(caption);
  KeepWithinScreen(*this);
}

void Dialog::SetFixedContent(QLayout* content, QSize least) {
  SetResizableContent(content, least);
  fixed_ = true;
  // A window that already has another type, such as a splash window, keeps its flags. Changing
  // flags hides a visible window, so this belongs before showing.
  if (windowType() != Qt::Dialog) return;
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void Dialog::SetResizableContent(QLayout* content, QSize least, QSize initial) {
  setLayout(content);
  least_ = least;
  initial_ = initial;
}

void Dialog::SetDefaultButton(QPushButton* button) {
  defaultButton_ = button;
  button->setDefault(true);
}

void Dialog::Place() {
  if (!std::exchange(placed_, true)) {
    ensurePolished();
    setMinimumSize(minimumSizeHint().expandedTo(least_));
    resize(sizeHint().expandedTo(initial_));
    if (fixed_) setFixedSize(size());
  }
  // Sizes are settled once, but each ShowModal centres the window again. ShowModeless places it
  // only the first time, so it stays where the user left it.
  const QWidget* const neighbour = parentWidget() ? parentWidget() : this;
  move(neighbour->screen()->availableGeometry().center() - rect().center());
}

void Dialog::ShowModal() {
  if (isVisible()) return;
  Place();
  // The main window owns them all, but each must stay above the one that opened it.
  QWidget* opener = QApplication::activeModalWidget();
  if (!opener) opener = QApplication::activeWindow();
  if (opener && opener != this) {
    // Without this a window that was never shown has no handle to give a parent to.
    create();
    windowHandle()->setTransientParent(opener->windowHandle());
  }
  // Showing a splash window handles events. If one of them hid it, exec would never return.
  setModal(true);
  show();
  if (isVisible()) exec();
}

void Dialog::ShowModeless() {
  if (!placed_) Place();
  showNormal();
  raise();
  activateWindow();
}

// QDialog's own handler is not called, so Escape without a cancel button leaves the window open.
// On Enter, a focused button goes before the default one.
void Dialog::keyPressEvent(QKeyEvent* event) {
  QPushButton* button = nullptr;
  if (event->key() == Qt::Key_Escape) {
    button = cancelButton_;
  } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    button = qobject_cast<QPushButton*>(focusWidget());
    if (!button) button = defaultButton_;
  }
  if (button) button->click();
}

void Dialog::closeEvent(QCloseEvent* event) {
  if (isVisible()) CloseBoxPressed();
  event->accept();
}

}  // namespace quorvane
