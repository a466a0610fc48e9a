// Drawing the view and the minimap, and painting terrain.
#include <cmath>
#include <string>

#include "report.h"
#include "support/engine_test.h"
#include "support/memory_context.h"

namespace quorvane {
namespace {

constexpr int UnitCount = 1650;
constexpr int HighDirt = 3;  // As the isometric brush numbers it.

// Every unit type in turn, buildings included, spread over the view.
void FillViewWithUnits(MapHandle hMap) {
  for (int i = 0; i < UnitCount; ++i) {
    UnitAdd(hMap, i % UnitTypeCount, i % PlayerCount, i * 787 % ViewWidth, i * 331 % ViewHeight);
  }
}

class DrawnMap {
 public:
  explicit DrawnMap(int side) : map_(NewMap(side, side)) {}
  ~DrawnMap() { MapClose(map_); }
  DrawnMap(const DrawnMap&) = delete;
  DrawnMap& operator=(const DrawnMap&) = delete;

  MapHandle Map() const { return map_; }
  Timed Render() {
    return {[this] { TerrainRender(map_, &view_, 8, 8, ViewWidth, ViewHeight); }};
  }
  Timed Stroke() const {
    return {[this] { TerrainBrushIsom(map_, 30, 20, 1, 1, HighDirt, 10); }, [this] { Undo(map_); }};
  }
  Timed Minimap() {
    return {[this] { TerrainRenderMinimap(map_, &view_, 128, 128, 0, 0, 0, 0); }};
  }

 private:
  MapHandle map_;
  MemoryContext view_{ViewWidth, ViewHeight};
};

void MeasureDrawing() {
  const double copy = ViewCopySeconds();
  DrawnMap large(256);
  DrawnMap small(64);
  // The small map takes turns with the large one, so that both meet the same load.
  const auto report = [&](const std::string& what, Fastest seconds, double atMost) {
    Report(what + ", 256 x 256", seconds.First / copy, atMost, "copies");
    Report(what + ", 64 x 64 differs by", 100 * std::abs(seconds.First / seconds.Second - 1), 30,
           "%");
  };
  report("TerrainRender, no objects", FastestInTurns(large.Render(), small.Render()), 6);
  const Fastest strokes = FastestInTurns(large.Stroke(), small.Stroke());
  FillViewWithUnits(large.Map());
  FillViewWithUnits(small.Map());
  report("TerrainRender, 1650 units", FastestInTurns(large.Render(), small.Render()), 30);
  report("1 x 1 isometric stroke", strokes, 2);
  Report("Minimap with 1650 units, 256 x 256", FastestSeconds(large.Minimap()) / copy, 1, "copies");
}

const FigureGroup drawing("drawing", MeasureDrawing);

}  // namespace
}  // namespace quorvane
