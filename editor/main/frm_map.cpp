#include "main/frm_map.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStatusBar>

#include "common/dialog.h"
#include "common/menu_shortcuts.h"
#include "main/dialogs/frm_location_properties.h"
#include "main/dialogs/frm_splash.h"
#include "main/files/file_dialogs.h"
#include "main/menus.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr QSize RestoredSize(1024, 680);
constexpr int StatusBarIndent = 4;

}  // namespace

frmMap::frmMap() {
  setObjectName("frmMap");
  setContextMenuPolicy(Qt::NoContextMenu);  // Qt's own menu would offer to hide the toolbar.
  setCentralWidget(body_);
  resize(RestoredSize);
  KeepWithinScreen(*this);

  BuildFileMenu();
  BuildEditMenu();
  BuildLayerMenu();
  BuildScenarioMenu();
  BuildOtherMenus();
  BuildPopup();
  BuildToolbar();
  BuildStatusBar();
  // The key handler leaves the player box what is typed into it, so Delete clears its digits
  // there instead of deleting the selection.
  GiveShortcutsToMenus(*this, *menuBar(), {{numPlayer_, QKeySequence(Qt::Key_Delete)}});

  cboLayer_->addItems(
      {"Terrain Layer", "Sprites Layer", "유닛 편집", "로케이션 편집", "Fog of War Layer"});
  // The keys would otherwise go on changing the layer after the mouse has chosen one.
  cboLayer_->setFocusPolicy(Qt::TabFocus);
  connect(cboLayer_, &QComboBox::currentIndexChanged, this,
          [this](int index) { ChangeLayer(static_cast<Layer>(index)); });
  connect(&layers_, &Layers::PopupRequested, this, &frmMap::ShowPopup);
  connect(&layers_, &Layers::ChoiceDropped, objectPicker_, &ObjectPicker::Forget);
  connect(&files_, &FileCommands::NamesChanged, this, &frmMap::ShowNames);
  connect(&files_, &FileCommands::MapAdded, this, [this](MapHandle hMap) {
    ShowMap(hMap);
    terrainPicker_->ResetBrush();
  });
}

frmMap::~frmMap() {
  if (running_) Shutdown();
  // The view and the panels must not outlive the state that they refer to.
  delete body_;
}

void frmMap::BuildStatusBar() {
  statusBar()->setObjectName("sbrMain");
  statusBar()->setContentsMargins(StatusBarIndent, 0, 0, 0);
  for (const char* key : {"Map Pos", "Player", "Race", "Layer", "Unit Info", "Brush", "Info"}) {
    auto* panel = Named<QLabel>(key);
    statusBar()->addWidget(panel, 1);
    if (panel->objectName() != "Map Pos") continue;
    panel->setTextFormat(Qt::PlainText);
    // With a fixed size, a new text at every pointer step does not lay the window out again.
    panel->setFixedSize(fontMetrics().size(0, "(-00000, -00000) <-0000, -0000>"));
    connect(&layers_, &Layers::PointerMoved, panel, &QLabel::setText);
  }
}

// The window sees every key before the control that has the focus does.
bool frmMap::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::KeyPress || QApplication::activePopupWidget()) return false;
  if (menuBar()->hasFocus()) return false;
  return layers_.KeyDown(ReadKey(*static_cast<QKeyEvent*>(event)));
}

void frmMap::ChangeLayer(Layer layer) {
  layers_.ChangeTo(layer);
  // From the panel that goes, Qt would hand the focus to the first box or button of the next.
  if (!cboLayer_->hasFocus()) view_->setFocus();
  if (layer == Layer::Terrain) {
    terrainPicker_->Redraw();
    body_->ShowPanel(terrainPicker_);
  } else if (EditsObjects(layer)) {
    objectPicker_->EnterLayer();
    body_->ShowPanel(objectPicker_);
  } else if (layer == Layer::Locations) {
    body_->ShowPanel(locationPanel_);
  }
}

void frmMap::SetTerrainSelection(TerrainTool tool, int object) {
  cboLayer_->setCurrentIndex(static_cast<int>(Layer::Terrain));
  terrainPicker_->Redraw();
  state_.SelectionType = tool;
  state_.SelectedObject = object;
}

std::optional<ObjectChoice> frmMap::TreeChoice() {
  const ObjectLayer* const objects = layers_.Objects();
  return objects ? std::optional(objects->Choice(objectPicker_->SelectedItem())) : std::nullopt;
}

void frmMap::ShowMap(MapHandle hMap) {
  // The number of a location means nothing on another map.
  if (hMap != CurrentMap()) state_.LClicked = NoObject;
  maps_.SetCurrent(hMap);
  layers_.Interrupt();
  ShowNames();
  EnableMapControls();
  view_->ShowMap();
  view_->setFocus();
  terrainPicker_->Redraw();
  LocFillList();
  if (CurrentMap() != NoMap) terrainPicker_->SetLargestBrush(view_->MapSize());
}

void frmMap::CloseMap() {
  const MapHandle hMap = CurrentMap();
  if (hMap == NoMap || !files_.FileSavePrompt()) return;
  windows_.MapClosed(hMap);
  triggers_.MapClosed(hMap);
  MapClose(hMap);
  maps_.Remove(hMap);
  const auto others = maps_.Handles();
  ShowMap(others.empty() ? NoMap : others.front());
}

void frmMap::ShowNames() {
  setWindowTitle(CurrentMap() == NoMap ? "Quorvane"
                                       : "Quorvane - [" + maps_[CurrentMap()].MapTitle() + "]");
  for (MapHandle hMap = 0; hMap < MaxOpenMaps; ++hMap) {
    openMaps_[hMap]->setVisible(maps_.MapInUse(hMap));
    if (maps_.MapInUse(hMap)) openMaps_[hMap]->setText(Literal(maps_[hMap].MapTitle()));
  }
  FillRecentMaps();
}

void frmMap::FillRecentMaps() {
  recentPaths_ = LoadRecentMaps();
  for (int i = 0; i < RecentMapCount; ++i) {
    const Path& path = recentPaths_[i];
    recentMaps_[i]->setText('&' + QString::number(i + 1) + ' ' +
                            (path.empty() ? "(No File)" : Literal(GetFileName(path))));
  }
}

void frmMap::EnableMapControls() {
  const bool enabled = CurrentMap() != NoMap;
  for (QAction* command : std::as_const(needingMap_)) command->setEnabled(enabled);
  for (QWidget* control : std::initializer_list<QWidget*>{
           cboLayer_, numPlayer_, &objectPicker_->UnitsTree(), view_, minimap_}) {
    control->setEnabled(enabled);
  }
}

Path frmMap::CDLOpen(const FileRequest& request) { return ChooseFileToOpen(this, request); }

Path frmMap::CDLSave(const FileRequest& request) { return ChooseFileToSave(this, request); }

bool frmMap::FileSaveMapAs(MapHandle hMap, const Path& path, int format) {
  return files_.FileSaveMapAs(hMap, path, format);
}

void frmMap::MarkChanged(MapHandle hMap) {
  if (maps_.MapInUse(hMap)) maps_[hMap].MarkChanged();
}

std::optional<std::string> frmMap::UnitName(int unitType) const {
  const QTreeWidgetItem* const item = objectPicker_->UnitsTree().Item(unitType);
  return item ? std::optional(TreeView::TextOf(item)) : std::nullopt;
}

void frmMap::EditLocation(MapHandle hMap, int index) {
  frmLocationProperties(*this).Load(hMap, index);
  MarkChanged(hMap);
}

void frmMap::EditUnitSettings(MapHandle hMap, int unitType) { settings_.EditUnits(hMap, unitType); }

}  // namespace quorvane
