// The main window: starting it, working in it, and the memory that it takes.
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <fstream>

#include "driver/input.h"
#include "main/frm_map.h"
#include "platform/registry.h"
#include "report.h"
#include "support/engine_test.h"

namespace quorvane {
namespace {

constexpr int MapSide = 256;
constexpr int MapPixels = MapSide * TileSize;
constexpr int UnitCount = 1650;
constexpr int HighDirt = 4;
constexpr double PageMebibytes = 320;  // Of five such maps.

// Answers the seconds from the end of the splash to the first picture of the main window.
double Start(frmMap& window) {
  RegistryKey key(EditorKey);
  key.Set("Version", ProgramVersion().toStdString());
  key.Save();
  DLLClose();

  QElapsedTimer clock;
  WhileModal(
      "frmSplash", [&window] { window.Start(); },
      [&clock](QWidget& splash) {
        splash.hide();
        clock.start();
      });
  window.repaint();
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;

  Find<QTimer>(window, "timBackup").stop();
  window.showNormal();
  QApplication::processEvents();
  window.resize(window.size() + QSize(ViewWidth, ViewHeight) - Find(window, "picMap").size());
  QApplication::processEvents();
  return seconds;
}

void CreateFullMap(frmMap& window) {
  window.FileNewMap({"Title", "Description", MapSide, MapSide, Jungle, Dirt, 10});
  for (int i = 0; i < UnitCount; ++i) {
    UnitAdd(window.CurrentMap(), i % UnitTypeCount, i % PlayerCount, i * 787 % MapPixels,
            i * 1331 % MapPixels);
  }
  window.RedrawMap();
}

// Each step runs from the event to the repainted window.
void MeasureEditing() {
  frmMap window;
  Report("From the splash to the main window", Start(window), 0.5, "s");
  CreateFullMap(window);
  QWidget& view = Find(window, "picMap");
  const double copy = ViewCopySeconds();
  int step = 0;
  const auto report = [&](const std::string& what, double atMost, const auto& work) {
    const double seconds = Seconds([&] {
      work(++step);
      QApplication::processEvents();
    });
    Report(what, seconds / copy, atMost, "copies");
  };
  const auto moveOn = [&view](int n) { MouseMove(view, {100 + n % 50 * TileSize, 500}); };

  ClickItem(Find<TreeView>(window, "tvwUnits"), 0);
  report("Hover step with a ghost", 5, moveOn);

  window.SetTerrainSelection(TerrainTool::TerrainType, HighDirt);
  Click(window, "cmdBrushMode");
  MouseDown(view, {100, 500});
  report("Painting step with its redraw and minimap", 20, moveOn);
  MouseUp(view, {100, 500});

  auto& bar = Find<QScrollBar>(window, "hsbMap");
  report("Scrolling step with its redraw and minimap", 20,
         [&bar](int n) { bar.setValue(n * TileSize % bar.maximum()); });
}

double PeakMebibytes() {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kibibytes;
  }
  return kibibytes / 1024;
}

void MeasurePeakMemory() {
  // Forgets the peak of the figures measured before.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << 5;

  frmMap window;
  Start(window);
  auto& view = Find<MapView>(window, "picMap");
  for (int map = 0; map < MaxOpenMaps; ++map) {
    CreateFullMap(window);
    // A page takes memory only once it has been seen.
    for (int y = 0; y < MapPixels; y += ViewHeight / 2) {
      for (int x = 0; x < MapPixels; x += ViewWidth / 2) view.ScrollTo({x, y});
    }
    MapSave(window.CurrentMap(), "backup.scm", FormatHybrid | FormatEditorSections);
    QApplication::processEvents();
  }
  Report("Peak memory with five 256 x 256 maps, beyond their pages",
         PeakMebibytes() - PageMebibytes, 150, "MiB");
}

const FigureGroup editing("editing", MeasureEditing);
const FigureGroup footprint("footprint", MeasurePeakMemory);

}  // namespace
}  // namespace quorvane
