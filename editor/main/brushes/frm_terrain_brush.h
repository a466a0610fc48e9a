// The window in which custom terrain brushes are kept, edited and chosen.
#pragma once

#include <QListWidget>
#include <optional>
#include <vector>

#include "common/dialog.h"
#include "common/map_text_box.h"
#include "common/number_box.h"
#include "main/brushes/brush.h"
#include "main/brushes/brush_canvas.h"
#include "main/workspace.h"

namespace quorvane {

class frmTerrainBrush : public Dialog {
 public:
  explicit frmTerrainBrush(Workspace& workspace);
  ~frmTerrainBrush() override;

  void Load(MapHandle hMap);
  // Hides the window if it shows that map's tiles. The brushes are kept.
  void MapClosed(MapHandle hMap);

  // These act on the main window's current map, in tiles. The right and bottom edges are exclusive.
  void CaptureBrush(int left, int top, int right, int bottom);
  void DrawCurrent(int col, int row);

  // The current brush in the current map's tiles: as much of it as the main window could show.
  const ImageContext& Picture();
  // In cells; 0 by 0 with no current brush.
  QSize BrushSize() const;
  // Unmarks the list's entry, and leaves everything else as it is.
  void ClearSelection();

 protected:
  void CloseBoxPressed() override;

 private:
  QLayout* LayOut();
  void UseMap(MapHandle hMap);

  void FillBrushList();
  void AddEntry(int slot);
  void SelectEntry(int row);
  void ChooseSelected();
  void EnableProperties(bool enabled);

  void AddBrush(BRSH brush);
  void DeleteBrush();
  void ApplyName();
  void ApplyBrushSize();
  void ApplyProperties();

  void ShowSize();
  ImageContext& DrawBrush();
  void PointerStep(const PointerEvent& event);
  void PaintCell(QPoint cell, int value, int mode);

  void SaveBrushes();
  void LoadBrushes();

  Workspace& workspace_;
  MapHandle hMap_ = NoMap;
  std::vector<BRSH> brushes_;  // By slot.
  int currentBrush_ = NoObject;
  std::optional<QPoint> lastCell_;

  ImageContext preview_;
  MapHandle previewMap_ = NoMap;  // The map that it was drawn for; none once it is out of date.

  MapTextBox* txtName_ = new MapTextBox("txtName", MapTextBox::SingleLine);
  NumberBox* numWidth_ = new NumberBox("numWidth", 1, MaxMapSide, 1);
  NumberBox* numHeight_ = new NumberBox("numHeight", 1, MaxMapSide, 1);
  QListWidget* lstBrushes_ = Named<QListWidget>("lstBrushes");
  BrushCanvas* canvas_ = new BrushCanvas;
};

}  // namespace quorvane
