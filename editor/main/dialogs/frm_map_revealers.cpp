#include "main/dialogs/frm_map_revealers.h"

#include <algorithm>

#include "main/dialogs/arrays.h"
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
    chkPlayer_[player] =
        CheckBox(Indexed("chkPlayer", player), QString("Player %1").arg(player + 1));
    players->addWidget(chkPlayer_[player], player % PlayersPerColumn, player / PlayersPerColumn);
    OnClick(chkPlayer_[player], [this] { SumUpPlayers(); });
  }
  auto* cmdOK = Button("cmdOK", "&OK");
  auto* cmdCancel = Button("cmdCancel", "&Cancel");
  SetFixedContent(Column({Label("Place for:"), chkAll_, players, Row({Stretch, cmdOK, cmdCancel})}),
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
  const bool alike = std::ranges::count(chkPlayer_, first, &QCheckBox::checkState) == PlayableCount;
  chkAll_->setCheckState(alike ? first : Qt::PartiallyChecked);
}

void frmMapRevealers::PlaceRevealers() {
  std::int32_t width = 0;
  std::int32_t height = 0;
  GetDimensions(hMap_, &width, &height);
  for (const int x : RevealerPositions(width)) {
    for (const int y : RevealerPositions(height)) {
      for (int player = 0; player < PlayableCount; ++player) {
        if (chkPlayer_[player]->isChecked() && !UnitAdd(hMap_, MapRevealer, player, x, y)) return;
      }
    }
  }
}

}  // namespace quorvane
