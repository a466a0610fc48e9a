// What the player, unit, upgrade and technology windows share: the menu bar, the buttons, and the
// opening and saving of a settings file.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>

#include "common/dialog.h"
#include "common/host.h"

namespace quorvane {

// One kind of settings file.
struct SettingsFile {
  const char* Name;  // "Unit Settings"
  const char* Extension;
  std::int32_t (*Save)(MapHandle, const char*);
  std::int32_t (*Load)(MapHandle, const char*);
};

// Where the windows' commands differ.
struct SettingsCaptions {
  QString Window;
  QString Copy = "&Copy";
  QString Paste = "&Paste";
  QString RestoreDefault = "Restore &Default";
  QString DefaultAllButton = "Restore &All Defaults";
  QString HelpButton = "Help";
  QString OKButton = "&OK";
  QKeySequence PasteKey = Qt::CTRL | Qt::Key_V;
};

// A window holds a working copy of some of the map's settings. OK and Save commit it; Cancel only
// hides the window, so what was committed before stays. The Default and Help commands do nothing.
class SettingsDialog : public Dialog {
 protected:
  SettingsDialog(const QString& name, const SettingsCaptions& captions, Host& host);

  // Adds the menu bar above the window's controls, which must include all the buttons below.
  QLayout* WithMenuBar(QLayout* content);

  void EnableCopy(bool enabled);
  void EnablePaste(bool enabled);
  // The Edit menu follows the tree: it has nothing to offer on a folder.
  void EnableEditMenu(bool enabled);

  // Writes the working copy into the map.
  virtual void Commit() = 0;
  virtual void Confirm();
  // False when there is nothing to copy.
  virtual bool Copy() = 0;
  virtual void Paste() = 0;
  virtual const SettingsFile& File() const = 0;
  // The map now holds a file's settings, so the working copy must be dropped.
  virtual void FileOpened() = 0;

  Host& host_;
  MapHandle hMap_ = NoMap;
  QPushButton* cmdCopy_ = Button("cmdCopy", "&Copy");
  QPushButton* cmdPaste_ = Button("cmdPaste", "&Paste");
  QPushButton* cmdSave_ = Button("cmdSave", "&Save...");
  QPushButton* cmdLoad_ = Button("cmdLoad", "&Open...");
  QPushButton* cmdDefault_ = Button("cmdDefault", "&Default");
  QPushButton* cmdCancel_ = Button("cmdCancel", "Cancel");
  QPushButton* cmdDefaultAll_;
  QPushButton* cmdHelp_;
  QPushButton* cmdOK_;

 private:
  void AddMenus(const SettingsCaptions& captions);
  void SaveFile();
  void OpenFile();

  QMenuBar* menuBar_ = new QMenuBar(this);
  QAction* mnuCopy_ = nullptr;
  QAction* mnuPaste_ = nullptr;
  bool canPaste_ = false;
};

}  // namespace quorvane
