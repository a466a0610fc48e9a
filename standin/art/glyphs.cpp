/*
 * Turns a text sheet into ink masks: a line that starts with a digit sets the code of the next
 * character, and any other line adds one pixel row to the characters from there on.
 */
#include "art/glyphs.h"

#include <cctype>

#include "table.h"

namespace quorvane {

Glyphs ReadGlyphs(const Path& sources, const std::string& name) {
  const Path file = sources / "fonts" / (name + ".txt");
  Glyphs glyphs;
  int first = 0;
  for (const auto& words : ReadWords(file)) {
    if (std::isdigit(static_cast<unsigned char>(words[0][0]))) {
      first = std::stoi(words[0]);
      continue;
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
      auto& shape = glyphs.Shapes.at(first + i);
      for (const char pixel : words[i]) shape.Pixels.push_back(pixel == '@');
      shape.Width = words[i].size();
      glyphs.Height = ++shape.Height;
    }
  }
  // A character without rows passes, with 0 pixels for a width of 0.
  for (const auto& shape : glyphs.Shapes) {
    if (std::ssize(shape.Pixels) != shape.Width * glyphs.Height) {
      throw std::runtime_error(file.string() + ": a glyph has a row too short, long or many");
    }
  }
  return glyphs;
}

}  // namespace quorvane
