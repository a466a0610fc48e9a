/*
 * Paints terrain along a drag with the current tool, or, with no tool, drags out a rectangle of
 * tiles. Painting happens step by step in Drag, and Release has nothing left to do for it. A
 * rectangle is stored in selection_ only on Release, and from there it serves to capture a brush,
 * to set the brush size or to look up a tile in the palette.
 */
#include "main/layers/terrain_layer.h"

#include "main/layers/geometry.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr int PenWidth = 2;

// QRect counts its second corner in, so a drag from column 3 to column 5 is 3 tiles wide, and a
// click without movement gives a single tile.
QRect TilesOf(const Gesture& gesture) {
  return {TileUnder(gesture.Start), TileUnder(gesture.Position)};
}

}  // namespace

void TerrainLayer::Hover(QPoint position) {
  // Without a tool nothing is erased here, so the red band of the last selection stays in view
  // while the pointer moves on.
  if (state_.SelectionType == TerrainTool::None) return;
  view_.Erase();
  if (state_.SelectionType == TerrainTool::CustomBrush) {
    view_.DrawPicture(windows_.Brushes().Picture(), TileUnder(position) * TileSize);
  }
  DrawBrushOutline(position);
}

bool TerrainLayer::Press(const Gesture& /*gesture*/) {
  // Done on the press rather than in Drag, so a stroke adds its tile once, however long it is.
  if (state_.SelectionType == TerrainTool::Tile) picker_.AddRecentTile(state_.SelectedObject);
  return state_.SelectionType != TerrainTool::None;
}

void TerrainLayer::Drag(const Gesture& gesture) {
  MarkChanged();
  // Steps within one tile would paint the same place again. This holds for the isometric brush
  // too, as IsometricPoint changes its result only at tile edges.
  if (gesture.Previous && TileUnder(*gesture.Previous) == TileUnder(gesture.Position)) return;
  if (state_.SelectionType == TerrainTool::None) return DrawBand(gesture, SelectionGreen);

  Paint(gesture.Position);
  main_.RedrawMap();
  main_.MiniMapUpdate();
  // The outline comes last because the redraw would take it away.
  DrawBrushOutline(gesture.Position);
}

void TerrainLayer::Release(const Gesture& gesture) {
  if (state_.SelectionType != TerrainTool::None) return;
  DrawBand(gesture, Qt::red);
  selection_ = TilesOf(gesture);
}

void TerrainLayer::Paint(QPoint position) {
  const QPoint tile = TileUnder(position);
  const QSize brush = picker_.BrushSize();
  const bool terrainType = state_.SelectionType == TerrainTool::TerrainType;
  if (state_.SelectionType == TerrainTool::CustomBrush) {
    windows_.Brushes().DrawCurrent(tile.x(), tile.y());
  } else if (terrainType && picker_.Isometric()) {
    // The engine wants the diamond's left end rather than its top corner.
    const QPoint top = IsometricPoint(position);
    // Each unit of brush height reaches two columns further left, as in IsometricOutline: a top
    // corner in column 10 and a height of 3 give column 4. The halving puts terrain numbers in
    // pairs, so 6 and 7 both become 4.
    TerrainBrushIsom(Map(), top.x() - 2 * brush.height(), top.y(), brush.width(), brush.height(),
                     state_.SelectedObject / 2 + 1, picker_.Clutter());
  } else {
    TerrainBrushBlock(Map(), tile.x(), tile.y(), brush.width(), brush.height(),
                      state_.SelectedObject, terrainType ? BlockTerrain : BlockTile,
                      picker_.Clutter());
  }
}

void TerrainLayer::DrawBrushOutline(QPoint position) {
  // The same test as in Paint, so that the outline has the shape of what a click would paint.
  if (state_.SelectionType == TerrainTool::TerrainType && picker_.Isometric()) {
    return view_.DrawOutline(IsometricOutline(IsometricPoint(position), picker_.BrushSize()),
                             SelectionGreen, PenWidth);
  }
  const QSize tiles = state_.SelectionType == TerrainTool::CustomBrush
                          ? windows_.Brushes().BrushSize()
                          : picker_.BrushSize();
  view_.DrawFrame(BoxAt(TileUnder(position) * TileSize, tiles * TileSize), SelectionGreen,
                  PenWidth);
}

void TerrainLayer::DrawBand(const Gesture& gesture, const QColor& color) {
  const QRect tiles = TilesOf(gesture);
  view_.Erase();
  view_.DrawFrame(BoxAt(tiles.topLeft() * TileSize, tiles.size() * TileSize), color, PenWidth);
}

bool TerrainLayer::Cancel() {
  if (state_.SelectionType == TerrainTool::None) return false;
  state_.SelectionType = TerrainTool::None;
  state_.SelectedObject = NoObject;
  if (windows_.Brushes().isVisible()) windows_.Brushes().ClearSelection();
  view_.Erase();
  picker_.Redraw();
  return true;
}

bool TerrainLayer::KeyDown(const KeyStroke& key) {
  if (key.Key == Qt::Key_Minus || key.Key == Qt::Key_Underscore) {
    picker_.SetBrushSize(picker_.BrushSize() - QSize(1, 1));
  } else if (key.Key == Qt::Key_Plus || key.Key == Qt::Key_Equal) {
    picker_.SetBrushSize(picker_.BrushSize() + QSize(1, 1));
  } else {
    return false;
  }
  return true;  // Typed into a size box, the sign would wipe out the new size.
}

void TerrainLayer::CreateBrush() {
  frmTerrainBrush& brushes = windows_.Brushes();
  if (!brushes.isVisible()) brushes.Load(Map());
  // The right and bottom of a QRect are the last tiles inside it, while the ends passed here lie
  // one beyond: columns 3 to 5 go in as 3 and 6.
  brushes.CaptureBrush(selection_.left(), selection_.top(), selection_.right() + 1,
                       selection_.bottom() + 1);
}

void TerrainLayer::CopyBrushSize() { picker_.SetBrushSize(selection_.size()); }

void TerrainLayer::SelectFromMaster() {
  std::int32_t tile = 0;
  // Only a single tile can be looked up; a larger selection, or an empty one, is ignored.
  if (selection_.size() != QSize(1, 1)) return;
  if (!TerrainGetTile(Map(), selection_.x(), selection_.y(), &tile)) return;
  frmTilePalette& palette = windows_.TilePalette();
  if (!palette.isVisible()) palette.Load(Map());
  main_.SetTerrainSelection(TerrainTool::Tile, tile);
  palette.SelectTile(tile);
  palette.ScrollToTile(tile);
}

}  // namespace quorvane
