// Making menus and a toolbar out of one declaration for each command.
#pragma once

#include <QMenu>
#include <QToolBar>
#include <functional>
#include <vector>

namespace quorvane {

struct Command {
  // A key after a tab is only shown; something else has to handle it.
  QString Caption;
  QString Shortcut;
  std::function<void()> Run;  // Some entries have no action.
};

inline const Command Separator{"-"};

// Fills a menu. The entries, separators included, are named prefix_0, prefix_1 and so on.
QList<QAction*> AddCommands(QMenu* menu, const QString& prefix,
                            const std::vector<Command>& commands);

// Puts a command on the toolbar as the button `key`.
void AddButton(QToolBar* toolbar, const QString& key, QAction* command, const QString& tooltip,
               const QString& icon);

// A text in which "&" marks no access key.
inline QString Literal(QString text) { return text.replace('&', "&&"); }

}  // namespace quorvane
