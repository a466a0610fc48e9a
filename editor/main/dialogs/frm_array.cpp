/*
 * Turns the numbers on its two tabs into a rectangular or polar array and places the object chosen
 * in the workspace's tree at the array's points. OK runs PlaceArray, which builds the array from
 * the open tab, and PlaceAll, which checks it against the map's borders before placing anything.
 * The window stays open afterwards, so further arrays can follow. The center is typed in pixels or
 * in grid units, but Centre always answers in pixels.
 */
#include "main/dialogs/frm_array.h"

#include "common/messages.h"
#include "main/dialogs/arrays.h"
#include "main/map_size.h"

namespace quorvane {
namespace {

// Has to match the order in which ModeTabs adds the pages.
constexpr int PolarTab = 1;

QWidget* Page(QWidget* frame) {
  auto* page = new QWidget;
  page->setLayout(Column({frame}));
  return page;
}

}  // namespace

frmArray::frmArray(Workspace& workspace)
    : Dialog("frmArray", "Array Placement", nullptr), workspace_(workspace) {
  // Having no owner, it would keep the program running after the main window has closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* cmdHelp = Button("cmdHelp", "&Help");
  auto* cmdCancel = Button("cmdCancel", "&Cancel");
  auto* cmdOk = Button("cmdOk", "&OK");
  SetFixedContent(Column({ModeTabs(), OriginFrame(), Row({cmdHelp, Stretch, cmdCancel, cmdOk})}),
                  {360, 0});
  SetDefaultButton(cmdOk);
  SetCancelButton(cmdCancel);

  OnClick(chkGrid_, [this] { ConvertOrigin(); });
  OnClick(cmdCancel, [this] { hide(); });
  OnClick(cmdOk, [this] {
    PlaceArray();
    workspace_.RedrawMap();
    workspace_.MiniMapUpdate();
  });
}

QWidget* frmArray::ModeTabs() {
  QLayout* grid = Row({Form({{"Columns:", numColumns_}, {"Rows:", numRows_}}),
                       Form({{"Spacing X:", numSpacingX_}, {"Spacing Y:", numSpacingY_}})});
  QLayout* ellipse = Row({Form({{"Count:", numCount_}, {"Phase:", numPhase_}}),
                          Form({{"Radius X:", numRadiusX_}, {"Radius Y:", numRadiusY_}})});
  tabMode_->addTab(Page(Frame("fraRect", "Rectangular Array", Column({grid, chkRectFilled_}))),
                   "Rectangular");
  tabMode_->addTab(Page(Frame("fraPolar", "Polar Array", ellipse)), "Polar");
  return tabMode_;
}

QGroupBox* frmArray::OriginFrame() {
  return Frame("fraOrigin", "Center",
               Row({Grow(Form({{"X:", numOriginX_}, {"Y:", numOriginY_}})),
                    Column({chkGrid_, Button("cmdOriginPick", "Pick...")})}));
}

void frmArray::Load(MapHandle hMap) {
  hMap_ = hMap;
  SetOriginLimits();
  tabMode_->setFocus();
  ShowModeless();
}

void frmArray::MapClosed(MapHandle hMap) {
  if (hMap != hMap_) return;
  hide();
  hMap_ = NoMap;
}

// Asked for each time, since the map can be resized while this window is open.
QSize frmArray::MapPixels() const { return SizeOfMap(hMap_) * TileSize; }

void frmArray::SetOriginLimits() {
  const GridOptions& grid = workspace_.Grid();
  const QSizeF map = MapPixels();
  // The limit is in the unit being shown: a map 4096 pixels wide with a grid spacing of 32 allows
  // 4096 or 128.
  numOriginX_->SetMax(map.width() / (chkGrid_->isChecked() ? grid.GridX : 1));
  numOriginY_->SetMax(map.height() / (chkGrid_->isChecked() ? grid.GridY : 1));
}

void frmArray::ConvertOrigin() {
  SetOriginLimits();
  const auto convert = [this](NumberBox* box, int spacing, int offset) {
    const double value = box->Value();
    // The box has already been toggled here, so its state names the unit to convert to. With
    // spacing 32 and offset 16, 336 pixels become (336 - 16) / 32 = 10, and 10 becomes 336 again.
    box->SetValue(chkGrid_->isChecked() ? (value - offset) / spacing : value * spacing + offset);
  };
  const GridOptions& grid = workspace_.Grid();
  convert(numOriginX_, grid.GridX, grid.GridOffsetX);
  convert(numOriginY_, grid.GridY, grid.GridOffsetY);
}

QPointF frmArray::Centre() const {
  // Rounding comes before scaling, so in grid units the center falls on a grid line: 10.4 counts
  // as 10, which is pixel 336 with spacing 32 and offset 16.
  const QPointF origin(Round(numOriginX_->Value()), Round(numOriginY_->Value()));
  if (!chkGrid_->isChecked()) return origin;
  const GridOptions& grid = workspace_.Grid();
  return {origin.x() * grid.GridX + grid.GridOffsetX, origin.y() * grid.GridY + grid.GridOffsetY};
}

template <typename Array>
void frmArray::PlaceAll(const Array& array, const std::optional<ObjectChoice>& choice) {
  // Tested before the choice, so this warning appears even when nothing is chosen, and an array
  // that does not fit places nothing at all.
  if (!array.FitsIn(MapPixels())) {
    return ShowWarning(
        "Your settings will result in one or more units being placed off the borders of the map.  "
        "Please change your settings.",
        "Array Warning.");
  }
  if (!choice) return;
  if (choice->Number == NoObject) {
    return ShowWarning(choice->Kind == ObjectKind::Sprite ? "No sprite selected."
                                                          : "No unit selected.");
  }
  bool placed = false;
  // The first failed placement ends the visit, but objects placed before it stay. If the third
  // point fails, two objects remain and the map still has to be marked as changed.
  array.Visit([&](QPoint point) {
    const bool added = choice->Place(hMap_, point);
    placed |= added;
    return added;
  });
  if (placed) workspace_.MarkChanged(hMap_);
}

void frmArray::PlaceArray() {
  const std::optional<ObjectChoice> choice = workspace_.TreeChoice();
  if (tabMode_->currentIndex() == PolarTab) {
    // The values go in by position, so their order must follow the fields of the array type.
    PlaceAll(PolarArray{Centre(), numCount_->Value(), numRadiusX_->Value(), numRadiusY_->Value(),
                        numPhase_->Value()},
             choice);
  } else {
    // Only units can form an outline.
    const bool filled = chkRectFilled_->isChecked() || (choice && choice->Kind != ObjectKind::Unit);
    PlaceAll(RectangularArray{Centre(), numColumns_->Value(), numRows_->Value(),
                              numSpacingX_->Value(), numSpacingY_->Value(), filled},
             choice);
  }
}

}  // namespace quorvane
