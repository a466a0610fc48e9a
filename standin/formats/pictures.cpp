/*
 * Paints the sprites that belong to one edition and files the encoded results under their image's
 * member name.
 */
#include "formats/pictures.h"

#include "art/sprite_art.h"
#include "formats/game_tables.h"
#include "formats/grp.h"

namespace quorvane {

FileSet MakePictures(const Path& sources, const Edition& edition) {
  SpritePainter painter(sources);
  FileSet pictures;
  for (const Row& sprite : ReadTable(sources, "sprites")) {
    if (PictureEdition(sprite.Number("sprite")).Archive != edition.Archive) continue;
    Bytes& picture = pictures[PictureMember(sprite.Number("image"))];
    // Rows may share an image: the first one fills the entry, and later ones leave it.
    if (picture.empty()) picture = EncodeGrp(painter.Paint(sprite));
  }
  return pictures;
}

}  // namespace quorvane
