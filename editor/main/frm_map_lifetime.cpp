// The main window's start-up and shutdown.

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

#include "common/messages.h"
#include "main/dialogs/frm_splash.h"
#include "main/frm_map.h"
#include "platform/system.h"
#include "quorvane/engine.h"

namespace quorvane {

bool frmMap::Start() {
  OnDemand(splash_, this).Load();
  InitSettings();
  // Sets the plain title and disables the controls that need a map before the first one exists.
  ShowMap(NoMap);
  if (!objectPicker_->LoadTrees()) return false;
  // Only now, since loading the trees may have sent the user to find the data folder.
  if (!maps_.ClaimDataFolder()) {
    // The number in the text repeats MaxOpenMaps and has to change with it.
    ShowError("Quorvane is already running with the data folder " + GetDataPath().native() +
              ".\r\nPlease use that window, which can hold up to five maps.");
    return false;
  }
  // The change of index calls ChangeLayer, which shows the object panel, so the trees must have
  // been loaded before.
  cboLayer_->setCurrentIndex(static_cast<int>(Layer::Units));
  if (!StartEngine()) return false;
  triggers_.LoadDefinitions();
  ApplyGridSettings();

  // Set once nothing more can fail. Until then, closing the window asks nothing and shuts nothing
  // down.
  running_ = true;
  files_.StartBackups();
  // Centres the restored window; maximising comes after it.
  move(screen()->availableGeometry().center() - rect().center());
  showMaximized();
  // The native window exists only once the window has been shown; before that windowHandle() can
  // be null.
  windowHandle()->installEventFilter(this);
  return true;
}

bool frmMap::StartEngine() {
  if (DLLOpen() != OpenNoGameData) return true;
  ShowError(
      "There was an error loading sprites.\r\n"
      "This is most likely because Quorvane cannot find StarDat.mpq.\r\n"
      "Please search for it yourself.");
  return FindStarDat();
}

bool frmMap::FindStarDat() {
  const Path file = CDLOpen({.Title = "Find StarDat.mpq",
                             .Filter = "StarDat.mpq|StarDat.mpq",
                             .DefaultExt = "mpq",
                             .InitDir = StateFolder() / "Program Files" / "StarCraft"});
  // The dialog was cancelled, which ends the start.
  if (file.empty()) return false;
  SetGameInstallPath(GetFolder(file));
  ShowMessage({"Your registry settings have now been updated.  Please restart Quorvane.",
               ProgramTitle, MessageIcon::Information});
  return true;
}

void frmMap::ApplyGridSettings() {
  const Settings settings = LoadSettings();
  grid_.GridX = settings.GridX;
  grid_.GridY = settings.GridY;
  grid_.GridOn = settings.GridOn;
  grid_.GridSnap = settings.GridSnap;
  // Sets the check marks from the flags, because the menu commands only flip both from here on.
  Entry(ShowGridEntry)->setChecked(grid_.GridOn);
  Entry(GridSnapEntry)->setChecked(grid_.GridSnap);
}

void frmMap::closeEvent(QCloseEvent* event) {
  if (!running_) return;
  // No backup is to start while the user is being asked about saving. If they cancel, the backups
  // resume and the window stays open.
  files_.StopBackups();
  if (!OfferToSaveAll()) {
    files_.StartBackups();
    return event->ignore();
  }

  // The settings are loaded afresh, so that only the four grid values differ from what is stored.
  if (Settings settings = LoadSettings(); settings.GridLast) {
    settings.GridX = grid_.GridX;
    settings.GridY = grid_.GridY;
    settings.GridOn = grid_.GridOn;
    settings.GridSnap = grid_.GridSnap;
    SaveGridSettings(settings);
  }
  Shutdown();
}

bool frmMap::OfferToSaveAll() {
  for (const MapHandle hMap : maps_.Handles()) {
    if (!maps_[hMap].MapChanged) continue;
    // FileSavePrompt asks about the current map, so the map must be shown first. If the user
    // cancels at the second of two changed maps, a save of the first stands and the second stays
    // on view.
    ShowMap(hMap);
    if (!files_.FileSavePrompt()) return false;
  }
  return true;
}

void frmMap::Shutdown() {
  // Cleared first, so that the destructor does not shut down again after closeEvent has.
  running_ = false;
  for (QDialog* window : findChildren<QDialog*>()) window->hide();
  DLLClose();
  // Handles() returns a list of its own, so removing maps does not disturb the loop. Each removal
  // also deletes the map's member folder, here after the engine has closed.
  for (const MapHandle hMap : maps_.Handles()) maps_.Remove(hMap);
  SoundCacheFolder().Empty();
}

}  // namespace quorvane
