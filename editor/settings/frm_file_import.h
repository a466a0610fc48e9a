// The file manager: a map's other members, the strings that name sounds, and the game's sounds.
#pragma once

#include <optional>
#include <string>

#include "common/dialog.h"
#include "common/host.h"
#include "common/member_folder.h"
#include "common/sound_player.h"
#include "common/tree_view.h"
#include "settings/name_list.h"

namespace quorvane {

// It works on the member folder and never opens the archive. Every change takes effect at once.
class frmFileImport : public Dialog {
 public:
  explicit frmFileImport(Host& host, std::unique_ptr<SoundOutput> output = SystemSoundOutput());

  void Load(MapHandle hMap);

 protected:
  void CloseBoxPressed() override;

 private:
  MemberFolder& Members() { return host_.Members(hMap_); }
  void FillFiles(const std::optional<std::string>& selected = {});
  void FillWavNames();

  void FileClicked();
  void WavNameClicked();
  void NodeClicked();
  void EnableCommands(bool extract, bool change, bool play);

  void Add();
  void AddFromMpq();
  void AddWavName(const std::string& name);
  void Rename();
  void Delete();
  void DeleteFile(const std::string& name);
  void DeleteWavName(const std::string& name);
  void Extract();
  void SaveCopy(const Path& source, const std::string& name);
  // A click on a game sound plays it too, but that says only once per opening that it cannot.
  void Play(bool clicked = false);
  // Names the sound that was played last; `why` follows its name.
  void CannotPlay(bool clicked, SoundFault fault);
  void CannotPlay(bool clicked, const std::string& why);
  struct Sound {
    Path File;
    std::string Name;
  };
  std::optional<Sound> ChosenSound();
  std::optional<Path> FileOfWavName(const std::string& name);

  Host& host_;
  MapHandle hMap_ = NoMap;
  MemberFolder cache_ = SoundCacheFolder();
  SoundPlayer player_;
  bool clickTold_ = false;  // Since the window was loaded.
  bool playedByClick_ = false;
  std::string playing_;       // The name of the sound played last.
  bool failureTold_ = false;  // Since the last play.

  NameList* lstFiles_ = new NameList("lstFiles");
  NameList* lstWavs_ = new NameList("lstWavs");
  TreeView* tvwMPQ_ = new TreeView("tvwMPQ");
  QCheckBox* chkAddName_ = CheckBox("chkAddName", "Add filename to &string table");
  QPushButton* cmdRename_ = Button("cmdRename", "&Rename...");
  QPushButton* cmdExtract_ = Button("cmdExtract", "&Extract...");
  QPushButton* cmdDelete_ = Button("cmdDelete", "&Delete");
  QPushButton* cmdPlay_ = Button("cmdPlay", "&Play WAV");
  QPushButton* cmdStop_ = Button("cmdStop", "&Stop WAV");
  QPushButton* cmdAddMPQ_ = Button("cmdAddMPQ", "Add From &MPQ");
};

}  // namespace quorvane
