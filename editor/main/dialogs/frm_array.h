// The window that places the chosen unit or sprite on a grid or an ellipse.
#pragma once

#include <QTabWidget>

#include "common/dialog.h"
#include "common/number_box.h"
#include "main/workspace.h"

namespace quorvane {

// Stays open beside the main window and places into the map last given to Load, even if another
// has become current since. It keeps a reference to the workspace, which must outlive it.
class frmArray : public Dialog {
 public:
  explicit frmArray(Workspace& workspace);

  void Load(MapHandle hMap);
  // Hides the window if it places into that map.
  void MapClosed(MapHandle hMap);

 private:
  QWidget* ModeTabs();
  QGroupBox* OriginFrame();

  QSize MapPixels() const;
  void SetOriginLimits();
  void ConvertOrigin();
  QPointF Centre() const;

  void PlaceArray();
  // Array has to offer FitsIn and Visit, as RectangularArray and PolarArray do.
  template <typename Array>
  void PlaceAll(const Array& array, const std::optional<ObjectChoice>& choice);

  Workspace& workspace_;
  MapHandle hMap_ = NoMap;

  QTabWidget* tabMode_ = Named<QTabWidget>("tabMode");
  // Zero is allowed here and in the count; such an array has no points, so nothing is placed.
  NumberBox* numColumns_ = new NumberBox("numColumns", 0, LargestWord, 1);
  NumberBox* numRows_ = new NumberBox("numRows", 0, LargestWord, 1);
  NumberBox* numSpacingX_ = new NumberBox("numSpacingX", 0, LargestWord, TileSize);
  NumberBox* numSpacingY_ = new NumberBox("numSpacingY", 0, LargestWord, TileSize);
  QCheckBox* chkRectFilled_ = CheckBox("chkRectFilled", "Filled");
  NumberBox* numCount_ = new NumberBox("numCount", 0, LargestWord, 1);
  NumberBox* numRadiusX_ = new NumberBox("numRadiusX", 0, LargestWord, TileSize);
  NumberBox* numRadiusY_ = new NumberBox("numRadiusY", 0, LargestWord, TileSize);
  NumberBox* numPhase_ = new NumberBox("numPhase", 0, LargestWord);
  // This upper limit holds only until SetOriginLimits replaces it with one taken from the map's
  // size.
  NumberBox* numOriginX_ = new NumberBox("numOriginX", 0, LargestWord);
  NumberBox* numOriginY_ = new NumberBox("numOriginY", 0, LargestWord);
  QCheckBox* chkGrid_ = CheckBox("chkGrid", "Grid Units");
};

}  // namespace quorvane
