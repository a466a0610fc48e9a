// The chance in the brushes. The number and order of the draws are part of their behaviour.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "terrain/terrain_tables.h"

namespace quorvane {

inline void SeedRandom(std::uint32_t seed) { std::srand(seed); }

// From 0 to count - 1; 0, without a draw, when there is nothing to choose from.
inline int RandomBelow(int count) { return count > 0 ? std::rand() % count : 0; }

inline bool RandomChance(int percent) { return RandomBelow(100) < percent; }

// The index of a plain tile, or of a variant, within its group.
inline int RandomIndex(BlockCounts counts, bool variant) {
  return variant ? counts.Plain + 1 + RandomBelow(counts.Variants) : RandomBelow(counts.Plain);
}

}  // namespace quorvane
