/*
 * Draws a scrolled picture of a tileset, one tile group to a row, and turns a click in it into a
 * tile number. The scroll bar's value is the group in the top row, and both Draw and Pick count
 * from it. Load has to run first, since it sets the map and the last group that the drawing and
 * the scroll range depend on. A click frames the tile here and then makes it the workspace's
 * terrain selection.
 */
#include "main/brushes/frm_tile_palette.h"

#include <QWheelEvent>
#include <algorithm>
#include <array>

#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr char Caption[] = "Master Tile Palette";
constexpr int ScrollBarWidth = 16;
constexpr int WindowWidth = 524 + ScrollBarWidth;
constexpr int LeastHeight = 3 * TileSize;
constexpr int InitialHeight = 484;

// The last group of each tileset, by tileset number. These are indexes and not counts, so 1664
// stands for groups 0 to 1664.
constexpr std::array<int, TilesetCount> LastGroups{1664, 1513, 1265, 1262, 1578, 1520, 1415, 1493};

QBoxLayout* Tight(QBoxLayout* layout) {
  layout->setContentsMargins({});
  layout->setSpacing(0);
  return layout;
}

}  // namespace

frmTilePalette::frmTilePalette(Workspace& workspace)
    : Dialog("frmTilePalette", Caption, workspace.Window()), workspace_(workspace) {
  auto* picPalette = Named<QFrame>("picPalette");
  picPalette->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  picPalette->setLayout(Tight(Row({picCells_})));
  picCells_->setFixedWidth(TilesPerGroup * TileSize);
  vsbPalette_->setFixedWidth(ScrollBarWidth);
  vsbPalette_->setFocusPolicy(Qt::StrongFocus);
  SetResizableContent(Tight(Row({picPalette, vsbPalette_, Stretch})), {WindowWidth, LeastHeight},
                      {WindowWidth, InitialHeight});
  setMaximumWidth(WindowWidth);

  connect(vsbPalette_, &QScrollBar::valueChanged, this, &frmTilePalette::Draw);
  connect(picCells_, &PictureBox::MouseDown, this, &frmTilePalette::Pick);
  // A new height changes how many rows fit, so the range is renewed before the picture is drawn
  // from the scroll position.
  connect(picCells_, &PictureBox::Resized, this, [this] {
    SetScrollRange();
    Draw();
  });
}

void frmTilePalette::Load(MapHandle hMap) {
  hMap_ = hMap;
  TilesetId tileset = 0;
  GetTileset(hMap, &tileset);
  lastGroup_ = LastGroups[static_cast<unsigned>(tileset) % TilesetCount];
  SetScrollRange();
  // This also redraws, which a new map needs even when the scroll position has not moved.
  ClearTile();
  ShowModeless();
}

void frmTilePalette::MapClosed(MapHandle hMap) {
  if (hMap != hMap_) return;
  hide();
  hMap_ = NoMap;
}

void frmTilePalette::SelectTile(int tile) {
  selectedTile_ = tile;
  Draw();
  workspace_.UseRectBrush();
}

void frmTilePalette::ScrollToTile(int tile) {
  vsbPalette_->setValue(std::min(tile / TilesPerGroup, vsbPalette_->maximum() - 1));
}

void frmTilePalette::ClearTile() {
  selectedTile_ = NoObject;
  Draw();
}

void frmTilePalette::wheelEvent(QWheelEvent* event) { vsbPalette_->event(event); }

void frmTilePalette::SetScrollRange() {
  const int wholeRows = picCells_->height() / TileSize;
  vsbPalette_->setPageStep(wholeRows);
  // At the end position the last group fills the last whole row: with 15 whole rows and last group
  // 1664 it is 1650, which shows 1650 to 1664.
  vsbPalette_->setRange(0, lastGroup_ - wholeRows + 1);
}

void frmTilePalette::Draw() {
  picCells_->Clear();
  ImageContext& context = picCells_->Context();
  const int firstGroup = vsbPalette_->value();
  const auto cornerOf = [firstGroup](int tile) {
    return QPoint(tile % TilesPerGroup, tile / TilesPerGroup - firstGroup) * TileSize;
  };
  // Reaches one row past those that fit whole, so that a partly visible row at the bottom is drawn
  // too.
  const int lastShown = std::min(firstGroup + picCells_->height() / TileSize, lastGroup_);
  for (int tile = firstGroup * TilesPerGroup; tile / TilesPerGroup <= lastShown; ++tile) {
    TerrainDrawTile(hMap_, &context, cornerOf(tile).x(), cornerOf(tile).y(), tile);
  }
  if (selectedTile_ != NoObject) {
    context.Rectangle(BoxAt(cornerOf(selectedTile_), {TileSize, TileSize}));
  }
}

void frmTilePalette::Pick(const PointerEvent& event) {
  const QPoint at = event.Position;
  // A second button can be pressed after the first was dragged out of the picture.
  if (!picCells_->rect().contains(at)) return;
  const bool atEnd = vsbPalette_->value() == vsbPalette_->maximum();
  if (atEnd && picCells_->height() - at.y() < TileSize) return;

  // With the scroll bar at 100, a click in the third row and fifth column gives group 102 and
  // index 4.
  const int group = vsbPalette_->value() + at.y() / TileSize;
  const int index = at.x() / TileSize;
  const int tile = group * TilesPerGroup + index;
  SelectTile(tile);
  workspace_.SetTerrainSelection(TerrainTool::Tile, tile);
  setWindowTitle(QString("%1 - [%2 - %3]").arg(Caption).arg(group).arg(index));
}

}  // namespace quorvane
