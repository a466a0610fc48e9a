/*
 * Lets the user manage a map's member files, the strings that name sounds, and the game's own
 * sounds, shown in two lists and a tree. A choice in one list clears the other, and a click in the
 * tree clears both, but the tree keeps its selection when a list row is chosen. Commands therefore
 * ask the file list first, then the string list, and the tree last. Game sounds are fetched into a
 * cache folder, from which they are played and extracted. Load must set the map and the cache
 * before the commands can work.
 */
#include "settings/frm_file_import.h"

#include <utility>

#include "common/code_page.h"
#include "common/map_strings.h"
#include "common/messages.h"
#include "common/paths.h"
#include "common/sound_program.h"
#include "platform/text.h"
#include "quorvane/engine.h"
#include "settings/game_sounds.h"
#include "settings/member_files.h"

namespace quorvane {
namespace {

constexpr QSize InitialSize(820, 460);

bool IsWavName(const std::string& text) { return text.ends_with("wav"); }

// Gives the ids in rising order. The search starts at 1 because id 0 stands for no string. The
// list rows keep only text, so this is how a row is traced back to the strings behind it.
std::vector<StringId> StringsEqualTo(MapHandle hMap, const std::string& text) {
  std::vector<StringId> ids;
  for (StringId id = 1; id <= LastEditorString; ++id) {
    if (GetMapString(hMap, id) == text) ids.push_back(id);
  }
  return ids;
}

// The result continues a sentence that CannotPlay begins with the sound's name, so it starts with
// a verb.
std::string Why(SoundFault fault) {
  switch (fault) {
    case SoundFault::NoDevice:
      return "cannot be played: no sound device could be opened.";
    case SoundFault::DeviceLost:
      return "stopped: the sound device was lost while it played.";
    case SoundFault::NoProgram:
      break;
  }
  return "cannot be played: " + std::string(SoundProgramName) +
         ", the program in Quorvane's folder that plays sounds, is missing or would not run.";
}

}  // namespace

frmFileImport::frmFileImport(Host& host, std::unique_ptr<SoundOutput> output)
    : Dialog("frmFileImport", "File Manager", host.Window()),
      host_(host),
      player_(std::move(output)) {
  auto* cmdAdd = Button("cmdAdd", "&Add...");
  auto* cmdOK = Button("cmdOK", "&OK");
  auto* lists =
      Column({Label("Physical Files:"), lstFiles_, Label("Wav Names in String Table:"), lstWavs_});
  // The empty label brings the first button level with the lists.
  auto* commands =
      Column({Label(" "), cmdAdd, chkAddName_, cmdRename_, cmdExtract_, cmdDelete_, cmdPlay_,
              cmdStop_, cmdAddMPQ_, Button("cmdHelp", "&Help"), cmdOK, Stretch});
  SetResizableContent(Row({Grow(lists), commands, Grow(Column({Label("MPQ Wavs:"), tvwMPQ_}))}), {},
                      InitialSize);
  SetDefaultButton(cmdOK);
  SetCancelButton(cmdOK);
  cmdAddMPQ_->setEnabled(false);
  // The message box runs the event loop, where the device may fail again, or the user play again.
  player_.Failed = [this](SoundFault fault) {
    // The flag is set before the box opens, so a second failure that arrives while the box is up
    // finds it true and is dropped. Play clears it again.
    if (!std::exchange(failureTold_, true)) CannotPlay(playedByClick_, fault);
  };

  connect(lstFiles_, &QListWidget::itemSelectionChanged, this, &frmFileImport::FileClicked);
  connect(lstWavs_, &QListWidget::itemSelectionChanged, this, &frmFileImport::WavNameClicked);
  connect(tvwMPQ_, &TreeView::NodeClick, this, &frmFileImport::NodeClicked);
  OnClick(cmdAdd, [this] { Add(); });
  OnClick(cmdRename_, [this] { Rename(); });
  OnClick(cmdExtract_, [this] { Extract(); });
  OnClick(cmdDelete_, [this] { Delete(); });
  OnClick(cmdPlay_, [this] { Play(); });
  OnClick(cmdStop_, [this] { player_.Stop(); });
  OnClick(cmdAddMPQ_, [this] { AddFromMpq(); });
  OnClick(cmdOK, [this] {
    player_.Stop();
    hide();
  });
}

// Opens the window on a map. If the list of game sounds cannot be loaded, the window is not shown.
void frmFileImport::Load(MapHandle hMap) {
  hMap_ = hMap;
  clickTold_ = false;
  FillFiles();
  if (!LoadTreeFromList(host_, *tvwMPQ_, "sounds.lst")) return;
  tvwMPQ_->SelectFirst();
  // Asked for again at each opening, instead of relying on the folder found when the window was
  // made.
  cache_ = SoundCacheFolder();
  cache_.Create();  // A failure shows when a sound is fetched.
  FillWavNames();
  // Comes after the filling and the first selection, so that nothing they set off can leave one of
  // these five buttons enabled.
  EnableCommands(false, false, false);
  lstFiles_->setFocus();
  ShowModal();
}

// Unlike OK, the close box leaves the window as new.
void frmFileImport::CloseBoxPressed() {
  player_.Stop();
  chkAddName_->setChecked(false);
  cmdAddMPQ_->setEnabled(false);
}

// Clearing the list loses the selection, so a caller that wants to keep a row selected passes its
// name. If the folder cannot be read, the error is reported and the list stays empty.
void frmFileImport::FillFiles(const std::optional<std::string>& selected) {
  lstFiles_->clear();
  const auto members = Members().Members();
  if (!members) return ReportFileError("read", Members().Location());
  for (const std::string& member : *members) lstFiles_->Add(member);
  if (selected) lstFiles_->Select(*selected);
}

void frmFileImport::FillWavNames() {
  lstWavs_->clear();
  // Two strings with the same text give two rows, which DeleteWavName relies on when it takes away
  // one row for one string.
  for (StringId id = 1; id <= LastEditorString; ++id) {
    if (const std::string text = GetMapString(hMap_, id); IsWavName(text)) lstWavs_->Add(text);
  }
}

void frmFileImport::FileClicked() {
  const auto name = lstFiles_->Selected();
  // Clearing the selection also counts as a change, so WavNameClicked can bring control here
  // through SelectNone. Without this return, that call would go on to clear the row just chosen in
  // the other list.
  if (!name) return;
  lstWavs_->SelectNone();
  // Case does not matter for Play: "A.WAV" enables it as "a.wav" does.
  EnableCommands(true, true, LowerCase(*name).ends_with(".wav"));
}

void frmFileImport::WavNameClicked() {
  if (!lstWavs_->Selected()) return;
  lstFiles_->SelectNone();
  EnableCommands(true, true, true);
}

// Both lists are cleared before Play, or ChosenSound would find a list row and never get to the
// tree. Rename and Delete are off, since a game sound is no member of the map.
void frmFileImport::NodeClicked() {
  lstFiles_->SelectNone();
  lstWavs_->SelectNone();
  EnableCommands(true, false, true);
  cmdAddMPQ_->setEnabled(true);
  Play(true);
}

void frmFileImport::EnableCommands(bool extract, bool change, bool play) {
  cmdExtract_->setEnabled(extract);
  cmdRename_->setEnabled(change);
  cmdDelete_->setEnabled(change);
  cmdPlay_->setEnabled(play);
  cmdStop_->setEnabled(play);
}

void frmFileImport::Add() {
  if (!Members().HasLocation()) {
    return ShowError(
        "Files cannot be added to this map: it was opened while Quorvane had no data folder "
        "to keep them in.\r\nTo set the data folder, choose Tools > Options and fill in Data "
        "under Folder Paths. Then open the map again.");
  }
  const Path source = host_.CDLOpen(
      {.Title = "Add File",
       .Filter = "All Files (*.*)|*.*|Sound Files (*.wav)|*.wav|Scenario files (*.chk)|*.chk"});
  if (source.empty()) return;
  // Member names are kept in the map's text encoding, so the file name is converted before it is
  // proposed.
  std::string proposed = EncodeMapText(GetFileName(source));
  if (IsWavName(proposed)) {
    // A chosen "beep.wav" is proposed as "staredit\wav\beep.wav". The user can still change the
    // name.
    proposed.insert(0, "staredit\\wav\\");
    chkAddName_->setChecked(true);
  }
  const std::string name =
      InputBox(this, "What would you like the name of this file to be in the archive?", "Add File",
               proposed);
  if (name.empty()) return;

  // A member that is replaced keeps its spelling, and the string that names it.
  const std::optional<std::string> replaced = Members().Find(name);
  const bool added = AddMemberFile(Members(), source, name);
  // The selected name is read before FillFiles clears the list, so the selection survives the
  // refill.
  FillFiles(lstFiles_->Selected());
  // Say "Beep.wav" is in the map and the user types "beep.wav". If the replaced member is found as
  // "Beep.wav" and that is already listed as a string, no second string is made. If it is not
  // listed, the string gets the old spelling, which is the one the member keeps.
  if (added && chkAddName_->isChecked() && !(replaced && lstWavs_->Contains(*replaced))) {
    AddWavName(replaced.value_or(name));
  }
}

void frmFileImport::AddFromMpq() {
  if (const auto sound = SoundOf(tvwMPQ_->Selected())) AddWavName(sound->Member);
}

void frmFileImport::AddWavName(const std::string& name) {
  // An id of 0 means that the map took no new string. The row is added only after this test, so
  // the list does not show a name the map lacks.
  if (AddMapString(hMap_, name) == 0) return ReportNoFreeString("The sound's name");
  lstWavs_->Add(name);
}

void frmFileImport::Rename() {
  const auto name = lstFiles_->Selected();
  if (!name) return;
  const std::string newName =
      InputBox(this, "Please enter the new name for " + ShownText(*name), "Rename File", *name);
  if (newName.empty()) return;
  // The list is refilled in either case, with the new name selected after a success and the old
  // one after a failure.
  FillFiles(RenameMemberFile(Members(), *name, newName) ? newName : *name);
}

void frmFileImport::Delete() {
  // The sound that is playing may be the very file about to be deleted.
  player_.Stop();
  if (const auto file = lstFiles_->Selected()) {
    DeleteFile(*file);
  } else if (const auto wavName = lstWavs_->Selected()) {
    DeleteWavName(*wavName);
  }
}

// The file goes first. If that fails, the strings are left alone and the list is read again.
// Otherwise all strings with exactly this text go too, along with their rows.
void frmFileImport::DeleteFile(const std::string& name) {
  if (!DeleteMemberFile(Members(), name)) return FillFiles(name);
  lstFiles_->RemoveSelected();
  for (const StringId id : StringsEqualTo(hMap_, name)) StringDelete(hMap_, id);
  lstWavs_->RemoveAll(name);
}

// Removes one string and one row, even when several match. With the same text at ids 4 and 9, the
// first call deletes 4, and 9 keeps its row.
void frmFileImport::DeleteWavName(const std::string& name) {
  const std::vector<StringId> ids = StringsEqualTo(hMap_, name);
  if (ids.empty()) return;
  lstWavs_->RemoveSelected();
  StringDelete(hMap_, ids.front());
}

void frmFileImport::Extract() {
  if (const auto name = lstFiles_->Selected()) return SaveCopy(Members().FileOf(*name), *name);

  if (const auto name = lstWavs_->Selected()) {
    const auto file = FileOfWavName(*name);
    return file ? SaveCopy(*file, *name) : ShowWarning("Could not extract file.");
  }

  if (!tvwMPQ_->Selected()) return;
  if (const auto sound = SoundOf(tvwMPQ_->Selected())) {
    // Nothing is fetched here. The file is expected in the cache, where the click on the node has
    // put it by way of Play.
    if (const auto file = FindMemberFile(cache_, sound->Member)) {
      return SaveCopy(*file, sound->Member);
    }
  }
  ShowWarning(
      "Could not extract file.\r\n"
      "If you are trying to access a STARCRAFT or BROODWAR sound,\r\n"
      "make sure you have the proper CD in the drive.");
}

// Proposes only the last part of the name: "staredit\wav\beep.wav" becomes "beep.wav". Without a
// separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is used. An empty
// target ends it without a copy.
void frmFileImport::SaveCopy(const Path& source, const std::string& name) {
  const Path target =
      host_.CDLSave({.Title = "Extract File",
                     .Filter = "All Files (*.*)|*.*",
                     .InitFile = DecodeMapText(name.substr(name.find_last_of("\\/") + 1))});
  if (!target.empty()) CopyFile(source, target);
}

void frmFileImport::Play(bool clicked) {
  const auto sound = ChosenSound();
  if (!sound) return;
  // These three are set before the player starts, because its Failed callback reads them to decide
  // whether to speak and which sound to name.
  playedByClick_ = clicked;
  playing_ = sound->Name;
  failureTold_ = false;
  std::string fault;
  SoundFault heard{};
  switch (player_.Play(sound->File, &fault, &heard)) {
    case SoundPlayer::Outcome::Playing:
      return;
    case SoundPlayer::Outcome::NotPlayable:
      return CannotPlay(clicked, "cannot be played: " + fault + ".");
    case SoundPlayer::Outcome::NotHeard:
      return CannotPlay(clicked, heard);
  }
}

void frmFileImport::CannotPlay(bool clicked, SoundFault fault) { CannotPlay(clicked, Why(fault)); }

void frmFileImport::CannotPlay(bool clicked, const std::string& why) {
  // The first failed click sets the flag and shows the warning, and later ones are silent. For the
  // Play button `clicked` is false, so the flag is neither read nor set and the warning is shown.
  if (clicked && std::exchange(clickTold_, true)) return;
  ShowWarning("The sound " + ShownText(playing_).toStdString() + " " + why);
}

std::optional<frmFileImport::Sound> frmFileImport::ChosenSound() {
  if (const auto name = lstFiles_->Selected()) return Sound{Members().FileOf(*name), *name};
  if (const auto name = lstWavs_->Selected()) {
    const auto file = FileOfWavName(*name);
    return file ? std::optional(Sound{*file, *name}) : std::nullopt;
  }
  const auto sound = SoundOf(tvwMPQ_->Selected());
  // Unlike Extract, this fetches a tree sound into the cache. A node without a sound gives an
  // empty result, and Play then does nothing.
  const auto file = sound ? FetchSound(cache_, *sound) : std::nullopt;
  return file ? std::optional(Sound{*file, sound->Member}) : std::nullopt;
}

// The cache comes first: if it and the map both have a file of this name, the cached one is used.
// The result is empty when neither has it.
std::optional<Path> frmFileImport::FileOfWavName(const std::string& name) {
  const auto cached = FindMemberFile(cache_, name);
  return cached ? cached : FindMemberFile(Members(), name);
}

}  // namespace quorvane
