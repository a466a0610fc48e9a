/*
 * Builds menu entries from command declarations and puts actions on a toolbar; a button shares its
 * QAction with the menu entry, and so its enabled and checked state too.
 */
#include "main/menus.h"

#include <QToolButton>

#include "common/controls.h"

namespace quorvane {

QList<QAction*> AddCommands(QMenu* menu, const QString& prefix,
                            const std::vector<Command>& commands) {
  QList<QAction*> entries;
  for (const Command& command : commands) {
    QAction* const entry = command.Caption == Separator.Caption ? menu->addSeparator()
                                                                : menu->addAction(command.Caption);
    // The number is read before the entry is appended, so the first one ends in 0.
    entry->setObjectName(Indexed(prefix, static_cast<int>(entries.size())));
    entry->setShortcut(command.Shortcut);
    if (command.Run) QObject::connect(entry, &QAction::triggered, command.Run);
    entries << entry;
  }
  return entries;
}

void AddButton(QToolBar* toolbar, const QString& key, QAction* command, const QString& tooltip,
               const QString& icon) {
  command->setIcon(Icon(icon));
  command->setToolTip(tooltip);
  // In a menu the icon would take the place of the check mark.
  command->setIconVisibleInMenu(!command->isCheckable());
  toolbar->addAction(command);
  // The toolbar makes the button inside addAction(), so there is no widget to name before that
  // call.
  toolbar->widgetForAction(command)->setObjectName(key);
}

}  // namespace quorvane
