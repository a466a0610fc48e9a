/*
 * Lets the user choose a format for the map and then a path, and has the workspace write the file.
 * Load keeps the map and its path and selects a format; Save reads the choice back as the ID of
 * the checked button. The format comes first because it decides the extension offered in the file
 * dialog.
 */
#include "main/dialogs/frm_save.h"

#include <QRadioButton>

#include "common/paths.h"
#include "common/settings_store.h"
#include "quorvane/engine.h"

namespace quorvane {

frmSave::frmSave(Workspace& workspace)
    : Dialog("frmSave", "Save Map", workspace.Window()), workspace_(workspace) {
  auto* cmdHelp = Button("cmdHelp", "Help");
  auto* cmdCancel = Button("cmdCancel", "Cancel");
  auto* cmdSave = Button("cmdSave", "Save");
  SetFixedContent(Column({FormatFrame(), Row({cmdHelp, Stretch, cmdCancel, cmdSave})}), {300, 0});
  SetDefaultButton(cmdSave);
  SetCancelButton(cmdHelp);

  OnClick(cmdCancel, [this] { hide(); });
  OnClick(cmdSave, [this] { Save(); });
}

QGroupBox* frmSave::FormatFrame() {
  const auto option = [this](int index, const QString& caption, MapFormat format) {
    auto* button = Named<QRadioButton>(Indexed("optFormat", index), caption);
    optFormat_.addButton(button, format);
    return button;
  };
  return Frame("fraFormat", "Format",
               Column({option(0, "Starcraft Only (v1.00 - 1.03)", FormatStarCraft),
                       option(1, "Hybrid (v1.04)", FormatHybrid),
                       option(2, "Broodwar Only", FormatBroodWar)}));
}

void frmSave::Load(MapHandle hMap, const Path& fileName) {
  hMap_ = hMap;
  fileName_ = fileName;
  std::int32_t version = 0;
  GetMapVersion(hMap, &version);
  const bool needsBroodWar = version == FormatBroodWar;
  // Both are set on each call, since an earlier map may have left them disabled. A Brood War map
  // is offered only its own format; any other starts at Hybrid, even if it was StarCraft only.
  optFormat_.button(FormatStarCraft)->setEnabled(!needsBroodWar);
  optFormat_.button(FormatHybrid)->setEnabled(!needsBroodWar);
  optFormat_.button(needsBroodWar ? FormatBroodWar : FormatHybrid)->setChecked(true);
  optFormat_.checkedButton()->setFocus();
  ShowModal();
}

void frmSave::Save() {
  const int format = optFormat_.checkedId();
  const QString extension = format == FormatBroodWar ? "scx" : "scm";
  // The suggested name keeps the stem but takes the new extension: lost.scm becomes lost.scx for
  // Brood War.
  const Path path =
      workspace_.CDLSave({.Title = "Save Map",
                          .Filter = QString("Starcraft Map (*.%1)|*.%1").arg(extension),
                          .DefaultExt = extension,
                          .InitDir = LoadSettings().PathSave.Folder,
                          .InitFile = ToText(fileName_.stem()) + '.' + extension});
  // Without a path nothing is saved, and the dialog stays open.
  if (path.empty()) return;
  RememberFolder(&Settings::PathSave, path);
  workspace_.FileSaveMapAs(hMap_, path, format | FormatEditorSections);
  hide();
}

}  // namespace quorvane
