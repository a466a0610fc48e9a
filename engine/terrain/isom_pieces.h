// The pieces that isometric terrain is made of. Each fills a cell two tiles wide and one high.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quorvane {

// The transitions come in pairs: a left piece, then its mirror image.
// clang-format off
enum class Piece : std::int8_t {
  DT = -1,  // No piece of this terrain.
  TL1, TR1, TL2, TR2, BL, BR, BL2, BR2, BL3, BR3, CL, CR, CL2, CR2, CL3, CR3,
  IL, IR, IL2, IR2, HAL, HAR, VAL, VAR, EEL, EER, CEL, CER, ECL, ECR, CCL, CCR,
  SOL,  // Solid.
};

inline constexpr int TransitionCount = static_cast<int>(Piece::SOL);

inline constexpr std::array<std::string_view, TransitionCount> TransitionNames{
    "TL1", "TR1", "TL2", "TR2", "BL", "BR", "BL2", "BR2",
    "BL3", "BR3", "CL", "CR", "CL2", "CR2", "CL3", "CR3",
    "IL", "IR", "IL2", "IR2", "HAL", "HAR", "VAL", "VAR",
    "EEL", "EER", "CEL", "CER", "ECL", "ECR", "CCL", "CCR",
};
// clang-format on

constexpr int CodeOf(Piece piece) { return static_cast<int>(piece); }
constexpr bool IsTransition(Piece piece) { return piece != Piece::DT && piece != Piece::SOL; }

constexpr Piece IsomMirrorPiece(Piece piece) {
  return IsTransition(piece) ? static_cast<Piece>(CodeOf(piece) ^ 1) : piece;
}

constexpr std::string_view IsomPieceName(Piece piece) {
  if (IsTransition(piece)) return TransitionNames[CodeOf(piece)];
  return piece == Piece::SOL ? "SOL" : "DT";
}

}  // namespace quorvane
