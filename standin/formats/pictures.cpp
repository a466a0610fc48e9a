#include "formats/pictures.h"

#include <cmath>

#include "formats/game_tables.h"
#include "formats/grp.h"
#include "formats/palette.h"
#include "table.h"

namespace quorvane {

FileSet MakePictures(const Path& sources, const Edition& edition) {
  FileSet pictures;
  for (const Row& sprite : ReadTable(sources, "sprites")) {
    if (PictureEdition(sprite.Number("sprite")).Archive != edition.Archive) continue;
    Raster<std::uint8_t> picture(std::min(sprite.Number("width"), 240), sprite.Number("height"));
    for (int y = 0; y < picture.Height; ++y) {
      for (int x = 0; x < picture.Width; ++x) {
        const double r =
            std::hypot((2.0 * x + 1) / picture.Width - 1, (2.0 * y + 1) / picture.Height - 1);
        if (r < 1) picture.At(x, y) = FirstPlayerEntry + static_cast<int>(r * r * 6);
      }
    }
    pictures.emplace(PictureMember(sprite.Number("image")), EncodeGrp(picture));
  }
  return pictures;
}

}  // namespace quorvane
