/*
 * Paints the tiles of one tileset and records which image stands at each index of each group. The
 * constructor of TilePainter does all the work in layers: ground fills the groups, then each
 * terrain puts its solid tiles and border pieces over it, and scenery comes last. Surfaces are
 * painted on first use and kept, and plain tiles and pieces share images through caches. Take
 * hands over the result.
 */
#include "art/tile_art.h"

#include <tuple>

#include "art/border.h"

namespace quorvane {
namespace {

// This terrain fills a single group with folded tiles, where the others take the two groups code
// and code + 1.
constexpr int CreepCode = 1;
// From here on, a group is one row of a doodad, and not one half of some cells.
constexpr int FirstDoodadGroup = 1024;
constexpr int PieceVariants = 3;

// A cliff that faces left, from its brink down to its foot.
constexpr std::array<Corners, 3> CliffColumn{{{{{true, true}, {true, true}, {false, true}}},
                                              {{{true, true}, {false, true}, {false, false}}},
                                              {{{false, true}, {false, false}, {false, false}}}}};

// Works on its own copy, so the shared CliffColumn stays as it is.
Corners Mirrored(Corners corners, bool mirror) {
  for (auto& [left, right] : corners) {
    if (mirror) std::swap(left, right);
  }
  return corners;
}

// The first digit is the left corner: "01" sets only the right one.
Corners ReadCorners(const Row& piece) {
  static const std::map<std::string, std::array<bool, 2>> pairs{
      {"00", {false, false}}, {"01", {false, true}}, {"10", {true, false}}, {"11", {true, true}}};
  return {piece.Choice("above", pairs), piece.Choice("top", pairs), piece.Choice("bottom", pairs)};
}

// Fades a cell's left half into its right half, which gives a tile that joins itself.
CellPicture Fold(CellPicture cell) {
  for (int y = 0; y < CellHeight; ++y) {
    for (int x = 0; x < TileSize; ++x) {
      // The weight is 0 at x = 12, 0.5 at 16 and 1 at 20. Only the left half is written and only
      // the right half is read across, so working in place does no harm.
      cell.At(x, y) = Mix(cell.At(x, y), cell.At(x + TileSize, y), (x - 12) / 8.0f);
    }
  }
  return cell;
}

class TilePainter {
 public:
  TilePainter(const Path& sources, const Row& tileset) {
    const auto own = [&](const std::string& name) {
      Table table = ReadTable(sources, name);
      std::erase_if(table,
                    [&](const Row& row) { return row.Text("tileset") != tileset.Text("tileset"); });
      return table;
    };
    art_.Groups.resize(tileset.Number("groups"));
    // All rows must be in place before anything is painted, because a border also looks up the
    // terrain around it. Of two rows with the same code the first stays.
    for (const Row& row : own("terrains")) terrains_.emplace(row.Number("code"), row);

    // Goes first, since the later steps overwrite what they need and leave ground in the rest.
    PlaceGround(CreepCode + 1, std::ssize(art_.Groups) - 1, tileset.Number("ground"));
    const Table pieces = ReadTable(sources, "pieces");
    for (const auto& [code, terrain] : terrains_) {
      PlaceSolids(code);
      for (const Row& piece : pieces) PlacePiece(code, piece);
    }
    for (const Row& row : own("scenery")) PlaceScenery(row);
  }

  // Moves the result out, so it can be called only once.
  TileArt Take() { return std::move(art_); }

 private:
  int Around(int code) const { return terrains_.at(code).Number("around"); }
  Border BorderOf(int code) const { return ReadBorder(terrains_.at(code)); }

  // The reference stays valid while more surfaces are added, because a std::map does not move its
  // entries. Transition relies on this when it holds two of them at once.
  const Layer& Surface(int code, int variant) {
    const auto [entry, fresh] = surfaces_.try_emplace({code, variant});
    Layer& layer = entry->second;
    if (fresh) {
      layer.Stuff = ReadMaterial(terrains_.at(code));
      layer.Picture = PaintSurface(layer.Stuff, variant);
    }
    return layer;
  }

  // These answer the number of the cell's left-hand image.
  int Add(CellPicture cell) {
    art_.Cells.push_back(std::move(cell));
    // The first cell gets 1 and the second 3; the right-hand image is one more.
    return 2 * std::ssize(art_.Cells) - 1;
  }

  int Plain(int code, int variant) {
    // A new entry starts at 0, which Add never answers, so 0 means not painted yet.
    int& image = plainImages_[{code, variant}];
    if (image == 0) image = Add(Surface(code, variant).Picture);
    return image;
  }

  int Cluttered(int code, int variant) {
    // A copy, so that the clutter does not get into the kept surface, which Plain and Transition
    // use too.
    Layer layer = Surface(code, variant);
    AddClutter(layer.Picture, layer.Stuff, variant);
    return Add(layer.Picture);
  }

  int Piece(int code, Corners corners, int variant) {
    const Border border = BorderOf(code);
    // With nothing hanging down from the cell above, many pieces look alike.
    if (border.Drop == 0) corners[0] = {};
    // The key is made after the corners above are cleared, so pieces that differ only there share
    // one image.
    int& image = pieceImages_[{code, corners, variant}];
    if (image == 0) image = Add(Transition(code, border, corners, variant));
    return image;
  }

  CellPicture Transition(int code, const Border& border, const Corners& corners, int variant) {
    return Join(Surface(code, variant), Surface(Around(code), variant), border, corners, variant);
  }

  // Puts the left half in one group and the right half at the same index of the next.
  void PlacePair(int group, int index, int image) {
    art_.Groups.at(group).at(index) = image;
    art_.Groups.at(group + 1).at(index) = image + 1;
  }

  void PlaceGround(int first, int last, int code) {
    for (int group = first; group <= last; ++group) {
      for (int index = 0; index < GroupSize; ++index) {
        // In ordinary groups even numbers hold left halves and odd ones right halves. In a
        // doodad's row the halves alternate by index instead.
        const int half = (group < FirstDoodadGroup ? group : index) % 2;
        art_.Groups.at(group)[index] = Plain(code, (group + index) / 2 % PieceVariants) + half;
      }
    }
  }

  void PlaceSolids(int code) {
    const int plain = terrains_.at(code).Number("plain");
    const int variants = terrains_.at(code).Number("variant");
    if (code == CreepCode) {
      // Folding made the left half join itself, so its image alone is used.
      for (int i = 0; i < plain; ++i) art_.Groups[code].at(i) = Add(Fold(Surface(code, i).Picture));
      return;
    }
    // Clears the ground laid earlier, so that indexes not filled below mean no tile.
    art_.Groups.at(code) = art_.Groups.at(code + 1) = {};
    for (int i = 0; i < plain; ++i) PlacePair(code, i, Plain(code, i));
    // Leaves one empty index between the two runs: with 4 plain tiles and 2 variants, 0 to 3 are
    // plain, 4 stays 0, and 5 and 6 have clutter.
    for (int i = plain + 1; i <= plain + variants; ++i) PlacePair(code, i, Cluttered(code, i));
  }

  // Every index exists, because maps made with the real tilesets may use any.
  void PlacePiece(int code, const Row& piece) {
    const Row& terrain = terrains_.at(code);
    if (terrain.Number("layout") == 0) return;
    for (const bool right : {false, true}) {
      // Layout 1 reads the columns "left1" and "right1"; a "-" there means that the layout lacks
      // the piece.
      const std::string column = (right ? "right" : "left") + terrain.Text("layout");
      if (piece.Text(column) == "-") continue;
      const Corners corners = Mirrored(ReadCorners(piece), right);
      for (int index = 0; index < GroupSize; ++index) {
        PlacePair(terrain.Number("pieces") + piece.Number(column), index,
                  Piece(code, corners, index % PieceVariants));
      }
    }
  }

  // The cliff runs diagonally through a doodad that is as many tiles wide as it is high.
  void PlaceCliff(int first, int last, int code, bool right, bool ramp) {
    const int side = last - first + 1;
    Border border = BorderOf(code);
    // Ramps call Transition directly, as the key in Piece does not tell a sloping border from a
    // steep one.
    border.Sloping = ramp;
    for (int row = 0; row < side; ++row) {
      for (int column = 0; column < side; column += 2) {
        // Counts rows down from the brink, negative above it. For a left cliff of side 6, row 2
        // gives 2, 1 and 0 from left to right: foot, middle and brink.
        const int step = row - (right ? side - 2 - column : column) / 2;
        const int image = step >= 0 && step < std::ssize(CliffColumn)
                              ? Add(Transition(code, border, Mirrored(CliffColumn[step], right), 0))
                              : Plain(step < 0 ? code : Around(code), row % PieceVariants);
        art_.Groups.at(first + row).at(column) = image;
        art_.Groups.at(first + row).at(column + 1) = image + 1;
      }
    }
  }

  // Left-hand and right-hand cells take turns.
  void PlaceStacked(int first, int last, int code) {
    // Three levels meet in one cell: code on top, this one below it, and the terrain around this
    // one at the bottom. The lower brink is painted first and then serves as the ground for the
    // foot of the upper cliff.
    const int middle = Around(code);
    for (int group = first; group < last; group += 2) {
      // Changes with every pair of groups: first is left-hand, first + 2 right-hand.
      const bool right = (group - first) / 2 % 2 == 1;
      const Layer brink{
          Surface(middle, 0).Stuff,
          Transition(middle, BorderOf(middle), Mirrored(CliffColumn.front(), right), 0)};
      const int image = Add(
          Join(Surface(code, 0), brink, BorderOf(code), Mirrored(CliffColumn.back(), right), 0));
      for (int index = 0; index < GroupSize; ++index) PlacePair(group, index, image);
    }
  }

  void PlaceScenery(const Row& row) {
    enum class Kind { Ground, Stacked, Cliff, Ramp };
    static const std::map<std::string, Kind> kinds{
        {"ground", Kind::Ground},     {"stacked", Kind::Stacked}, {"cliff_left", Kind::Cliff},
        {"cliff_right", Kind::Cliff}, {"ramp_left", Kind::Ramp},  {"ramp_right", Kind::Ramp}};
    const Kind kind = row.Choice("kind", kinds);
    const int first = row.Number("first");
    const int last = row.Number("last");
    const int code = row.Number("terrain");
    if (kind == Kind::Ground) {
      PlaceGround(first, last, code);
    } else if (kind == Kind::Stacked) {
      PlaceStacked(first, last, code);
    } else {
      // Kind does not keep the side, so it is read from the end of the name.
      PlaceCliff(first, last, code, row.Text("kind").ends_with("right"), kind == Kind::Ramp);
    }
  }

  std::map<int, Row> terrains_;
  std::map<std::pair<int, int>, Layer> surfaces_;
  std::map<std::pair<int, int>, int> plainImages_;
  std::map<std::tuple<int, Corners, int>, int> pieceImages_;
  TileArt art_;
};

}  // namespace

TileArt PaintTiles(const Path& sources, const Row& tileset) {
  return TilePainter(sources, tileset).Take();
}

}  // namespace quorvane
