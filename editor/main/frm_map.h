// The main window. Its parts own their state; it wires them up and answers the other windows.
#pragma once

#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <memory>

#include "main/files/file_commands.h"
#include "main/layers/layers.h"
#include "main/view/location_panel.h"
#include "main/view/minimap.h"
#include "main/view/side_column.h"
#include "settings/settings_windows.h"
#include "triggers/trigger_windows.h"

namespace quorvane {

// A forward declaration is enough for the unique_ptr below because the constructor and destructor
// are defined in a source file that includes the whole class; moving either into this header would
// need that include here.
class frmSplash;

class frmMap : public QMainWindow, public Workspace {
 public:
  frmMap();
  ~frmMap() override;

  // Starts the engine and shows the window. False when the program has to end instead.
  bool Start();

  QWidget* Window() override { return this; }
  void Close() override { close(); }
  Path CDLOpen(const FileRequest& request) override;
  Path CDLSave(const FileRequest& request) override;
  void RedrawMap() override { view_->RedrawMap(); }
  // Ignores a handle that has no open map, so a caller need not check whether the map was closed
  // meanwhile.
  void MarkChanged(MapHandle hMap) override;
  // The handle must belong to an open map: the lookup throws on an empty slot or a handle out of
  // range.
  MemberFolder& Members(MapHandle hMap) override { return maps_[hMap].Members; }
  std::optional<std::string> UnitName(int unitType) const override;
  void EditLocation(MapHandle hMap, int index) override;

  MapHandle CurrentMap() const override { return maps_.Current(); }
  // NoMap is a valid argument: it leaves no map current and disables the controls that need one.
  void ShowMap(MapHandle hMap) override;
  void FileNewMap(const NewMapRequest& request) override { files_.FileNewMap(request); }
  bool FileSaveMapAs(MapHandle hMap, const Path& path, int format) override;
  void MiniMapUpdate() override { minimap_->MiniMapRedraw(); }
  void LocFillList() override { locationPanel_->LocFillList(); }
  GridOptions& Grid() override { return grid_; }
  const EditingState& Editing() const override { return state_; }
  void SetTerrainSelection(TerrainTool tool, int object) override;
  void UseRectBrush() override { terrainPicker_->SetIsometric(false); }
  std::optional<ObjectChoice> TreeChoice() override;
  void EditUnitSettings(MapHandle hMap, int unitType) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // AddCommands names an entry by its menu's prefix and its position from 0, separators included.
  // Inserting a line into the Edit menu above these entries shifts the numbers, which must then be
  // changed here.
  static constexpr char GridSnapEntry[] = "mnuE_7";
  static constexpr char ShowGridEntry[] = "mnuE_8";
  static constexpr char ShowLocationsEntry[] = "mnuE_9";

  // frm_map.cpp
  void BuildStatusBar();
  void ChangeLayer(Layer layer);
  void CloseMap();
  void ShowNames();
  void FillRecentMaps();
  void EnableMapControls();

  // frm_map_commands.cpp
  void BuildFileMenu();
  void BuildEditMenu();
  void BuildLayerMenu();
  void BuildScenarioMenu();
  void BuildOtherMenus();
  void BuildPopup();
  void BuildToolbar();
  QMenu* AddMenu(const QString& name, const QString& caption);
  // Gives null for an unknown name, and the callers use the result unchecked, so the menu must
  // have been built before and the name must match exactly.
  QAction* Entry(const QString& name) const { return findChild<QAction*>(name); }
  std::function<void()> Marking(std::function<void(MapHandle)> open);
  void StepHistory(std::int32_t (*step)(MapHandle));
  void ShowChanges();
  void ShowPopup(QPoint screenPosition);

  // frm_map_lifetime.cpp
  bool StartEngine();
  bool FindStarDat();
  void ApplyGridSettings();
  bool OfferToSaveAll();
  void Shutdown();

  // Members are initialised in the order of declaration, and the ones below take references to
  // those above, such as files_ to maps_ and settings_ to triggers_. Keep that order when adding
  // or moving one.
  OpenMaps maps_;
  EditingState state_;
  GridOptions grid_;
  FileCommands files_{*this, maps_};
  TriggerWindows triggers_{*this};
  SettingsWindows settings_{*this, triggers_};
  ToolWindows windows_{*this};
  std::unique_ptr<frmSplash> splash_;  // Its sound outlasts it on the screen.

  // Created without a parent; the toolbar takes ownership of this box and of the number box when
  // BuildToolbar adds them.
  QComboBox* cboLayer_ = Named<QComboBox>("cboLayer");
  NumberBox* numPlayer_ = new NumberBox("numPlayer", 1, 256, 1);
  MapView* view_ = new MapView(*this);
  Minimap* minimap_ = new Minimap(*this, *view_);
  TerrainPicker* terrainPicker_ = new TerrainPicker(*this, state_, windows_);
  ObjectPicker* objectPicker_ = new ObjectPicker(*this, state_, *view_);
  LocationPanel* locationPanel_ = new LocationPanel(*this, state_, *view_);
  SideColumnLayout* body_ =
      new SideColumnLayout(minimap_, {terrainPicker_, objectPicker_, locationPanel_}, view_);
  Layers layers_{{*this, state_, *view_}, *terrainPicker_, *objectPicker_, *numPlayer_, windows_};

  QMenu* mnuPopup_ = Named<QMenu>("mnuPopup", this);
  // Runs parallel to recentPaths_: entry i opens path i.
  QList<QAction*> recentMaps_;
  std::array<Path, RecentMapCount> recentPaths_;  // As listed; another editor may have added more.
  // Indexed by map handle. The entry of a handle without a map is hidden, not removed, so the
  // positions never shift.
  QList<QAction*> openMaps_;
  // Enabled only while a map is current; EnableMapControls goes through the list at every ShowMap.
  QList<QAction*> needingMap_;
  // True from the successful end of Start until Shutdown. The destructor and closeEvent look at
  // it, so the shutdown neither runs for a start that failed nor runs twice.
  bool running_ = false;
};

}  // namespace quorvane
