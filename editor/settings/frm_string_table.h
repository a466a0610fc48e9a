// The string table editor: the strings in use, where each is used, and how the game shows it.
#pragma once

#include <QListWidget>
#include <array>
#include <optional>
#include <vector>

#include "common/dialog.h"
#include "common/host.h"
#include "common/map_strings.h"
#include "common/map_text_box.h"
#include "common/picture_box.h"
#include "common/text_colors.h"

namespace quorvane {

class SettingsWindows;
class TriggerWindows;

// Made anew for each use. An edit reaches the map when the user turns to anything else.
class frmStringTable : public Dialog {
 public:
  frmStringTable(Host& host, SettingsWindows& settings, TriggerWindows& triggers);

  void Load(MapHandle hMap);

 protected:
  void CloseBoxPressed() override { CommitString(); }

 private:
  QWidget* MakeFilter();
  void FilterAllClicked();
  void FilterClicked();

  void FillStringList();
  QListWidgetItem* EntryOf(StringId id) const;
  void StringClicked();
  void ShowString(StringId id);
  void CommitString();

  std::optional<StringUse> SelectedUse() const;
  void UsageClicked();
  void UsageDoubleClicked();
  void OpenOwner(StringUse use);
  void Refresh();
  void Preview();

  Host& host_;
  SettingsWindows& settings_;
  TriggerWindows& triggers_;
  MapHandle hMap_ = NoMap;
  StringId currentString_ = 0;
  std::vector<StringUse> uses_;  // One for each row of lstUsage_.

  std::array<QCheckBox*, StringUsageKindCount> chkFilter_{};
  QCheckBox* chkFilterAll_ = CheckBox("chkFilterAll", "All");
  QListWidget* lstStrings_ = Named<QListWidget>("lstStrings");
  QListWidget* lstUsage_ = Named<QListWidget>("lstUsage");
  MapTextBox* txtString_ = new MapTextBox("txtString", MapTextBox::MultiLine);
  SCTextColors* txcColors_ =
      new SCTextColors("txcColors", SCTextColors::TriggerSet, SCTextColors::OneColumn);
  PictureBox* picPreview_ = new PictureBox("picPreview", Qt::black);
};

}  // namespace quorvane
