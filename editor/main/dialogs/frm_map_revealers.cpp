/*
 * Adds map revealers for the checked players at a grid of positions over the map. Load only keeps
 * the map handle and opens the dialog, so the checks from an earlier use are still there. OK
 * places the units first and then has the map and the minimap redrawn, so that both can show them.
 */
#include "main/dialogs/frm_map_revealers.h"

#include <algorithm>

#include "main/dialogs/arrays.h"
#include "main/map_size.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr int MapRevealer = 101;
constexpr int PlayersPerColumn = 4;

}  // namespace

frmMapRevealers::frmMapRevealers(Workspace& workspace)
    : Dialog("frmMapRevealers", "Map Revealers", workspace.Window()) {
  auto* players = new QGridLayout;
  for (int player = 0; player < PlayableCount; ++player) {
    chkPlayer_[player] = CheckBox(Indexed("chkPlayer", player), PlayerCaption(player));
    // Fills each column from top to bottom: player 5 goes to row 5 % 4 = 1 of column 5 / 4 = 1.
    players->addWidget(chkPlayer_[player], player % PlayersPerColumn, player / PlayersPerColumn);
    OnClick(chkPlayer_[player], [this] { SumUpPlayers(); });
  }
  auto* cmdCancel = Button("cmdCancel", "&Cancel");
  auto* cmdOK = Button("cmdOK", "&OK");
  SetFixedContent(Column({Label("Place for:"), chkAll_, players, Row({Stretch, cmdCancel, cmdOK})}),
                  {240, 0});
  SetDefaultButton(cmdOK);
  SetCancelButton(cmdCancel);

  OnClick(chkAll_, [this] { CheckPlayers(chkAll_->isChecked()); });
  OnClick(cmdCancel, [this] { hide(); });
  OnClick(cmdOK, [this, &workspace] {
    PlaceRevealers();
    workspace.RedrawMap();
    workspace.MiniMapUpdate();
    hide();
  });
}

void frmMapRevealers::Load(MapHandle hMap) {
  hMap_ = hMap;
  chkAll_->setFocus();
  ShowModal();
}

void frmMapRevealers::CloseBoxPressed() {
  CheckPlayers(false);
  SumUpPlayers();
}

void frmMapRevealers::CheckPlayers(bool checked) {
  for (QCheckBox* box : chkPlayer_) box->setChecked(checked);
}

void frmMapRevealers::SumUpPlayers() {
  const Qt::CheckState first = chkPlayer_[0]->checkState();
  // Counts the boxes that share the first box's state. If only player 0 is checked, the count is 1
  // and the summary box becomes partially checked.
  const bool alike = std::ranges::count(chkPlayer_, first, &QCheckBox::checkState) == PlayableCount;
  chkAll_->setCheckState(alike ? first : Qt::PartiallyChecked);
}

void frmMapRevealers::PlaceRevealers() {
  const QSize tiles = SizeOfMap(hMap_);
  for (const int x : RevealerPositions(tiles.width())) {
    for (const int y : RevealerPositions(tiles.height())) {
      for (int player = 0; player < PlayableCount; ++player) {
        // The first unit that cannot be added ends the whole run; those already placed stay on the
        // map.
        if (chkPlayer_[player]->isChecked() && !UnitAdd(hMap_, MapRevealer, player, x, y)) return;
      }
    }
  }
}

}  // namespace quorvane
