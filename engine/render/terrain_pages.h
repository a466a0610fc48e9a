// A map's terrain, kept as ready 8-bit pages so that a redraw is one block copy per page.
#pragma once

#include <vector>

#include "game/tileset_class.h"
#include "render/blit.h"
#include "scenario/tile_rect.h"

namespace quorvane {

// A page takes a megabyte, so each is rendered only when it first comes into view.
class TerrainPages {
 public:
  TerrainPages() = default;
  TerrainPages(const TilesetClass& tileset, const TileGrid& tiles);
  TerrainPages(TerrainPages&& other) noexcept = default;
  TerrainPages& operator=(TerrainPages&& other) noexcept;
  ~TerrainPages();

  // Gives back the memory of the pages that closed maps left for the next ones.
  static void FreeSparePages();

  const TilesetClass& Tileset() const { return *tileset_; }
  // The last pages may reach beyond the map.
  bool Covers(int col, int row) const;

  // These take the grid that the pages were made for.
  void TerrainRedrawRect(const TileGrid& tiles, const TileRect& rect);
  void Draw(const TileGrid& tiles, const Surface& surface, const View& view);

 private:
  Bytes& Page(int across, int down) { return pages_[down * pagesAcross_ + across]; }
  const Bytes& RenderedPage(const TileGrid& tiles, int across, int down);
  void GiveUpPages();

  const TilesetClass* tileset_ = nullptr;
  int pagesAcross_ = 0;
  int pagesDown_ = 0;
  std::vector<Bytes> pages_;  // Empty until rendered.
};

void TileDraw(const Surface& surface, Point at, const TilesetClass& tileset, TileId tile);

}  // namespace quorvane
