/*
 * Asks for a new map size and a position for the old terrain, then has the engine resize the map.
 * Load fills the boxes from the map's present size and opens the dialog; OK runs Apply. A declined
 * warning or a failed resize leaves the dialog open with its values, while success hides it and
 * shows the map anew.
 */
#include "main/dialogs/frm_resize.h"

#include <algorithm>
#include <array>

#include "common/messages.h"
#include "main/map_size.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

bool IsStandardSide(int tiles) {
  constexpr std::array standardSides{64, 96, 128, 192, 256};
  return std::ranges::count(standardSides, tiles) > 0;
}

bool ConfirmSize(int width, int height) {
  // Both sides must be standard: 128 x 96 passes without a question, 128 x 100 brings up the
  // warning.
  if (IsStandardSide(width) && IsStandardSide(height)) return true;
  return Ask("Map sizes other than 64, 96, 128, 192, 256 will crash StarCraft if this map is the "
             "first one loaded.  They also cannot be opened in StarEdit or any of its variants.  "
             "Are you sure you want to continue?",
             "Resize Warning", MessageButtons::YesNo) == Answer::Yes;
}

}  // namespace

frmResize::frmResize(Workspace& workspace)
    : Dialog("frmResize", "Resize Map", workspace.Window()), workspace_(workspace) {
  auto* cmdCancel = Button("cmdCancel", "&Cancel");
  auto* cmdOK = Button("cmdOK", "&OK");
  numWidth_->setEnabled(false);
  numHeight_->setEnabled(false);
  SetFixedContent(Column({Form({{"Current Width:", numWidth_},
                                {"Current Height:", numHeight_},
                                {"New Width", numNewWidth_},
                                {"New Height:", numNewHeight_},
                                {"Place at X:", numDestX_},
                                {"Place at Y:", numDestY_}}),
                          Row({Stretch, cmdCancel, cmdOK})}),
                  {240, 0});
  SetDefaultButton(cmdOK);
  SetCancelButton(cmdCancel);

  OnClick(cmdCancel, [this] { hide(); });
  OnClick(cmdOK, [this] { Apply(); });
}

void frmResize::Load(MapHandle hMap) {
  hMap_ = hMap;
  const QSize tiles = SizeOfMap(hMap);
  const auto showSide = [hMap](NumberBox* box, int side) {
    // The dialog can be loaded again for another map, so the minimum is set each time. It is set
    // before the value because without a map the side is 0, which lies below the usual minimum of
    // 1.
    box->SetMin(hMap == NoMap ? 0 : 1);
    box->SetValue(side);
  };
  showSide(numWidth_, tiles.width());
  showSide(numHeight_, tiles.height());
  showSide(numNewWidth_, tiles.width());
  showSide(numNewHeight_, tiles.height());
  numDestX_->SetValue(0);
  numDestY_->SetValue(0);
  numNewWidth_->setFocus();
  ShowModal();
}

void frmResize::Apply() {
  if (hMap_ == NoMap) return hide();
  const int width = numNewWidth_->Whole();
  const int height = numNewHeight_->Whole();
  if (!ConfirmSize(width, height)) return;
  // The boxes accept sides up to LargestWord, so the limit of MaxMapSide is left to the engine,
  // whose refusal is reported here.
  if (!TerrainResize(hMap_, width, height, numDestX_->Whole(), numDestY_->Whole())) {
    return ShowError("Could not resize the map to " + std::to_string(width) + " x " +
                     std::to_string(height) + ".\r\nEach side must be from 1 to " +
                     std::to_string(MaxMapSide) + " tiles.");
  }
  hide();
  workspace_.ShowMap(hMap_);
}

}  // namespace quorvane
