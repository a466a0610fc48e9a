// Whether closing a map gives back all that it took.
#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "report.h"
#include "support/engine_test.h"
#include "support/memory_context.h"

namespace quorvane {
namespace {

constexpr char MapFile[] = "memory.scx";

double ResidentMebibytes() {
  // The allocator keeps freed memory for a while, which is no growth.
  malloc_trim(0);
  long size = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void OpenEditAndClose(MemoryContext& view) {
  const MapHandle hMap = OpenMap(MapFile);
  UnitAdd(hMap, 0, 0, 100, 100);
  TerrainBrushBlock(hMap, 0, 0, 256, 256, Dirt, BlockTerrain, 10);
  TerrainRender(hMap, &view, 0, 0, ViewWidth, ViewHeight);
  Undo(hMap);
  MapClose(hMap);
}

void MeasureMemory() {
  MapSave(NewMap(256, 256), MapFile, FormatBroodWar);
  MemoryContext view(ViewWidth, ViewHeight);
  // The first time fills the caches that all maps share.
  OpenEditAndClose(view);
  const double before = ResidentMebibytes();
  for (int i = 0; i < 100; ++i) OpenEditAndClose(view);
  Report("Growth from opening and closing a map 100 times", ResidentMebibytes() - before, 0.25,
         "MiB");
}

const FigureGroup memory("memory", MeasureMemory);

}  // namespace
}  // namespace quorvane
