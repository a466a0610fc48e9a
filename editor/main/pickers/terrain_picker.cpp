/*
 * Offers terrain types and recently used tiles, either of which becomes the brush. A pick stores
 * its kind and number in the shared editing state and moves the highlight, so that one of the two
 * boxes at most shows a choice. Both boxes are grids of square cells, and CornerOf() and CellAt()
 * convert between a cell's number and its place for drawing and for clicks alike.
 */
#include "main/pickers/terrain_picker.h"

#include <algorithm>

#include "common/controls.h"
#include "common/terrain_types.h"
#include "main/view/side_column.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr int TerrainColumns = 4;
constexpr int TerrainPaletteHeight = 132;
constexpr int DefaultClutter = 5;
constexpr int HighlightWidth = 2;

// Cells are numbered row by row: with 4 columns, cell 6 is in column 2 of row 1, both counted from
// 0.
QPoint CornerOf(int cell, int columns) { return QPoint(cell % columns, cell / columns) * TileSize; }

// -1 right of the last column.
int CellAt(QPoint point, int columns) {
  // Negative points need their own test, since division rounds towards zero and would put them in
  // the first row or column. With no columns at all, every point is outside. There is no limit at
  // the bottom, so a caller has to check for numbers past its last cell.
  if (point.x() < 0 || point.y() < 0 || point.x() >= columns * TileSize) return -1;
  return point.y() / TileSize * columns + point.x() / TileSize;
}

void DrawCell(PictureBox& box, MapHandle hMap, QPoint corner, int tile) {
  TerrainDrawTile(hMap, &box.Context(), corner.x(), corner.y(), tile);
}

void Highlight(PictureBox& box, QPoint corner) {
  box.Context().SetPen(SelectionGreen, HighlightWidth);
  box.Context().Rectangle(BoxAt(corner + QPoint(1, 1), {TileSize - 1, TileSize - 1}));
  box.update();
}

}  // namespace

TerrainPicker::TerrainPicker(Workspace& workspace, EditingState& state, ToolWindows& windows)
    : workspace_(workspace),
      state_(state),
      windows_(windows),
      picTiles_(new PictureBox("picTiles", palette().window().color())),
      picRecent_(new PictureBox("picRecent", palette().window().color())),
      cmdBrushMode_(Button("cmdBrushMode", "Rect")) {
  auto* cmdBrushCustom = Button("cmdBrushCustom", "Custom...");
  auto* cmdBrushPalette = Button("cmdBrushPalette", "Palette..");
  // A button asks for more width than its caption needs, and than the column has.
  cmdBrushMode_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  auto* picTerrain = Panel("picTerrain", Column({Flush(Form({{"Mode:", cmdBrushMode_},
                                                             {"Width:", numBrushWidth_},
                                                             {"Height:", numBrushHeight_},
                                                             {"Clutter %:", numClutter_}})),
                                                 cmdBrushCustom, cmdBrushPalette}));
  picTiles_->setFixedHeight(TerrainPaletteHeight);
  setLayout(Flush(Column({picTiles_, picTerrain, Grow(picRecent_)})));
  ResetBrush();

  connect(picTiles_, &PictureBox::Resized, this, &TerrainPicker::DrawTerrainPalette);
  connect(picTiles_, &PictureBox::MouseDown, this, &TerrainPicker::PickTerrain);
  connect(picTiles_, &PictureBox::MouseMove, this, [this](const PointerEvent& event) {
    picTiles_->setToolTip(GetTerrainName(Tileset(), CellAt(event.Position, TerrainColumns)));
  });
  connect(picRecent_, &PictureBox::Resized, this, &TerrainPicker::DrawRecentTiles);
  connect(picRecent_, &PictureBox::MouseUp, this, &TerrainPicker::PickRecentTile);
  OnClick(cmdBrushMode_, [this] { ToggleMode(); });
  OnClick(cmdBrushCustom, [this] {
    // The map is checked first, so that without one the window is not even created.
    if (workspace_.CurrentMap() != NoMap) windows_.Brushes().Load(workspace_.CurrentMap());
  });
  OnClick(cmdBrushPalette, [this] {
    if (workspace_.CurrentMap() != NoMap) windows_.TilePalette().Load(workspace_.CurrentMap());
  });
}

// Changes the flag and the caption but leaves the chosen tile alone, which PickRecentTile() relies
// on; ToggleMode() is the one that drops it.
void TerrainPicker::SetIsometric(bool isometric) {
  isometric_ = isometric;
  cmdBrushMode_->setText(isometric ? "Isom" : "Rect");
}

void TerrainPicker::ToggleMode() {
  SetIsometric(!isometric_);
  // A terrain type stays chosen in either mode. Any other choice is given up, and redrawing the
  // recent tiles takes away its highlight.
  if (state_.SelectionType != TerrainTool::TerrainType) state_.SelectionType = TerrainTool::None;
  DrawRecentTiles();
}

void TerrainPicker::SetBrushSize(QSize size) {
  numBrushWidth_->SetValue(size.width());
  numBrushHeight_->SetValue(size.height());
}

void TerrainPicker::SetLargestBrush(QSize size) {
  numBrushWidth_->SetMax(size.width());
  numBrushHeight_->SetMax(size.height());
}

void TerrainPicker::ResetBrush() {
  SetBrushSize({1, 1});
  numClutter_->SetValue(DefaultClutter);
}

TilesetId TerrainPicker::Tileset() const {
  TilesetId tileset = -1;
  GetTileset(workspace_.CurrentMap(), &tileset);
  return tileset;
}

void TerrainPicker::Redraw() {
  // This has to come before the drawing, which would otherwise highlight the old cell again.
  chosenCell_.reset();
  DrawTerrainPalette();
  DrawRecentTiles();
}

void TerrainPicker::DrawTerrainPalette() {
  picTiles_->Clear();
  for (int cell = 0; cell < TerrainCellCount; ++cell) {
    const TerrainCode code = GetTerrainCode(Tileset(), cell);
    // A cell without terrain stays blank but keeps its place, so the number of a clicked cell can
    // be passed to GetTerrainCode() as it is.
    if (code == NoTerrain) continue;
    DrawCell(*picTiles_, workspace_.CurrentMap(), CornerOf(cell, TerrainColumns),
             code * TilesPerGroup);
  }
  if (chosenCell_) Highlight(*picTiles_, CornerOf(*chosenCell_, TerrainColumns));
}

void TerrainPicker::DrawRecentTiles() {
  picRecent_->Clear();
  // A box narrower than one tile gives 0 columns. The loop then does not run, which also keeps
  // CornerOf() from dividing by zero.
  const int columns = picRecent_->width() / TileSize;
  for (int i = 0; columns > 0 && i < RecentTileCount; ++i) {
    DrawCell(*picRecent_, workspace_.CurrentMap(), CornerOf(i, columns), recentTiles_[i]);
  }
}

void TerrainPicker::AddRecentTile(TileId tile) {
  // A tile that is listed already keeps its place instead of moving to the front. The list starts
  // out as zeros, so tile 0 counts as listed until other tiles have pushed all of them out.
  if (std::ranges::count(recentTiles_, tile) != 0) return;
  std::shift_right(recentTiles_.begin(), recentTiles_.end(), 1);
  recentTiles_.front() = tile;
  DrawRecentTiles();
}

void TerrainPicker::PickTerrain(const PointerEvent& event) {
  const int cell = CellAt(event.Position, TerrainColumns);
  const TerrainCode code = GetTerrainCode(Tileset(), cell);
  if (code == NoTerrain) return;
  chosenCell_ = cell;
  DrawTerrainPalette();
  // Removes the highlight of a recent tile, as the terrain type now takes over as the brush.
  DrawRecentTiles();
  state_.SelectionType = TerrainTool::TerrainType;
  state_.SelectedObject = code;
  windows_.TilePalette().ClearTile();
}

void TerrainPicker::PickRecentTile(const PointerEvent& event) {
  // The same division as in DrawRecentTiles(), so that a click finds the tile that was drawn
  // there.
  const int columns = picRecent_->width() / TileSize;
  const int index = CellAt(event.Position, columns);
  if (workspace_.CurrentMap() == NoMap || index < 0 || index >= RecentTileCount) return;
  // Redraw() clears both boxes and forgets the chosen terrain type, so the new highlight can only
  // be drawn after it.
  Redraw();
  Highlight(*picRecent_, CornerOf(index, columns));
  state_.SelectionType = TerrainTool::Tile;
  state_.SelectedObject = recentTiles_[index];
  SetIsometric(false);
}

}  // namespace quorvane
