/*
 * Keeps the list of custom brushes and lets the user name, size, paint, save and load them. A
 * brush is known by its slot, its index in brushes_, which its list entry carries and which the
 * workspace gets as the selected object. Choosing an entry goes through ChooseSelected, which sets
 * currentBrush_, fills the boxes and switches the tool. Typed values reach the brush when a box
 * loses the focus, or through ApplyProperties in commands that may come earlier. Setting
 * previewMap_ to NoMap marks the picture for the map as stale, and Picture then renders it anew.
 */
#include "main/brushes/frm_terrain_brush.h"

#include <algorithm>
#include <utility>

#include "common/code_page.h"
#include "common/messages.h"
#include "main/map_size.h"
#include "platform/replacement.h"

namespace quorvane {
namespace {

constexpr int Margin = 8;
constexpr int SlotRole = Qt::UserRole;
constexpr QSize OneCell(TileSize, TileSize);

BRSH UntitledBrush() {
  BRSH brush;
  brush.Create("Untitled", 1, 1);
  return brush;
}

FileRequest BrushFileRequest(const QString& title) {
  return {
      title, "Quorvane Custom Brushes (*.qvb)|*.qvb", "qvb", LoadSettings().PathBrushes.Folder, {}};
}

// A box cannot show a side that is longer than the map, so only a typed number counts.
int TypedSide(const NumberBox* box, int side) {
  // A brush of 300 columns on a map of 128 keeps its 300 when the user typed just a height.
  return box->Edited() && box->ShowValue() ? box->Whole() : side;
}

}  // namespace

frmTerrainBrush::frmTerrainBrush(Workspace& workspace)
    : Dialog("frmTerrainBrush", "Custom Brushes", workspace.Window()), workspace_(workspace) {
  SetResizableContent(LayOut(), {}, {640, 440});

  connect(txtName_, &MapTextBox::LostFocus, this, &frmTerrainBrush::ApplyName);
  connect(numWidth_, &NumberBox::LostFocus, this, &frmTerrainBrush::ApplyBrushSize);
  connect(numHeight_, &NumberBox::LostFocus, this, &frmTerrainBrush::ApplyBrushSize);
  connect(lstBrushes_, &QListWidget::itemSelectionChanged, this, &frmTerrainBrush::ChooseSelected);
  // A click on the marked entry takes the tool back from a tile that was picked meanwhile.
  connect(lstBrushes_, &QListWidget::itemClicked, this, &frmTerrainBrush::ChooseSelected);
  connect(canvas_, &BrushCanvas::Exposed, this, &frmTerrainBrush::DrawBrush);
  connect(canvas_, &BrushCanvas::MouseMove, this, &frmTerrainBrush::PointerStep);
  connect(canvas_, &BrushCanvas::MouseDown, this, [this](const PointerEvent& event) {
    // Otherwise a press on the cell that the pointer already hovers over would count as no step
    // and paint nothing.
    lastCell_.reset();
    PointerStep(event);
  });
}

frmTerrainBrush::~frmTerrainBrush() {
  // The controls outlive the brushes, and report the loss of the focus as they go.
  for (QObject* control : findChildren<QWidget*>()) control->disconnect(this);
}

QLayout* frmTerrainBrush::LayOut() {
  auto* cmdNew = Button("cmdNew", "New Brush");
  auto* cmdDelete = Button("cmdDelete", "Delete");
  auto* cmdSave = Button("cmdSave", "Save...");
  auto* cmdLoad = Button("cmdLoad", "Load...");
  auto* cmdOk = Button("cmdOk", "OK");
  OnClick(cmdNew, [this] { AddBrush(UntitledBrush()); });
  OnClick(cmdDelete, [this] { DeleteBrush(); });
  OnClick(cmdSave, [this] { SaveBrushes(); });
  OnClick(cmdLoad, [this] { LoadBrushes(); });
  // Leaves the brush selected as the tool, whereas CloseBoxPressed gives the tool up.
  OnClick(cmdOk, [this] {
    ApplyProperties();
    hide();
  });
  SetDefaultButton(cmdOk);

  auto* fraProperties =
      Frame("fraProperties", "Brush Properties",
            Form({{"Name:", txtName_}, {"Width:", numWidth_}, {"Height:", numHeight_}}));
  // The list's own width is ignored, so the properties above it decide how wide the column is.
  lstBrushes_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
  QBoxLayout* body = Row({Column({fraProperties, Grow(lstBrushes_)}), Grow(canvas_)});
  body->setContentsMargins(0, 0, 0, Margin);
  QBoxLayout* content =
      Column({Grow(body), Row({cmdNew, cmdDelete, cmdSave, cmdLoad, Stretch, cmdOk})});
  content->setContentsMargins(QMargins() + Margin);
  content->setSpacing(Margin);
  return content;
}

void frmTerrainBrush::Load(MapHandle hMap) {
  // Typed values belong to the brush shown until now, so they are applied before the boxes get the
  // limits of another map.
  ApplyProperties();
  UseMap(hMap);
  EnableProperties(false);
  canvas_->SetCells({});
  FillBrushList();
  workspace_.UseRectBrush();
  ShowModeless();
}

void frmTerrainBrush::UseMap(MapHandle hMap) {
  hMap_ = hMap;
  const QSize tiles = SizeOfMap(hMap);
  numWidth_->SetMax(tiles.width());
  numHeight_->SetMax(tiles.height());
}

void frmTerrainBrush::MapClosed(MapHandle hMap) {
  previewMap_ = NoMap;  // The next map may get the same handle.
  if (hMap != hMap_) return;
  // A typed size redraws the brush with hMap_, so this comes before hMap_ is dropped.
  ApplyProperties();
  hide();
  hMap_ = NoMap;
}

void frmTerrainBrush::CloseBoxPressed() {
  ApplyProperties();
  workspace_.SetTerrainSelection(TerrainTool::None, NoObject);
}

void frmTerrainBrush::CaptureBrush(int left, int top, int right, int bottom) {
  // The tiles are read through hMap_, which may still be that of another map.
  UseMap(workspace_.CurrentMap());
  BRSH brush = UntitledBrush();
  brush.Capture(hMap_, left, top, right, bottom);
  AddBrush(std::move(brush));
  activateWindow();
}

void frmTerrainBrush::DrawCurrent(int col, int row) {
  if (currentBrush_ == NoObject) return;
  // The user can have turned to another map since the brush was shown. The boxes then need its
  // limits, and the canvas its tiles.
  if (hMap_ != workspace_.CurrentMap()) {
    UseMap(workspace_.CurrentMap());
    DrawBrush();
  }
  brushes_[currentBrush_].Draw(hMap_, col, row);
}

const ImageContext& frmTerrainBrush::Picture() {
  // The first cell may stick out of the view by almost its whole size.
  const QSize room = workspace_.Window()->size() + OneCell;
  // The cells are bounded before they are multiplied, since a brush from a file can be so long
  // that its pixels would overflow an int. The second bound then limits the pixels.
  const QSize size = (BrushSize().boundedTo(room) * TileSize).boundedTo(room);
  // The image is kept while map and size stay the same. A change that these two do not show, such
  // as a painted cell, has to reset previewMap_.
  if (previewMap_ != workspace_.CurrentMap() || preview_.Size() != size) {
    previewMap_ = workspace_.CurrentMap();
    preview_.Resize(size);
    preview_.Fill(palette().window().color());
    if (currentBrush_ != NoObject) brushes_[currentBrush_].Render(previewMap_, preview_, 0, 0);
  }
  return preview_;
}

QSize frmTerrainBrush::BrushSize() const {
  return currentBrush_ == NoObject ? QSize(0, 0) : brushes_[currentBrush_].GetDimensions();
}

void frmTerrainBrush::ClearSelection() {
  // This silences the list's own signals, so ChooseSelected does not run. The selection model
  // still tells the list what to repaint.
  const QSignalBlocker silence(lstBrushes_);
  lstBrushes_->selectionModel()->clear();
}

void frmTerrainBrush::FillBrushList() {
  // Clearing the list would otherwise report a changed selection, and ChooseSelected would take
  // the tool away.
  const QSignalBlocker silence(lstBrushes_);
  lstBrushes_->clear();
  for (int slot = 0; slot < std::ssize(brushes_); ++slot) {
    if (brushes_[slot].InUse) AddEntry(slot);
  }
}

void frmTerrainBrush::AddEntry(int slot) {
  auto* entry = new QListWidgetItem(ShownText(brushes_[slot].Name));
  entry->setData(SlotRole, slot);
  lstBrushes_->addItem(entry);
}

// A row of -1 selects none.
void frmTerrainBrush::SelectEntry(int row) {
  {
    // Whether the list reports a change depends on what was selected before. With its signals
    // blocked, ChooseSelected runs once in either case.
    const QSignalBlocker silence(lstBrushes_);
    lstBrushes_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  }
  ChooseSelected();
}

void frmTerrainBrush::ChooseSelected() {
  const QListWidgetItem* entry = lstBrushes_->selectedItems().value(0);
  // Set before the boxes change: ShowSize reads it, and when a box loses the focus by being
  // disabled, ApplyName finds no brush to write to.
  currentBrush_ = entry ? entry->data(SlotRole).toInt() : NoObject;
  txtName_->SetText(entry ? brushes_[currentBrush_].Name : "");
  ShowSize();
  EnableProperties(entry != nullptr);
  if (entry) {
    workspace_.SetTerrainSelection(TerrainTool::CustomBrush, currentBrush_);
    workspace_.UseRectBrush();
  } else {
    workspace_.SetTerrainSelection(TerrainTool::None, NoObject);
    workspace_.RedrawMap();
  }
}

void frmTerrainBrush::EnableProperties(bool enabled) {
  txtName_->setEnabled(enabled);
  numWidth_->setEnabled(enabled);
  numHeight_->setEnabled(enabled);
}

void frmTerrainBrush::AddBrush(BRSH brush) {
  // The boxes still hold what was typed for the former brush, and selecting the new one overwrites
  // them.
  ApplyProperties();
  // The first free slot is used again. With slot 1 of three deleted, the new brush goes there
  // though its entry comes last, so a row does not tell the slot.
  const auto slot = std::ranges::find(brushes_, false, &BRSH::InUse) - brushes_.begin();
  if (slot == std::ssize(brushes_)) brushes_.emplace_back();
  brushes_[slot] = std::move(brush);
  AddEntry(static_cast<int>(slot));
  SelectEntry(lstBrushes_->count() - 1);
  // Possible after SelectEntry, which has enabled the box. The user can type over the name at
  // once.
  txtName_->setFocus();
  txtName_->selectAll();
}

void frmTerrainBrush::DeleteBrush() {
  QListWidgetItem* entry = lstBrushes_->selectedItems().value(0);
  if (!entry) return;
  const int row = lstBrushes_->row(entry);
  // Without this, deleting the selected entry could make the list choose another one while the
  // slots are still changing.
  ClearSelection();
  delete entry;
  // From here on, a box that loses the focus has no brush to write to.
  const int slot = std::exchange(currentBrush_, NoObject);
  // The slot is emptied, not erased, as erasing it would shift the slots that other entries carry.
  // Just the last one can be removed.
  brushes_[slot] = {};
  if (slot + 1 == std::ssize(brushes_)) brushes_.pop_back();
  // Selects the entry above. For the first row this is -1, so none is selected and the tool is
  // given up.
  SelectEntry(row - 1);
}

void frmTerrainBrush::ApplyName() {
  if (currentBrush_ == NoObject) return;
  brushes_[currentBrush_].Name = txtName_->Text();
  for (int row = 0; row < lstBrushes_->count(); ++row) {
    QListWidgetItem* entry = lstBrushes_->item(row);
    if (entry->data(SlotRole) == currentBrush_) entry->setText(ShownText(txtName_->Text()));
  }
}

void frmTerrainBrush::ApplyBrushSize() {
  // A box that loses the focus without having been edited leaves the brush alone.
  if (currentBrush_ == NoObject || !(numWidth_->Edited() || numHeight_->Edited())) return;
  const QSize size = BrushSize();
  brushes_[currentBrush_].Resize(TypedSide(numWidth_, size.width()),
                                 TypedSide(numHeight_, size.height()));
  // Shows the size that the brush really got, which has at least one cell.
  ShowSize();
}

// For commands that leave the focus in a box.
void frmTerrainBrush::ApplyProperties() {
  ApplyName();
  ApplyBrushSize();
}

void frmTerrainBrush::ShowSize() {
  // ChooseSelected and ApplyBrushSize both come through here, so another brush or another size
  // makes the picture stale.
  previewMap_ = NoMap;
  numWidth_->SetValue(BrushSize().width());
  numHeight_->SetValue(BrushSize().height());
  // This also redraws the brush, as the canvas answers with Exposed.
  canvas_->SetCells(BrushSize());
}

// Starts from a cleared image, which removes an earlier outline, and returns it so that
// PointerStep can draw a new outline on top.
ImageContext& frmTerrainBrush::DrawBrush() {
  ImageContext& context = canvas_->Clear();
  const QPoint origin = canvas_->Origin();
  if (currentBrush_ != NoObject) {
    brushes_[currentBrush_].Render(hMap_, context, origin.x(), origin.y());
  }
  return context;
}

void frmTerrainBrush::PointerStep(const PointerEvent& event) {
  // Division rounds toward zero, so a position just left of the brush would otherwise count as
  // column 0. Cells past the right or lower edge are left to SetTile, which ignores them.
  if (currentBrush_ == NoObject || event.Position.x() < 0 || event.Position.y() < 0) return;
  const QPoint cell(event.Position.x() / TileSize, event.Position.y() / TileSize);
  // Moves within one cell end here, so a drag paints and redraws once for each cell it enters.
  if (std::exchange(lastCell_, cell) == cell) return;

  const EditingState& editing = workspace_.Editing();
  const bool tile = editing.SelectionType == TerrainTool::Tile;
  const bool canPaint = tile || editing.SelectionType == TerrainTool::TerrainType;
  // The buttons are compared as a whole, so holding two at once does nothing. Erasing works with
  // any tool, but painting needs a tile or a terrain type to be selected.
  if (event.Buttons == Qt::RightButton) {
    PaintCell(cell, 0, EmptyCell);
  } else if (canPaint && event.Buttons == Qt::LeftButton) {
    PaintCell(cell, editing.SelectedObject, tile ? BlockTile : BlockTerrain);
  } else if (canPaint && event.Buttons == Qt::NoButton) {
    // No cell changes here. The outline marks the one that a click would paint.
    DrawBrush().Rectangle(BoxAt(canvas_->Origin() + cell * TileSize, OneCell));
  }
}

void frmTerrainBrush::PaintCell(QPoint cell, int value, int mode) {
  brushes_[currentBrush_].SetTile(cell.x(), cell.y(), value, mode);
  // The size is still the same, so Picture could not tell that a cell has changed.
  previewMap_ = NoMap;
  DrawBrush();
}

void frmTerrainBrush::SaveBrushes() {
  const Path path = workspace_.CDLSave(BrushFileRequest("Save Custom Brushes"));
  if (path.empty()) return;
  RememberFolder(&Settings::PathBrushes, path);
  if (const auto error = ReplaceFile(path, WriteBrushFile(brushes_))) {
    ReportFileError("save", path, error);
  }
}

void frmTerrainBrush::LoadBrushes() {
  const Path path = workspace_.CDLOpen(BrushFileRequest("Open Custom Brushes"));
  if (path.empty()) return;
  RememberFolder(&Settings::PathBrushes, path);
  const std::optional<Bytes> file = ReadFile(path);
  if (!file) return ReportFileError("read", path);
  std::optional<std::vector<BRSH>> loaded = ReadBrushFile(*file);
  if (!loaded) return ShowError(path.string() + " is damaged, or is not a brush file.");

  // Reached once the whole file has been read, so a damaged one adds nothing. The brushes go
  // behind the present ones, in the order of the file and without filling free slots, and the
  // selection stays as it is.
  for (BRSH& brush : *loaded) {
    brushes_.push_back(std::move(brush));
    AddEntry(static_cast<int>(brushes_.size()) - 1);
  }
}

}  // namespace quorvane
