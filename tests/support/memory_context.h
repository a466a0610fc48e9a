// A device context over plain memory, which notes the shapes and texts that it is asked for.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/device_context.h"

namespace quorvane {

class MemoryContext : public DeviceContext {
 public:
  // No picture has this colour, so it shows what was left untouched.
  static constexpr Pixel Blank = MakePixel(1, 2, 3);

  MemoryContext(int width, int height, Pixel fill = Blank)
      : Contents(static_cast<std::size_t>(width) * height, fill), width_(width), height_(height) {}

  Surface Pixels() override { return {Contents.data(), width_, height_, width_}; }
  void Rectangle(const Box& box) override { Rectangles.push_back(box); }
  void Ellipse(const Box& box) override { Ellipses.push_back(box); }
  void Text(std::string_view text, const Box& box) override { Texts.emplace_back(text, box); }

  Pixel At(int x, int y) const { return Contents.at(y * width_ + x); }
  bool IsBlank() const { return std::ranges::count(Contents, Blank) == std::ssize(Contents); }

  std::vector<Pixel> Contents;
  std::vector<Box> Rectangles;
  std::vector<Box> Ellipses;
  std::vector<std::pair<std::string, Box>> Texts;

 private:
  int width_;
  int height_;
};

inline void PrintTo(const Box& box, std::ostream* out) {
  *out << '{' << box.Left << ", " << box.Top << ", " << box.Right << ", " << box.Bottom << '}';
}

}  // namespace quorvane
