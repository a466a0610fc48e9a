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

struct Costs {
  double BareView;
  double FullView;
  double Stroke;
  double Minimap;
};

// Every unit type in turn, buildings included, spread over the view.
void FillViewWithUnits(MapHandle hMap) {
  for (int i = 0; i < UnitCount; ++i) {
    UnitAdd(hMap, i % UnitTypeCount, i % PlayerCount, i * 787 % ViewWidth, i * 331 % ViewHeight);
  }
}

Costs MeasureMap(int side) {
  const MapHandle hMap = NewMap(side, side);
  MemoryContext view(ViewWidth, ViewHeight);
  const auto render = [&] { TerrainRender(hMap, &view, 8, 8, ViewWidth, ViewHeight); };
  Costs costs{};
  costs.BareView = Seconds(render);
  costs.Stroke =
      Seconds([&] { TerrainBrushIsom(hMap, 30, 20, 1, 1, HighDirt, 10); }, [&] { Undo(hMap); });
  FillViewWithUnits(hMap);
  costs.FullView = Seconds(render);
  costs.Minimap = Seconds([&] { TerrainRenderMinimap(hMap, &view, 128, 128, 0, 0, 0, 0); });
  MapClose(hMap);
  return costs;
}

void MeasureDrawing() {
  const double copy = ViewCopySeconds();
  const Costs small = MeasureMap(64);
  const Costs large = MeasureMap(256);
  const auto report = [&](const std::string& what, double Costs::*cost, double atMost) {
    Report(what + ", 256 x 256", large.*cost / copy, atMost, "copies");
    Report(what + ", 64 x 64 differs by", 100 * std::abs(large.*cost / small.*cost - 1), 30, "%");
  };
  report("TerrainRender, no objects", &Costs::BareView, 6);
  report("TerrainRender, 1650 units", &Costs::FullView, 30);
  report("1 x 1 isometric stroke", &Costs::Stroke, 2);
  Report("Minimap with 1650 units, 256 x 256", large.Minimap / copy, 1, "copies");
}

const FigureGroup drawing("drawing", MeasureDrawing);

}  // namespace
}  // namespace quorvane
