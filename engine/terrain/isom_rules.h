// The rules that choose the transition pieces along the outline of an isometric stroke.
#pragma once

#include <array>

#include "terrain/isom_pieces.h"

namespace quorvane {

// A rule looks at a column of cells, top to bottom, around an anchor cell on the outline.
inline constexpr int WindowHeight = 6;
// The index within both columns of a rule, counted from 0: two cells lie above the anchor and
// three below it. The tables use different parts of the window. The top rules test and set entries
// 0 to 2 alone, so they end at the anchor. The bottom rules set entries 2 to 5, from the anchor
// down, and test entry 1 in just two rows.
inline constexpr int AnchorInWindow = 2;
using PieceColumn = std::array<Piece, WindowHeight>;

// Written for the left side of a stroke. The first rule that matches applies; the last matches all.
struct IsomRule {
  // All six entries must fit at once. To use a rule on a right side, the pieces have to pass
  // through IsomMirrorPiece, which flips the lowest bit of the code: IL (16) becomes IR (17) and
  // back. DT and SOL come through unchanged, so wildcards and solid cells mean the same on both
  // sides.
  PieceColumn Match;
  // Entry for entry the same cells as Match. It may name a piece that the terrain does not have:
  // BL3 is LacksPiece in IsomEdgeTable for edge types 1 and 2, and that -1 must not be added to a
  // base group as if it were an offset.
  PieceColumn Result;
};

namespace isom_rules {

using enum Piece;
// Shares its value with "no piece of this terrain", so a rule cannot demand that a cell be empty.
// It can only accept whatever is there and rely on earlier rows to have taken the columns that
// hold something particular.
inline constexpr Piece Any = DT;  // Matches every piece.
// The same value as Any; only the column it stands in tells them apart. A Result therefore cannot
// clear a cell, only set a transition or SOL. A row whose Result is all Nil still counts as a
// match: it ends the search and keeps the window as it was.
inline constexpr Piece Nil = DT;  // Leaves the cell as it is.

// clang-format off
inline constexpr std::array<IsomRule, 19> IsomTopRules{{
    {{HAR, IR2, BR,  Any, Any, Any},  {HAR, IR2, SOL, Nil, Nil, Nil}},
    {{HAR, Any, Any, Any, Any, Any},  {HAR, VAL, IL2, Nil, Nil, Nil}},
    {{IR,  VAL, VAR, Any, Any, Any},  {IR,  VAL, IL2, Nil, Nil, Nil}},
    {{IR,  VAL, BL2, Any, Any, Any},  {IR,  VAL, IL2, Nil, Nil, Nil}},
    {{Any, IR2, Any, Any, Any, Any},  {Nil, IR2, SOL, Nil, Nil, Nil}},
    {{VAR, VAL, Any, Any, Any, Any},  {VAR, VAL, IL2, Nil, Nil, Nil}},
    {{Any, SOL, IR,  Any, Any, Any},  {Nil, SOL, SOL, Nil, Nil, Nil}},
    {{Any, TR2, IR,  Any, Any, Any},  {Nil, Nil, SOL, Nil, Nil, Nil}},
    {{VAR, BR2, Any, Any, Any, Any},  {VAR, VAL, IL2, Nil, Nil, Nil}},
    {{CL2, Any, Any, Any, Any, Any},  {CL2, CEL, TL2, Nil, Nil, Nil}},
    {{IR,  VAL, IL2, Any, Any, Any},  {IR,  VAL, IL2, Nil, Nil, Nil}},
    {{BR,  BR2, Any, Any, Any, Any},  {IR,  VAL, IL2, Nil, Nil, Nil}},
    {{BL2, Any, Any, Any, Any, Any},  {BL2, EEL, TL2, Nil, Nil, Nil}},
    {{Any, HAL, Any, Any, Any, Any},  {Nil, HAL, IL2, Nil, Nil, Nil}},
    {{Any, CR2, Any, Any, Any, Any},  {Nil, HAL, IL2, Nil, Nil, Nil}},
    {{Any, IL,  Any, Any, Any, Any},  {Nil, IL,  IL2, Nil, Nil, Nil}},
    {{Any, BL,  BL2, Any, Any, Any},  {Nil, IL,  IL2, Nil, Nil, Nil}},
    {{Any, Any, BR,  Any, Any, Any},  {Nil, Nil, SOL, Nil, Nil, Nil}},
    {{Any, Any, Any, Any, Any, Any},  {Nil, TL1, TL2, Nil, Nil, Nil}},
}};

// Order decides the ending. With CR2 in entry 4 and CCR in entry 5, and no pieces above them, the
// row that names both gives IL, VAR, BR2, ECR. Were the row with CR2 alone placed before it, that
// would match first and end the edge in BR3 instead. A window without any piece reaches the last
// row: BL, BL2, BL3 from the anchor down, with entry 5 untouched.
inline constexpr std::array<IsomRule, 24> IsomBottomRules{{
    {{Any, Any, BR2, Any, HAL, Any},  {Nil, Nil, IL,  VAR, VAL, Nil}},
    {{Any, IR,  VAL, VAR, VAL, BL2},  {Nil, Nil, IL,  Nil, Nil, Nil}},
    {{Any, Any, TL1, HAR, VAL, Any},  {Nil, Nil, IL,  VAR, VAL, Nil}},
    {{Any, Any, VAL, VAR, IR2, Any},  {Nil, Nil, IL,  VAR, IR2, Nil}},
    {{Any, Any, IL,  VAR, VAL, Any},  {Nil, Nil, IL,  VAR, VAL, Nil}},
    {{Any, Any, Any, TR1, HAL, IL2},  {Nil, Nil, IL,  VAR, VAL, Nil}},
    {{Any, Any, Any, IL2, Any, Any},  {Nil, Nil, IL,  IL2, Nil, Nil}},
    {{Any, Any, IR2, Any, Any, Any},  {Nil, Nil, SOL, Nil, Nil, Nil}},
    {{Any, Any, TL1, HAR, IR2, Any},  {Nil, Nil, IL,  VAR, IR2, Nil}},
    {{Any, IR,  IR2, Any, Any, Any},  {Nil, Nil, SOL, BR,  BR2, BR3}},
    {{Any, Any, TL1, HAR, BR2, BR3},  {Nil, Nil, IL,  VAR, BR2, BR3}},
    {{Any, Any, IL,  VAR, BR2, BR3},  {Nil, Nil, IL,  VAR, BR2, BR3}},
    {{Any, Any, Any, Any, CR2, CCR},  {Nil, Nil, IL,  VAR, BR2, ECR}},
    {{Any, Any, IL,  VAR, BR2, ECR},  {Nil, Nil, IL,  VAR, BR2, ECR}},
    {{Any, Any, Any, Any, CR2, Any},  {Nil, Nil, IL,  VAR, BR2, BR3}},
    {{Any, Any, IL,  VAR, IR2, Any},  {Nil, Nil, IL,  VAR, IR2, Nil}},
    {{Any, Any, Any, Any, TR2, Any},  {Nil, Nil, IL,  VAR, IR2, Nil}},
    {{Any, Any, Any, Any, Any, TL2},  {Nil, Nil, BL,  BL2, EEL, TL2}},
    {{Any, Any, Any, Any, Any, HAR},  {Nil, Nil, BL,  BL2, EEL, HAR}},
    {{Any, Any, Any, Any, Any, CL2},  {Nil, Nil, BL,  BL2, ECL, Nil}},
    {{Any, Any, TR2, Any, Any, Any},  {Nil, Nil, SOL, Nil, Nil, Nil}},
    {{Any, Any, IL,  IL2, Any, Any},  {Nil, Nil, IL,  IL2, Nil, Nil}},
    {{Any, Any, Any, TL2, Any, Any},  {Nil, Nil, IL,  IL2, Nil, Nil}},
    {{Any, Any, Any, Any, Any, Any},  {Nil, Nil, BL,  BL2, BL3, Nil}},
}};

// What stands above the anchor picks the first piece. An empty window gives CL, CL2, CL3; BL and
// BL2 in entries 0 and 1, with nothing below, give ECL, CL2, CL3; CL2 alone in entry 1 gives CCL,
// CL2, CL3. The rows with an all-Nil Result protect edges that already fit: a lone TR2 at the
// anchor is kept, but would be overwritten with CL if its row came after the last one. Entry 0,
// where a row sets it, just repeats the piece that was matched.
inline constexpr std::array<IsomRule, 55> IsomCornerRules{{
    {{Any, Any, IL,  VAR, BR2, BR3},  {Nil, Nil, IL,  VAR, BR2, BR3}},
    {{Any, Any, CR2, Any, TR2, Any},  {Nil, Nil, HAL, VAR, IR2, Nil}},
    {{Any, Any, VAL, VAR, BR2, BR3},  {Nil, Nil, VAL, VAR, BR2, BR3}},
    {{VAL, BL2, Any, Any, Any, Any},  {VAL, BL2, ECL, CL2, CL3, Nil}},
    {{HAL, BL2, Any, Any, Any, Any},  {HAL, BL2, ECL, CL2, CL3, Nil}},
    {{Any, Any, HAL, VAR, VAL, Any},  {Nil, Nil, HAL, VAR, VAL, Nil}},
    {{Any, Any, CR2, Any, HAL, Any},  {Nil, Nil, HAL, VAR, VAL, Nil}},
    {{Any, HAR, VAL, BL2, BL3, Any},  {Nil, HAR, VAL, BL2, BL3, Nil}},
    {{Any, HAR, BR2, BR3, Any, Any},  {Nil, HAR, VAL, BL2, BL3, Nil}},
    {{Any, IR,  VAL, VAR, VAL, VAR},  {Nil, IR,  VAL, VAR, VAL, VAR}},
    {{Any, BR,  BR2, Any, HAL, VAR},  {Nil, IR,  VAL, VAR, VAL, VAR}},
    {{Any, VAR, BR2, Any, HAL, Any},  {Nil, VAR, VAL, VAR, VAL, IL2}},
    {{Any, Any, TL1, HAR, VAL, Any},  {Nil, Nil, TL1, HAR, VAL, Nil}},
    {{Any, Any, Any, Any, HAL, VAR},  {Nil, Nil, TL1, HAR, VAL, Nil}},
    {{Any, Any, HAL, VAR, BR2, BR3},  {Nil, Nil, HAL, VAR, BR2, BR3}},
    {{Any, Any, CR2, Any, CR2, CR3},  {Nil, Nil, HAL, VAR, BR2, BR3}},
    {{Any, Any, HAL, VAR, BR2, ECR},  {Nil, Nil, HAL, VAR, BR2, ECR}},
    {{Any, Any, CR2, Any, CR2, CCR},  {Nil, Nil, HAL, VAR, BR2, ECR}},
    {{Any, BR,  BR2, ECR, Any, Any},  {Nil, IR,  VAL, VAR, BR2, BR3}},
    {{Any, VAR, VAL, BL2, BL3, Any},  {Nil, VAR, VAL, BL2, BL3, Nil}},
    {{Any, VAR, BR2, Any, Any, Any},  {Nil, VAR, VAL, BL2, BL3, Nil}},
    {{Any, IR,  VAL, VAR, IR2, Any},  {Nil, IR,  VAL, VAR, IR2, Nil}},
    {{Any, BR,  BR2, Any, TR2, Any},  {Nil, IR,  VAL, VAR, IR2, Nil}},
    {{Any, VAR, VAL, IL2, Any, Any},  {Nil, VAR, VAL, IL2, Nil, Nil}},
    {{Any, Any, IL,  VAR, VAL, Any},  {Nil, Nil, IL,  VAR, VAL, Nil}},
    {{Any, Any, VAL, VAR, VAL, Any},  {Nil, Nil, VAL, VAR, VAL, Nil}},
    {{Any, IR,  VAL, IL2, Any, Any},  {Nil, IR,  VAL, IL2, Nil, Nil}},
    {{Any, Any, HAL, IL2, Any, Any},  {Nil, Nil, HAL, IL2, Nil, Nil}},
    {{Any, Any, IL,  VAR, IR2, Any},  {Nil, Nil, IL,  VAR, IR2, Nil}},
    {{Any, Any, IR2, Any, Any, Any},  {Nil, Nil, Nil, Nil, Nil, Nil}},
    {{Any, Any, IL,  IL2, Any, Any},  {Nil, Nil, Nil, Nil, Nil, Nil}},
    {{Any, Any, Any, TL2, Any, Any},  {Nil, Nil, Nil, Nil, Nil, Nil}},
    {{Any, Any, TL1, HAR, BR2, ECR},  {Nil, Nil, TL1, HAR, BR2, ECR}},
    {{Any, Any, Any, CR,  CR2, CCR},  {Nil, Nil, TL1, HAR, BR2, ECR}},
    {{Any, BL2, Any, Any, IR2, Any},  {Nil, BL2, ECL, HAR, IR2, Nil}},
    {{Any, BL2, Any, TR1, TR2, Any},  {Nil, BL2, ECL, HAR, IR2, Nil}},
    {{Any, Any, TL1, HAR, BR2, Any},  {Nil, Nil, TL1, HAR, BR2, BR3}},
    {{Any, Any, Any, CR,  CR2, Any},  {Nil, Nil, TL1, HAR, BR2, BR3}},
    {{Any, Any, TL1, HAR, IR2, Any},  {Nil, Nil, TL1, HAR, IR2, Nil}},
    {{Any, Any, Any, TR1, TR2, Any},  {Nil, Nil, TL1, HAR, IR2, Nil}},
    {{BL,  BL2, Any, Any, Any, TL2},  {BL,  BL2, ECL, CL2, CEL, TL2}},
    {{BL,  BL2, Any, Any, Any, Any},  {BL,  BL2, ECL, CL2, CL3, Nil}},
    {{Any, IR,  VAL, BL2, Any, Any},  {Nil, IR,  VAL, BL2, BL3, Nil}},
    {{Any, BR,  BR2, Any, Any, Any},  {Nil, IR,  VAL, BL2, BL3, Nil}},
    {{Any, Any, HAL, BL2, Any, Any},  {Nil, Nil, HAL, BL2, BL3, Nil}},
    {{Any, Any, CR2, Any, Any, Any},  {Nil, Nil, HAL, BL2, BL3, Nil}},
    {{Any, CL2, Any, Any, Any, TL2},  {Nil, CL2, CCL, CL2, CEL, TL2}},
    {{Any, CL2, Any, Any, Any, CL2},  {Nil, CL2, CCL, CL2, CCL, Nil}},
    {{Any, CL2, Any, Any, Any, Any},  {Nil, CL2, CCL, CL2, CL3, Nil}},
    {{Any, Any, BL,  BL2, Any, Any},  {Nil, Nil, Nil, Nil, Nil, Nil}},
    {{Any, Any, CL,  Any, Any, Any},  {Nil, Nil, Nil, Nil, Nil, Nil}},
    {{Any, Any, Any, Any, Any, TL2},  {Nil, Nil, CL,  CL2, CEL, TL2}},
    {{Any, Any, TR2, Any, Any, Any},  {Nil, Nil, Nil, Nil, Nil, Nil}},
    {{Any, Any, Any, Any, Any, CL2},  {Nil, Nil, CL,  CL2, CCL, Nil}},
    {{Any, Any, Any, Any, Any, Any},  {Nil, Nil, CL,  CL2, CL3, Nil}},
}};
// clang-format on

}  // namespace isom_rules
}  // namespace quorvane
