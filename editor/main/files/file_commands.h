// Creating, opening, saving and backing up maps.
#pragma once

#include <QObject>
#include <QTimer>

#include "main/files/open_maps.h"
#include "main/workspace.h"
#include "platform/message_box.h"

namespace quorvane {

class FileCommands : public QObject {
  Q_OBJECT

 public:
  FileCommands(Workspace& workspace, OpenMaps& maps);

  // Says so when no further map can be opened.
  bool HasRoom() const;
  void FileNewMap(NewMapRequest request);
  void FileOpenDialog();
  void FileOpenMap(const Path& path);

  // These act on the current map, if there is one.
  void FileSave();
  void FileSaveAs();
  // Offers to save its changes. False when the user cancels, or says Yes and the save fails.
  bool FileSavePrompt();

  bool FileSaveMapAs(MapHandle hMap, const Path& path, int format);

  // While started, backs up every ten seconds each open map that has changes in no file yet.
  void StartBackups();
  void StopBackups() { backupTimer_.stop(); }

 signals:
  // A map has been opened or created, and should now be shown.
  void MapAdded(quorvane::MapHandle hMap);
  // The name of a map, or the recent maps, have changed.
  void NamesChanged();

 private:
  OpenMapEntry* Enter(MapHandle hMap, const Path& path, bool named);
  bool Save(MapHandle hMap, const Path& path, int format);
  void FileMapSetName(MapHandle hMap, const Path& path);
  void FileAutoSave();
  void Backup(MapHandle hMap);
  Answer NoteRepair(MapHandle hMap, Answer answer);

  Workspace& workspace_;
  OpenMaps& maps_;
  QTimer backupTimer_{this};
  bool busy_ = false;  // With a map file. The timer also fires inside message boxes.
};

}  // namespace quorvane
