#include "formats/tileset.h"

#include "formats/palette.h"

namespace quorvane {

FileSet MakeTileset(const Path& sources, const Row& tileset) {
  Palette palette;
  Bytes groups(52 * tileset.Number("groups")), images, blocks;
  for (int image = 0; image < PaletteSize; ++image) {
    for (int i = 0; i < 64; ++i) blocks.push_back(image == 0 ? 0 : image ^ (i % 7 == 0));
    for (int i = 0; i < 16; ++i) Append<std::uint16_t>(images, 2 * image);
  }
  const auto fill = [&](int group, int image, int plain, int variant) {
    for (int i = 0; i < 16; ++i) {
      const bool exists = i != plain && i <= plain + variant;
      Store<std::uint16_t>(groups, 52 * group + 20 + 2 * i, exists ? image + i % 2 : 0);
    }
  };
  for (int group = 2; group < tileset.Number("groups"); ++group)
    fill(group, 2 * tileset.Number("ground"), 16, 0);
  palette[2] = Rgb(0x503058);
  palette[3] = Rgb(0x604068);
  fill(1, 2, 13, 0);
  for (const Row& terrain : ReadTable(sources, "terrains")) {
    if (terrain.Text("tileset") != tileset.Text("tileset")) continue;
    const int code = terrain.Number("code");
    for (const int side : {0, 1}) {
      palette[2 * code + side] = Mix(Rgb(terrain.Number("dark", 16)),
                                     Rgb(terrain.Number("light", 16)), 0.4f + 0.1f * side);
      palette[2 * code + 2 + side] = palette[2 * code + side] * 0.7f;
      fill(code + side, 2 * code, terrain.Number("plain"), terrain.Number("variant"));
    }
    const int count = std::array{0, 28, 48, 72, 72}.at(terrain.Number("layout"));
    for (int i = 0; i < count; ++i) fill(terrain.Number("pieces") + i, 2 * code + 2, 16, 0);
  }
  const std::string stem = "tileset\\" + tileset.Text("tileset");
  return {{stem + ".cv5", groups},
          {stem + ".vx4", images},
          {stem + ".vr4", blocks},
          {stem + ".wpe", EncodePalette(palette, ChannelOrder::RedFirst)}};
}

}  // namespace quorvane
