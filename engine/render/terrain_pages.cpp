#include "render/terrain_pages.h"

#include <cstring>

namespace quorvane {
namespace {

constexpr int PageTiles = 32;
constexpr int PageSize = PageTiles * TileSize;

int PagesFor(int tiles) { return (tiles + PageTiles - 1) / PageTiles; }

// The memory of pages that closed maps rendered, for the next maps' pages: the allocator gives
// fresh pages back to the system on a free, and taking them anew page-faulted a whole drawing's
// time on the first view of each map opened. As many as the largest view shows are kept.
constexpr std::size_t MostSparePages = 9;
// Never destroyed: a map that is still open at exit gives its pages back after other statics.
std::vector<Bytes>& sparePages = *new std::vector<Bytes>;

void TileBlit(const TileImage& image, Bytes& page, int x, int y) {
  std::uint8_t* corner = &page[y * PageSize + x];
  for (int row = 0; row < TileSize; ++row) {
    std::memcpy(corner + row * PageSize, &image[row * TileSize], TileSize);
  }
}

}  // namespace

TerrainPages::TerrainPages(const TilesetClass& tileset, const TileGrid& tiles)
    : tileset_(&tileset),
      pagesAcross_(PagesFor(tiles.Width())),
      pagesDown_(PagesFor(tiles.Height())),
      pages_(pagesAcross_ * pagesDown_) {}

TerrainPages& TerrainPages::operator=(TerrainPages&& other) noexcept {
  if (this != &other) {
    GiveUpPages();
    tileset_ = other.tileset_;
    pagesAcross_ = other.pagesAcross_;
    pagesDown_ = other.pagesDown_;
    pages_ = std::move(other.pages_);
  }
  return *this;
}

TerrainPages::~TerrainPages() { GiveUpPages(); }

void TerrainPages::FreeSparePages() { sparePages = {}; }

void TerrainPages::GiveUpPages() {
  for (Bytes& page : pages_) {
    if (sparePages.size() == MostSparePages) break;
    if (!page.empty()) sparePages.push_back(std::move(page));
  }
  pages_.clear();
}

bool TerrainPages::Covers(int col, int row) const {
  return col >= 0 && col / PageTiles < pagesAcross_ && row >= 0 && row / PageTiles < pagesDown_;
}

void TerrainPages::TerrainRedrawRect(const TileGrid& tiles, const TileRect& rect) {
  const TileRect area = rect.ClippedTo(tiles);
  for (int row = area.Row; row < area.Row + area.Height; ++row) {
    for (int col = area.Col; col < area.Col + area.Width; ++col) {
      Bytes& page = Page(col / PageTiles, row / PageTiles);
      if (page.empty()) continue;
      TileBlit(tileset_->Image(tiles.At(col, row)), page, col % PageTiles * TileSize,
               row % PageTiles * TileSize);
    }
  }
}

void TerrainPages::Draw(const TileGrid& tiles, const Surface& surface, const View& view) {
  const auto shows = [](Coordinate start, Coordinate viewSize, int surfaceSize) {
    return start > -PageSize && start < viewSize && start < surfaceSize;
  };
  for (int down = 0; down < pagesDown_; ++down) {
    for (int across = 0; across < pagesAcross_; ++across) {
      const Point at{across * PageSize - view.Scroll.X, down * PageSize - view.Scroll.Y};
      if (shows(at.X, view.Width, surface.Width) && shows(at.Y, view.Height, surface.Height)) {
        BlitSquare(surface, at, RenderedPage(tiles, across, down).data(), PageSize,
                   tileset_->Colors());
      }
    }
  }
}

const Bytes& TerrainPages::RenderedPage(const TileGrid& tiles, int across, int down) {
  Bytes& page = Page(across, down);
  if (page.empty()) {
    if (!sparePages.empty()) {
      page = std::move(sparePages.back());
      sparePages.pop_back();
    }
    // Beyond the map's edge a page stays blank.
    page.assign(PageSize * PageSize, 0);
    TerrainRedrawRect(tiles, {across * PageTiles, down * PageTiles, PageTiles, PageTiles});
  }
  return page;
}

void TileDraw(const Surface& surface, Point at, const TilesetClass& tileset, TileId tile) {
  BlitSquare(surface, at, tileset.Image(tile).data(), TileSize, tileset.Colors());
}

}  // namespace quorvane
