// Letting a window's menu shortcuts win over the text and number boxes in it.
#pragma once

#include <QKeySequence>
#include <QList>

class QMenuBar;
class QWidget;

namespace quorvane {

// A key that one box keeps for its own editing although it is a menu entry's shortcut.
struct KeptKey {
  const QWidget* Box;
  QKeySequence Key;
};

// A box claims keys such as Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+Z and Delete for its own editing before
// the menus see them. In `window`, a key that is the shortcut of an enabled entry of `menus` goes
// to that entry instead, whatever control has the focus, unless it is `kept` by the focused box.
// Every other key, typing included, still reaches the box.
void GiveShortcutsToMenus(QWidget& window, const QMenuBar& menus, QList<KeptKey> kept = {});

}  // namespace quorvane
