/*
 * Holds what the settings windows share: the menus, the buttons and the work with settings files.
 * A menu entry clicks its button, so each action has one handler, connected in the constructor.
 * Edits reach the map through Commit, which both OK and saving to a file call first, while Cancel
 * just hides the window.
 */
#include "settings/settings_dialog.h"

#include <QMenu>

#include "common/menu_shortcuts.h"
#include "common/messages.h"

namespace quorvane {
namespace {

// An entry does what its button does. It is named after its menu and its place there.
QAction* AddEntry(QMenu* menu, const QString& caption, QPushButton* button,
                  const QKeySequence& shortcut = {}) {
  // Taken before the entry is added, so the count is the new entry's place. Separators count too:
  // in the File menu Open is 0, Save 1 and Exit 3.
  const QString name = Indexed(menu->objectName(), static_cast<int>(menu->actions().size()));
  QAction* const entry = menu->addAction(caption, shortcut, button, &QPushButton::click);
  entry->setObjectName(name);
  return entry;
}

FileRequest RequestFor(const SettingsFile& file, const QString& verb) {
  // For the name "Sounds" and the extension "abc" this gives "Sounds (*.abc)|*.abc".
  return {.Title = verb + ' ' + file.Name,
          .Filter = QString("%1 (*.%2)|*.%2").arg(file.Name, file.Extension),
          .DefaultExt = file.Extension};
}

}  // namespace

SettingsDialog::SettingsDialog(const QString& name, const SettingsCaptions& captions, Host& host)
    : Dialog(name, captions.Window, host.Window()),
      host_(host),
      cmdDefaultAll_(Button("cmdDefaultAll", captions.DefaultAllButton)),
      cmdHelp_(Button("cmdHelp", captions.HelpButton)),
      cmdOK_(Button("cmdOK", captions.OKButton)) {
  AddMenus(captions);
  GiveShortcutsToMenus(*this, *menuBar_);
  OnClick(cmdCopy_, [this] {
    // Pasting stays as it was when there was nothing to copy.
    if (Copy()) EnablePaste(true);
  });
  OnClick(cmdPaste_, [this] { Paste(); });
  OnClick(cmdSave_, [this] { SaveFile(); });
  OnClick(cmdLoad_, [this] { OpenFile(); });
  OnClick(cmdCancel_, [this] { hide(); });
  OnClick(cmdOK_, [this] { Confirm(); });
}

void SettingsDialog::AddMenus(const SettingsCaptions& captions) {
  const auto addMenu = [this](const QString& name, const QString& caption) {
    auto* menu = Named<QMenu>(name, caption, menuBar_);
    menuBar_->addMenu(menu);
    return menu;
  };
  QMenu* const file = addMenu("mnuF", "&File");
  AddEntry(file, "&Open Settings...", cmdLoad_, Qt::CTRL | Qt::Key_O);
  AddEntry(file, "&Save Settings...", cmdSave_, Qt::CTRL | Qt::Key_S);
  file->addSeparator();
  AddEntry(file, "E&xit", cmdCancel_);

  QMenu* const edit = addMenu("mnuE", "&Edit");
  // These two entries are kept because they are enabled and disabled later together with their
  // buttons.
  mnuCopy_ = AddEntry(edit, captions.Copy, cmdCopy_, Qt::CTRL | Qt::Key_C);
  mnuPaste_ = AddEntry(edit, captions.Paste, cmdPaste_, captions.PasteKey);
  edit->addSeparator();
  AddEntry(edit, captions.RestoreDefault, cmdDefault_);
  AddEntry(edit, "Restore &All Defaults", cmdDefaultAll_);

  AddEntry(addMenu("mnuH", "Help"), captions.Window + " &Help", cmdHelp_, Qt::Key_F1);
}

QLayout* SettingsDialog::WithMenuBar(QLayout* content) {
  setLayout(content);
  content->setMenuBar(menuBar_);
  SetDefaultButton(cmdOK_);
  SetCancelButton(cmdCancel_);
  return content;
}

void SettingsDialog::EnableCopy(bool enabled) {
  cmdCopy_->setEnabled(enabled);
  mnuCopy_->setEnabled(enabled);
}

void SettingsDialog::EnablePaste(bool enabled) {
  // Remembered apart from the entry's own state, so that EnableEditMenu can bring the entry back
  // correctly.
  canPaste_ = enabled;
  cmdPaste_->setEnabled(enabled);
  mnuPaste_->setEnabled(enabled);
}

// Touches the menu entries and not the buttons. Turning the menu on offers Paste only if
// EnablePaste last allowed it.
void SettingsDialog::EnableEditMenu(bool enabled) {
  mnuCopy_->setEnabled(enabled);
  mnuPaste_->setEnabled(enabled && canPaste_);
}

void SettingsDialog::Confirm() {
  Commit();
  hide();
}

void SettingsDialog::SaveFile() {
  // Save writes from the map, so the edits have to be there first.
  Commit();
  FileRequest request = RequestFor(File(), "Save");
  request.InitFile = File().Name;
  const Path path = host_.CDLSave(request);
  // An empty path means that no file was chosen, and then nothing is written or reported.
  if (!path.empty() && !File().Save(hMap_, path.c_str())) ReportFileError("write", path);
}

void SettingsDialog::OpenFile() {
  const Path path = host_.CDLOpen(RequestFor(File(), "Open"));
  // The library says why a file could not be loaded.
  if (!path.empty() && File().Load(hMap_, path.c_str())) FileOpened();
}

}  // namespace quorvane
