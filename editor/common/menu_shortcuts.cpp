#include "common/menu_shortcuts.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace quorvane {
namespace {

bool IsShortcutIn(const QList<QAction*>& entries, const QKeySequence& key) {
  for (const QAction* entry : entries) {
    if (!entry->isEnabled()) continue;
    if (entry->shortcuts().contains(key)) return true;
    if (entry->menu() && IsShortcutIn(entry->menu()->actions(), key)) return true;
  }
  return false;
}

// Qt first offers a key to the focused control as a ShortcutOverride, and only a key that the
// control does not accept there can trigger a shortcut. Every key of the window passes its window
// system window first, so this watches that.
class MenuShortcuts : public QObject {
 public:
  MenuShortcuts(QWidget& window, const QMenuBar& menus, QList<KeptKey> kept)
      : QObject(&window), menus_(menus), kept_(std::move(kept)) {
    window.installEventFilter(this);
    Watch(window);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent())
      Watch(*static_cast<QWidget*>(watched));
    if (event->type() != QEvent::ShortcutOverride) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shortcuts do not tell the keypad's keys from the others.
    const QKeyCombination combination(key->modifiers() & ~Qt::KeypadModifier,
                                      static_cast<Qt::Key>(key->key()));
    const QKeySequence sequence(combination);
    const auto keptByFocus = [&sequence](const KeptKey& kept) {
      return kept.Key == sequence && kept.Box->hasFocus();
    };
    if (std::ranges::any_of(kept_, keptByFocus)) return false;
    // Kept from the control, the event stays unaccepted, and the shortcut goes ahead.
    return IsShortcutIn(menus_.actions(), sequence);
  }

 private:
  // The window system's window exists only once the window has been shown.
  void Watch(QWidget& window) {
    if (QWindow* handle = window.windowHandle(); handle && handle != watching_) {
      handle->installEventFilter(this);
      watching_ = handle;
    }
  }

  const QMenuBar& menus_;
  const QList<KeptKey> kept_;
  QPointer<QWindow> watching_;
};

}  // namespace

void GiveShortcutsToMenus(QWidget& window, const QMenuBar& menus, QList<KeptKey> kept) {
  new MenuShortcuts(window, menus, std::move(kept));
}

}  // namespace quorvane
