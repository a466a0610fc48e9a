#include "terrain/isom_brush.h"

#include <algorithm>
#include <span>

#include "terrain/block_brush.h"
#include "terrain/isom_rules.h"
#include "terrain/random.h"
#include "terrain/terrain_tables.h"

namespace quorvane {
namespace {

using enum Piece;

constexpr int CellWidth = 2;
constexpr int MaxBrushSide = 4 * MaxMapSide;
// No stroke reaches the map from this far away, and no sum overflows.
constexpr int FarOffMap = 16 * MaxBrushSide;

// Terrains of this edge type have no inner corners, and are solid there.
constexpr int EdgeWithoutInnerCorners = 1;

// Where several pieces share a tile group, the last of them here is the one recognised.
constexpr std::array<Piece, TransitionCount> ClassifyOrder{
    TL1, TL2, BL, BL2, BL3, CL, CL2, CL3, EEL, ECL, CEL, CCL, VAL, HAL, IL, IL2,
    TR1, TR2, BR, BR2, BR3, CR, CR2, CR3, EER, ECR, CER, CCR, VAR, HAR, IR, IR2};

enum class Side { Left, Right };

// One stretch of the outline. Each cell lies to the right of the one before, and a row up or down.
struct Pass {
  std::string_view Name;
  int Cells;
  int Col;
  int Row;
  int RowStep;
  std::span<const IsomRule> Rules;
  Side Facing;
};

// In the order of painting. Each pass sees the cells as the earlier ones left them.
std::array<Pass, 6> PassesOf(const IsomStroke& stroke) {
  using namespace isom_rules;
  using enum Side;
  const int col = stroke.Col;
  const int row = stroke.Row;
  const int width = stroke.Width;
  const int height = stroke.Height;
  const int span = width + height;
  return {{{"Bottom Left", width, col, row + height, 1, IsomBottomRules, Left},
           {"Bottom Right", height, col + 2 * width, row + span - 1, -1, IsomBottomRules, Right},
           {"Top Left", height, col, row + height - 1, -1, IsomTopRules, Left},
           {"Top Right", width, col + 2 * height, row, 1, IsomTopRules, Right},
           {"Left Corner", 1, col - 2, row + height - 1, 0, IsomCornerRules, Left},
           {"Right Corner", 1, col + 2 * span, row + width - 1, 0, IsomCornerRules, Right}}};
}

Piece Facing(Side side, Piece piece) { return side == Side::Left ? piece : IsomMirrorPiece(piece); }

const IsomRule& FirstMatch(const Pass& pass, const PieceColumn& found) {
  return *std::ranges::find_if(pass.Rules, [&](const IsomRule& rule) {
    return std::ranges::equal(rule.Match, found, [&](Piece wanted, Piece piece) {
      return wanted == isom_rules::Any || Facing(pass.Facing, wanted) == piece;
    });
  });
}

class StrokePainter {
 public:
  StrokePainter(TileGrid& tiles, const TilesetClass& tileset, const IsomStroke& stroke)
      : tiles_(tiles),
        tileset_(tileset),
        stroke_(stroke),
        edges_(BrushEdgeTable[tileset.Id()][stroke.Terrain]) {}

  std::string Paint() {
    const int span = stroke_.Width + stroke_.Height;
    if (HasPieces(edges_)) {
      for (int i = 1; i <= span - 2; ++i) FillSolid(SolidRow(i));
    } else {
      // Without pieces to join it to its neighbours, the terrain fills every cell that the outline
      // takes in, so that even the smallest stroke paints a patch. The draws are those of the block
      // fill of each row in turn, from the top: for every tile on the map, left to right, one for
      // the clutter and, where a cell begins, one for its tile.
      for (int i = 0; i < span; ++i) FillSolid(stroke_.RowUnderOutline(i));
    }
    for (const Pass& pass : PassesOf(stroke_)) {
      for (int k = 0; k < pass.Cells; ++k) {
        FitColumn(pass, pass.Col + k * CellWidth, pass.Row + k * pass.RowStep);
      }
    }
    return trace_ + "----------------------------\n";
  }

 private:
  // The inside of the diamond, i rows below its top: widening, then slanting, then narrowing.
  TileRect SolidRow(int i) const {
    const int width = stroke_.Width;
    const int height = stroke_.Height;
    const auto [shorter, longer] = std::minmax(width, height);
    const int cells = i < longer ? std::min(i, shorter) : width + height - 1 - i;
    const int indent = i < longer ? std::abs(height - i) : i - height + 1;
    return {stroke_.Col + indent * CellWidth, stroke_.Row + i, 2 * cells * CellWidth, 1};
  }

  void FillSolid(const TileRect& rect) {
    FillWithTerrain(tiles_, rect, tileset_.Id(), SolidGroupOf(stroke_.Terrain), stroke_.Clutter);
  }

  void FitColumn(const Pass& pass, int col, int anchorRow) {
    const int top = anchorRow - AnchorInWindow;
    PieceColumn found;
    trace_.append(pass.Name).append(":\t{");
    for (int i = 0; i < WindowHeight; ++i) {
      found[i] = IsomClassify(col, top + i);
      trace_.append(IsomPieceName(found[i])).append(i + 1 < WindowHeight ? ", " : "}\n");
    }
    // A solid anchor needs no piece, and a terrain without pieces fits none: it is only traced.
    if (found[AnchorInWindow] == SOL || !HasPieces(edges_)) return;
    IsomApplyRule(col, top, FirstMatch(pass, found).Result, pass.Facing);
  }

  int EdgeOffset(Piece piece) const { return IsomEdgeTable[CodeOf(piece)][edges_.BrushEdgeType]; }
  int GroupOf(Piece piece) const { return edges_.BrushBaseGroup + EdgeOffset(piece); }

  Piece IsomClassify(int col, int row) const {
    if (!tiles_.Contains(col, row)) return DT;
    const int group = tiles_.At(col, row) / TilesPerGroup;
    Piece found = group == SolidGroupOf(stroke_.Terrain) ? SOL : DT;
    for (const Piece piece : ClassifyOrder) {
      if (group == GroupOf(piece)) found = piece;
    }
    return found;
  }

  bool IsSolid(Piece piece) const {
    return piece == SOL ||
           ((piece == IL || piece == IL2) && edges_.BrushEdgeType == EdgeWithoutInnerCorners);
  }

  void IsomApplyRule(int col, int top, const PieceColumn& results, Side side) {
    // Pieces line up when they have the same index in their groups, so a column keeps one for as
    // long as it can.
    constexpr int NoIndex = -1;
    int index = NoIndex;
    for (int i = 0; i < WindowHeight; ++i) {
      const Piece piece = results[i];
      if (IsSolid(piece)) FillSolid({col, top + i, CellWidth, 1});
      if (!IsTransition(piece) || EdgeOffset(piece) == LacksPiece) continue;
      const int group = GroupOf(Facing(side, piece));
      TileId tile = group * TilesPerGroup + index;
      if (index == NoIndex || !tileset_.TileExists(tile)) {
        tile = IsomRandomTile(group);
        index = index == NoIndex ? tile % TilesPerGroup : NoIndex;
      }
      TerrainSetCellPair(col, top + i, tile);
    }
  }

  // How many tiles of a group exist in a row, from an index on.
  int RunLength(int group, int first) const {
    int end = first;
    while (end < TilesPerGroup && tileset_.TileExists(group * TilesPerGroup + end)) ++end;
    return end - first;
  }

  TileId IsomRandomTile(int group) const {
    if (group == 0) return 0;
    const int plain = RunLength(group, 0);
    const int variants = RunLength(group, plain + 1);
    const bool variant = RandomChance(stroke_.Clutter) && variants > 0;
    return group * TilesPerGroup + RandomIndex({plain, variants}, variant);
  }

  void TerrainSetCellPair(int col, int row, TileId tile) {
    if (!tiles_.Contains(col, row) || !tiles_.Contains(col + 1, row)) return;
    tiles_.At(col, row) = tile;
    tiles_.At(col + 1, row) = tile + TilesPerGroup;
  }

  TileGrid& tiles_;
  const TilesetClass& tileset_;
  IsomStroke stroke_;
  BrushEdges edges_;
  std::string trace_;
};

}  // namespace

std::optional<IsomStroke> IsomStroke::Make(int col, int row, int width, int height, int isomTerrain,
                                           int clutter) {
  if (isomTerrain < 0 || isomTerrain >= IsomTerrainCount) return std::nullopt;
  if (std::min(width, height) < 0 || std::max(width, height) > MaxBrushSide) return std::nullopt;
  const auto bound = [](int position) { return std::clamp(position, -FarOffMap, FarOffMap); };
  return IsomStroke{bound(col), bound(row), width, height, isomTerrain, clutter};
}

TileRect IsomStroke::Frame() const {
  const int span = Width + Height;
  return {Col - CellWidth, Row - AnchorInWindow - 1, (span + 2) * CellWidth, span + WindowHeight};
}

TileRect IsomStroke::RowUnderOutline(int i) const {
  if (std::min(Width, Height) == 0) return {};
  // Counted in cells from the stroke's column, along the passes that run down the sides.
  const int first = i < Height ? Height - 1 - i : i - Height;
  const int last = i < Width ? Height + i : 2 * Width + Height - 1 - i;
  return {Col + first * CellWidth, Row + i, (last - first + 1) * CellWidth, 1};
}

bool MayChangeTiles(const TileGrid& tiles, const TilesetClass& tileset, const IsomStroke& stroke) {
  if (HasPieces(BrushEdgeTable[tileset.Id()][stroke.Terrain])) return true;
  for (int i = 0; i < stroke.Width + stroke.Height; ++i) {
    if (!stroke.RowUnderOutline(i).ClippedTo(tiles).IsEmpty()) return true;
  }
  return false;
}

std::string PaintIsomStroke(TileGrid& tiles, const TilesetClass& tileset,
                            const IsomStroke& stroke) {
  return StrokePainter(tiles, tileset, stroke).Paint();
}

}  // namespace quorvane
