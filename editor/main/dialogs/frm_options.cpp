/*
 * Edits a copy of the stored settings through controls bound to its fields. The frame methods
 * build the controls, and NumberFor, CheckFor and TextFor record each one beside a pointer to its
 * field. Load and Store then only walk these three lists, so another setting of these kinds needs
 * just one more call in a frame method. Both read the settings afresh; Store writes the controls'
 * contents over them and saves the result.
 */
#include "main/dialogs/frm_options.h"

#include "common/paths.h"

namespace quorvane {

frmOptions::frmOptions(Workspace& workspace) : Dialog("frmOptions", "Options", workspace.Window()) {
  auto* cmdHelp = Button("Command2", "Help");
  auto* cmdCancel = Button("Command1", "Cancel");
  auto* cmdOk = Button("cmdOk", "OK");
  // Braced lists are evaluated from left to right, so the controls are recorded in this order and
  // numMaxUnit comes first in numbers_, where Load takes the box to focus.
  SetFixedContent(Column({Row({LimitsFrame(), GridFrame()}), FoldersFrame(),
                          Row({cmdHelp, Stretch, cmdCancel, cmdOk})}),
                  {560, 0});
  SetDefaultButton(cmdOk);
  SetCancelButton(cmdCancel);

  OnClick(cmdCancel, [this] { hide(); });
  OnClick(cmdOk, [this] {
    Store();
    hide();
  });
}

QGroupBox* frmOptions::LimitsFrame() {
  return Frame("fraLimits", "Allocation Limits",
               Form({{"Max Unit:", NumberFor(settings_.MaxUnits, "numMaxUnit", 0)},
                     {"Max Sprites:", NumberFor(settings_.MaxSprites, "numMaxThg2", 0)},
                     {"Max Triggers:", NumberFor(settings_.MaxTriggers, "numMaxTrig", 0)},
                     {"Max Briefings:", NumberFor(settings_.MaxBriefings, "numMaxMbrf", 0)}}));
}

QGroupBox* frmOptions::GridFrame() {
  return Frame("fraGrid", "Grid Settings",
               Column({CheckFor(settings_.GridLast, "chkGridLast", "Use Last"),
                       Row({CheckFor(settings_.GridOn, "chkGridOn", "Grid On"),
                            CheckFor(settings_.GridSnap, "chkGridSnap", "Snap On")}),
                       Stretch,
                       Form({{"X-Spacing:", NumberFor(settings_.GridX, "numGridX", 1)},
                             {"Y-Spacing:", NumberFor(settings_.GridY, "numGridY", 1)}})}));
}

QGroupBox* frmOptions::FoldersFrame() {
  // Builds both control names from one: "PathOpen" gives txtPathOpen and chkPathOpen. The setting
  // is taken by reference because the addresses of its fields are kept; a copy would leave
  // dangling pointers.
  const auto dialogFolder = [this](DialogFolder& setting, const QString& name) {
    return Row({TextFor(setting.Folder, "txt" + name),
                CheckFor(setting.UseLast, "chk" + name, "Use Last")});
  };
  return Frame("fraPaths", "Folder Paths",
               Form({{"Open Map:", dialogFolder(settings_.PathOpen, "PathOpen")},
                     {"Save Map:", dialogFolder(settings_.PathSave, "PathSave")},
                     {"Brushes:", dialogFolder(settings_.PathBrushes, "PathBrush")},
                     {"Data:", Row({TextFor(settings_.PathData, "txtPathData"),
                                    Button("cmdResetPath", "Reset")})}}));
}

NumberBox* frmOptions::NumberFor(int& setting, const QString& name, int min) {
  // The stored pointer stays valid because settings_ is a member that Load and Store assign to in
  // place.
  return numbers_.emplace_back(new NumberBox(name, min, LargestWord), &setting).first;
}

QCheckBox* frmOptions::CheckFor(bool& setting, const QString& name, const QString& caption) {
  return flags_.emplace_back(CheckBox(name, caption), &setting).first;
}

QLineEdit* frmOptions::TextFor(Path& setting, const QString& name) {
  return folders_.emplace_back(Named<QLineEdit>(name), &setting).first;
}

void frmOptions::Load() {
  settings_ = LoadSettings();
  for (const auto& [box, number] : numbers_) box->SetValue(*number);
  for (const auto& [box, flag] : flags_) box->setChecked(*flag);
  for (const auto& [box, folder] : folders_) box->setText(ToText(*folder));
  numbers_.front().first->setFocus();
  ShowModeless();
}

void frmOptions::Store() {
  // A blank number box keeps what is stored, which may have changed while the window was open. So
  // does an untouched number, which may be larger than its box can show. A folder is stored as
  // typed, so that an emptied box clears it.
  settings_ = LoadSettings();
  for (const auto& [box, number] : numbers_) {
    if (box->Edited() && box->ShowValue()) *number = box->Whole();
  }
  // Checks and folders are not tested for edits, so they replace whatever was saved while the
  // window was open.
  for (const auto& [box, flag] : flags_) *flag = box->isChecked();
  for (const auto& [box, folder] : folders_) *folder = ToPath(box->text());
  SaveSettings(settings_);
}

}  // namespace quorvane
