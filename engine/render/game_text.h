// Showing a map string as the game would: in its fonts and colours, wrapped where it wraps.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/font_class.h"
#include "platform/device_context.h"

namespace quorvane {

class GameText {
 public:
  // A font that cannot be read leaves its slot empty, and an empty slot draws nothing.
  void LoadFonts(const Path& dataFolder);

  // Draws from the top left corner, over what is there. Any other kind than a StringUsageKind is
  // drawn plainly.
  void FontDrawString(std::string_view text, int kind, DeviceContext* hdc) const;

 private:
  std::array<std::optional<FontClass>, 3> fonts_;
};

}  // namespace quorvane
