// Storing the text of a box that shows a map string.
#pragma once

#include "common/map_strings.h"
#include "common/map_text_box.h"

namespace quorvane {

// Like StoreMapText. Two boxes may show the same string, so an untouched one writes nothing over
// the other's edit. But an empty string is given up even then, or the next new text would take it.
inline void StoreBoxText(MapHandle hMap, StringId id, const MapTextBox& box, std::string_view what,
                         const std::function<void(StringId)>& refer) {
  const std::string text = box.Text();
  if (id == 0 || text.empty() || box.Edited()) StoreMapText(hMap, id, text, what, refer);
}

}  // namespace quorvane
