/*
 * Runs the commands that create, open, save and back up maps, and keeps the table of open maps in
 * step with the files. A new or opened map goes through Enter, which records it in maps_ or closes
 * it, before MapAdded is sent. Save updates the entry with which backups are later compared. The
 * backup timer runs Backup for each open map, which skips a result that the last backup or the
 * map's file already holds. While busy_ is set, the timer only tries again later.
 */
#include "main/files/file_commands.h"

#include <QGuiApplication>
#include <QScopedValueRollback>
#include <chrono>

#include "common/messages.h"
#include "common/settings_store.h"
#include "main/dialogs/frm_save.h"
#include "main/files/map_archive.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr std::chrono::seconds BackupPeriod{10};
constexpr std::chrono::milliseconds BackupRetry{500};
constexpr char SaveWarningTitle[] = "Save Warning";

bool Confirm(const std::string& question) {
  return Ask(question, SaveWarningTitle, MessageButtons::YesNo, Answer::No) == Answer::Yes;
}

// What a backup of the map as its file holds it would hold. A file that has gone holds nothing.
const MapDigest& FileHolds(OpenMapEntry& map, int format) {
  // A map that was never written has no file to compare with; Enter took this digest when the map
  // was created.
  if (map.LastFile.empty()) return map.FileHolds;
  const std::optional<FileStamp> stamp = FileStamp::Of(map.LastFile);
  // Taking the digest opens and saves a whole map, so it is repeated only when the stamp shows
  // that the file has changed.
  if (stamp != map.FileHoldsStamp) {
    map.FileHolds = stamp ? DigestOfFile(map.LastFile, format) : MapDigest();
    map.FileHoldsStamp = stamp;
  }
  return map.FileHolds;
}

}  // namespace

FileCommands::FileCommands(Workspace& workspace, OpenMaps& maps)
    : QObject(workspace.Window()), workspace_(workspace), maps_(maps) {
  backupTimer_.setObjectName("timBackup");
  connect(&backupTimer_, &QTimer::timeout, this, &FileCommands::FileAutoSave);
}

bool FileCommands::HasRoom() const {
  if (!maps_.Full()) return true;
  ShowWarning("Too many maps open.  Please close some before opening or creating a new one.");
  return false;
}

void FileCommands::FileNewMap(NewMapRequest request) {
  if (request.ScenarioName.empty()) request.ScenarioName = " ";
  if (request.ScenarioDesc.empty()) request.ScenarioDesc = " ";
  // The rollback puts back the former value, not false, so an inner command that ends does not let
  // the timer in while an outer one is still at work.
  const QScopedValueRollback busy(busy_, true);
  MapHandle hMap = NoMap;
  if (!MapNew(&hMap, request.ScenarioName.c_str(), request.ScenarioDesc.c_str(), request.Width,
              request.Height, request.Tileset, request.Terrain, request.Clutter)) {
    return ShowError("Failed to create a new map!", "Quorvane Debug");
  }
  if (!Enter(hMap, "Untitled.scm", false)) return;
  emit MapAdded(hMap);
}

void FileCommands::FileOpenDialog() {
  if (!FileSavePrompt()) return;
  const Path path =
      workspace_.CDLOpen({.Title = "Open",
                          .Filter = "All Starcraft Scenarios (*.scm; *.scx)|*.scm;*.scx|"
                                    "Starcraft Scenario (*.scm)|*.scm|"
                                    "Broodwar Scenario (*.scx)|*.scx",
                          .DefaultExt = "scm",
                          .InitDir = LoadSettings().PathOpen.Folder});
  if (path.empty()) return;
  RememberFolder(&Settings::PathOpen, path);
  FileOpenMap(path);
}

void FileCommands::FileOpenMap(const Path& path) {
  const QScopedValueRollback busy(busy_, true);
  MapHandle hMap = NoMap;
  if (!MapOpen(path.c_str(), &hMap)) return ShowError("Error opening " + path.native());
  OpenMapEntry* const entered = Enter(hMap, path, true);
  if (!entered) return;
  OpenMapEntry& map = *entered;
  // Neither failure stops the opening. ExtractMapFiles returns false for a folder that is not
  // usable, and the flag set from it makes Save warn later.
  if (!map.Members.HasLocation()) {
    ReportNoDataFolder();
  } else if (const std::error_code error = map.Members.Create()) {
    ReportFileError("create", map.Members.Location(), error);
  }
  map.MembersIncomplete = !ExtractMapFiles(path, map.Members);
  AddRecentMap(path);
  emit MapAdded(hMap);
}

// A map whose member folder cannot be made is not opened: saving it would lose its sounds.
OpenMapEntry* FileCommands::Enter(MapHandle hMap, const Path& path, bool named) {
  std::error_code error;
  OpenMapEntry* const entered = maps_.Add(hMap, path, named, error);
  if (!entered) {
    // The table did not take the handle, so it has to be closed here.
    MapClose(hMap);
    ShowError("Could not make a folder for the map's sounds and other files, " +
              maps_.MemberFolderOf(hMap).native() +
              "\r\nSomething stands at that name that Quorvane may neither delete nor set "
              "aside, as another user's folder.");
    return nullptr;
  }
  if (named) {
    entered->LastFile = path;
  } else {
    // Taken in the format of the backup, since Backup compares the two. A new map that still saves
    // the same needs no backup.
    entered->FileHolds = DigestOfSave(hMap, BackupTarget(hMap, entered->BackupOf()).Format);
  }
  return entered;
}

void FileCommands::FileSave() {
  const MapHandle hMap = maps_.Current();
  if (hMap == NoMap) return;
  const OpenMapEntry& map = maps_[hMap];
  if (!map.MapNamed) return FileSaveAs();

  // With another extension, the target may be a different map altogether.
  const auto [file, format] = QuickSaveTarget(hMap, map.MapPath);
  std::error_code ignored;
  // No question is asked for a name that this map has already been written to. MapPath stays
  // arena.scm when a Brood War map is saved as arena.scx, so without Written each later save would
  // ask again.
  if (file != map.MapPath && !map.Written.contains(file) &&
      std::filesystem::exists(file, ignored) &&
      !Confirm("This map has to be saved as " + file.native() +
               ", which already exists.\r\nDo you want to replace that file?")) {
    return;
  }
  Save(hMap, file, format);
}

void FileCommands::FileSaveAs() {
  const MapHandle hMap = maps_.Current();
  if (hMap != NoMap) frmSave(workspace_).Load(hMap, maps_[hMap].MapPath);
}

bool FileCommands::FileSaveMapAs(MapHandle hMap, const Path& path, int format) {
  if (!Save(hMap, path, format)) return false;
  AddRecentMap(path);
  FileMapSetName(hMap, path);
  return true;
}

void FileCommands::FileMapSetName(MapHandle hMap, const Path& path) {
  maps_[hMap].MapPath = path;
  maps_[hMap].MapNamed = true;
  maps_[hMap].Untitled = 0;
  emit NamesChanged();
}

bool FileCommands::FileSavePrompt() {
  const MapHandle hMap = maps_.Current();
  if (hMap == NoMap || !maps_[hMap].MapChanged) return true;
  const Answer answer = Ask(
      "Do you want to save the changes you made to " + maps_[hMap].MapTitle().toStdString() + "?",
      "Quorvane Editor", MessageButtons::YesNoCancel);
  if (answer != Answer::Yes) return answer == Answer::No;
  FileSave();
  // FileSave returns nothing. A save that failed or was refused never reached MarkSaved, so the
  // map still counts as changed.
  return !maps_[hMap].MapChanged;
}

bool FileCommands::Save(MapHandle hMap, const Path& path, int format) {
  const QScopedValueRollback busy(busy_, true);
  OpenMapEntry& map = maps_[hMap];
  // A map whose member folder could never be made has no members but those that it could not
  // extract.
  const bool unreadable = map.Members.Usable() && !map.Members.Members();
  if ((map.MembersIncomplete || unreadable) &&
      !Confirm("The sounds and other files of this map could not all be read, and the saved map "
               "would be without them.\r\nDo you want to save it anyway?")) {
    return false;
  }

  const MessagePresenter questions(
      [&](const Message& message) { return NoteRepair(hMap, questions.PassOn(message)); });
  if (!WriteMapFile(hMap, path, format, map.Members)) return false;
  map.Written.insert(path);
  map.MembersIncomplete = false;
  // Comes after the write, since a repair made during it has marked the map as changed although
  // the file contains it.
  map.MarkSaved();
  map.LastFile = path;
  return true;
}

// A Yes to one of the engine's questions changes the map, whatever becomes of the save.
Answer FileCommands::NoteRepair(MapHandle hMap, Answer answer) {
  if (answer != Answer::Yes) return answer;
  workspace_.MarkChanged(hMap);
  // The engine is still inside the save when the question is answered, so the redraw waits until
  // control is back in the event loop.
  QTimer::singleShot(0, this, [this] {
    workspace_.RedrawMap();
    workspace_.MiniMapUpdate();
  });
  return answer;
}

void FileCommands::StartBackups() { backupTimer_.start(BackupPeriod); }

void FileCommands::FileAutoSave() {
  // The short period repeats until a round of backups gets through, and StartBackups then restores
  // the ten seconds.
  if (busy_ || QGuiApplication::mouseButtons() != Qt::NoButton) {
    return backupTimer_.start(BackupRetry);
  }
  const QScopedValueRollback busy(busy_, true);
  for (const MapHandle hMap : maps_.Handles()) Backup(hMap);
  StartBackups();
}

void FileCommands::Backup(MapHandle hMap) {
  OpenMapEntry& map = maps_[hMap];
  if (!map.BackupDue) return;
  const SaveTarget backup = BackupTarget(hMap, map.BackupOf());
  // A question is asked only of a backup that is written: the first try answers No to those not
  // asked yet, and when its backup would hold what a file holds, none is asked at all.
  for (const bool asking : {false, true}) {
    // On a new question, the first round answers No and sets unasked, so its draft is dropped. If
    // its digest matches neither the backup nor the file, the second round shows the question and
    // writes the backup.
    bool failed = false;
    bool unasked = false;
    // A backup interrupts other work, so it never repeats itself and a stray Enter changes nothing.
    const MessagePresenter quiet([&](Message message) {
      // A message with only an OK button counts as a failure. It is shown only while BackupFailing
      // is false, so a backup that keeps failing does not report it every ten seconds.
      if (message.Buttons == MessageButtons::Ok) {
        failed = true;
        return map.BackupFailing ? Answer::Ok : quiet.PassOn(message);
      }
      if (map.BackupQuestions.contains(message.Text)) return Answer::No;
      unasked = !asking;
      if (unasked) return Answer::No;
      map.BackupQuestions.insert(message.Text);
      message.Default = Answer::No;
      return NoteRepair(hMap, quiet.PassOn(message));
    });
    const std::optional<MapDigest> holds =
        WriteBackup(hMap, backup, map.LastFile, [&](const MapDigest& digest) {
          // FileHolds stands before unasked because the call refreshes map.FileHolds, which is
          // read again after WriteBackup. The cheap comparison with BackupHolds comes first and
          // can spare that work.
          return digest == map.BackupHolds || digest == FileHolds(map, backup.Format) || unasked;
        });
    map.BackupFailing = !holds && (failed || map.BackupFailing);
    // BackupDue stays set, so the next round tries again.
    if (!holds) return;
    if (unasked && *holds != map.BackupHolds && *holds != map.FileHolds) continue;
    // After the save: a repair that a question made during it is in the backup too.
    map.BackupDue = false;
    // When the file already holds this state, the draft was dropped and the backup on disk keeps
    // its older content, so BackupHolds must not change.
    if (*holds != map.FileHolds) map.BackupHolds = *holds;
    return;
  }
}

}  // namespace quorvane
