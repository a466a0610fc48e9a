// The drawing target that the editor hands to the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quorvane {

// 0xAARRGGBB. Whoever writes a pixel keeps it opaque.
using Pixel = std::uint32_t;

inline constexpr Pixel OpaqueBlack = 0xFF000000;

constexpr Pixel MakePixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return OpaqueBlack | Pixel{red} << 16 | Pixel{green} << 8 | Pixel{blue};
}

// Pixels in memory, top row first.
struct Surface {
  Pixel* Pixels = nullptr;
  int Width = 0;
  int Height = 0;
  std::ptrdiff_t Stride = 0;  // In pixels.

  Pixel* Row(int y) const { return Pixels + y * Stride; }
};

// The right and bottom edges lie outside the box.
struct Box {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  bool operator==(const Box&) const = default;
};

// Shapes are outlines in the pen, and text is in the font, that the context's owner has chosen.
// They may reach outside the surface by any distance.
class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  virtual Surface Pixels() = 0;
  virtual void Rectangle(const Box& box) = 0;
  virtual void Ellipse(const Box& box) = 0;
  // Draws map text from the top left corner of the box, clipped to it.
  virtual void Text(std::string_view text, const Box& box) = 0;
};

}  // namespace quorvane
