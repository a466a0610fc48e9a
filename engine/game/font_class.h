// A bitmap font: one strip of glyphs, and a palette that holds the ramps of the text colours.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/palette.h"
#include "platform/files.h"

namespace quorvane {

class FontClass {
 public:
  // Nothing when the file is missing or damaged.
  static std::optional<FontClass> FontLoad(const Path& path);

  int Height() const { return height_; }
  const Palette& Colors() const { return palette_; }
  int GlyphWidth(std::uint8_t character) const {
    return glyphStarts_[character + 1] - glyphStarts_[character];
  }
  // The palette indexes of one row of a glyph, counting from the top.
  const std::uint8_t* GlyphRow(std::uint8_t character, int y) const {
    const std::size_t stripWidth = glyphStarts_.back();
    return strip_.data() + (height_ - 1 - y) * stripWidth + glyphStarts_[character];
  }

 private:
  int height_ = 0;
  std::vector<std::uint16_t> glyphStarts_;  // By character, and then the strip's width.
  Palette palette_{};
  Bytes strip_;  // Bottom row first.
};

}  // namespace quorvane
