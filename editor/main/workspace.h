// What the main window's own dialogs and tool windows need from it.
#pragma once

#include <optional>
#include <string>

#include "common/host.h"
#include "main/editing_state.h"
#include "main/layers/object_choice.h"

namespace quorvane {

struct NewMapRequest {
  std::string ScenarioName;
  std::string ScenarioDesc;
  int Width = 0;
  int Height = 0;
  TilesetId Tileset = 0;
  TerrainCode Terrain = 0;
  int Clutter = 0;
};

class Workspace : public Host {
 public:
  // NoMap when none is open.
  virtual MapHandle CurrentMap() const = 0;
  // Makes an open map the current one, and shows it afresh.
  virtual void ShowMap(MapHandle hMap) = 0;
  // These two report their own failures. A map that was saved takes the path as its name.
  virtual void FileNewMap(const NewMapRequest& request) = 0;
  virtual bool FileSaveMapAs(MapHandle hMap, const Path& path, int format) = 0;

  virtual void MiniMapUpdate() = 0;
  virtual void LocFillList() = 0;

  virtual GridOptions& Grid() = 0;
  virtual const EditingState& Editing() const = 0;
  // Switches to the Terrain layer with this tool.
  virtual void SetTerrainSelection(TerrainTool tool, int object) = 0;
  // Sets the brush mode to "Rect".
  virtual void UseRectBrush() = 0;
  // What the layer, the selected item of its tree and the player box amount to. Its Number is
  // NoObject when no item is selected; there is none at all outside the Sprites and Units layers.
  virtual std::optional<ObjectChoice> TreeChoice() = 0;

  // Runs the unit settings window on a type.
  virtual void EditUnitSettings(MapHandle hMap, int unitType) = 0;
};

}  // namespace quorvane
