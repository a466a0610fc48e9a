// The main window's menus, pop-up menu and toolbar. Each command is declared once, in its menu.

#include <QMenuBar>
#include <QShortcut>

#include "main/dialogs/frm_about.h"
#include "main/dialogs/frm_grid_settings.h"
#include "main/dialogs/frm_new_map.h"
#include "main/dialogs/frm_resize.h"
#include "main/frm_map.h"
#include "main/menus.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

// Counts the separators: New is 0, Open 1, a separator 2, Save 3, Save As 4, a separator 5, and so
// the first recent map is 6.
constexpr int FirstRecentEntry = 6;
constexpr QSize ToolbarIconSize(24, 24);

// The ranges of the pop-up menu's entries that only some layers show.
constexpr int FirstObjectEntry = 2;
constexpr int FirstTerrainEntry = 7;
constexpr int LastTerrainEntry = 12;

// A command of the layer that `find` gives, which does nothing in the other layers.
template <typename SomeLayer>
std::function<void()> InLayer(Layers& layers, SomeLayer* (Layers::*find)(),
                              void (SomeLayer::*command)()) {
  // The layer is looked up when the command runs, not when the menu is built, because the user may
  // have changed it since. `find` gives null in a layer of another kind. The Layers object is held
  // by reference and must outlive the menu.
  return [&layers, find, command] {
    if (SomeLayer* layer = (layers.*find)()) (layer->*command)();
  };
}

// Goes through the combo box instead of calling ChangeLayer, so that the box, the panel and the
// layer change together: the box's signal calls ChangeLayer with the new index. This needs the
// values of Layer to follow the order of the box's items. Choosing the layer that is already set
// sends no signal and does nothing.
std::function<void()> Choosing(QComboBox* cboLayer, Layer layer) {
  return [cboLayer, layer] { cboLayer->setCurrentIndex(static_cast<int>(layer)); };
}

}  // namespace

// The menu's own action gets the name as well, so that Entry, which looks only for actions, can
// find it.
QMenu* frmMap::AddMenu(const QString& name, const QString& caption) {
  QMenu* const menu = menuBar()->addMenu(caption);
  menu->setObjectName(name);
  menu->menuAction()->setObjectName(name);
  return menu;
}

// Opens a window on the current map, which then counts as changed whatever the user did there.
std::function<void()> frmMap::Marking(std::function<void(MapHandle)> open) {
  return [this, open = std::move(open)] {
    // Taken once, before the window opens, so that the mark goes to the map that the window was
    // given even if another map is current when it returns.
    const MapHandle hMap = CurrentMap();
    open(hMap);
    MarkChanged(hMap);
    // Player colours or the names of locations may have changed, even if the user cancelled.
    ShowChanges();
  };
}

void frmMap::BuildFileMenu() {
  // Wraps the commands that add a map. The question is put when the command is chosen, since the
  // number of open maps changes after the menu is built.
  const auto ifRoom = [this](const std::function<void()>& run) {
    return [this, run] {
      if (files_.HasRoom()) run();
    };
  };
  std::vector<Command> commands = {
      {"&New Map...", "Ctrl+N", ifRoom([this] { frmNewMap(*this).Load_New(); })},
      {"&Open Map...", "Ctrl+O", ifRoom([this] { files_.FileOpenDialog(); })},
      Separator,
      {"&Save Map", "Ctrl+S", [this] { files_.FileSave(); }},
      {"Save &As...", "Ctrl+Shift+S", [this] { files_.FileSaveAs(); }},
      Separator};
  // These entries get no text here; FillRecentMaps writes it, from "&1" upwards, whenever the
  // names are shown.
  for (int i = 0; i < RecentMapCount; ++i) {
    // An empty slot, shown as "(No File)", does nothing. The path is copied for the call because
    // opening a map can refill recentPaths_ through ShowNames, which would change a reference to
    // it halfway through.
    commands.push_back({.Run = ifRoom([this, i] {
                          if (!recentPaths_[i].empty()) files_.FileOpenMap(Path(recentPaths_[i]));
                        })});
  }
  // Text after a tab is only displayed in the shortcut column. It registers no key, so Alt+F4 is
  // left to the window system.
  commands.insert(commands.end(), {Separator, {"E&xit\tAlt+F4", "", [this] { close(); }}});

  const auto entries = AddCommands(AddMenu("mnuFile", "&File"), "mnuF", commands);
  // The returned list has the separators in it, so positions in the menu serve as indexes.
  recentMaps_ = entries.mid(FirstRecentEntry, RecentMapCount);
  // Save and Save As. New, Open, the recent maps and Exit stay usable without a map.
  needingMap_ << Entry("mnuF_3") << Entry("mnuF_4");
}

void frmMap::BuildEditMenu() {
  const auto editGrid = [this] { frmGridSettings(*this).Load(); };
  // Flips the flag without reading the entry, whose check mark Qt flips by itself. The two agree
  // because ApplyGridSettings gives them the same start.
  const auto toggleGrid = [this] {
    grid_.GridOn = !grid_.GridOn;
    RedrawMap();
  };
  // Reads the check mark instead of keeping a flag. The entry is looked up only when the command
  // runs, since it does not exist yet at this point.
  const auto showLocations = [this] {
    view_->SetShowLocations(Entry(ShowLocationsEntry)->isChecked());
  };
  QMenu* const menu = AddMenu("mnuEdit", "&Edit");
  // Both the menu's title and its entries are listed: the toolbar buttons use the same actions and
  // have to be greyed with them. Delete and Unit Info are passed to the layers as key presses, so
  // that menu and keyboard take the same path. The keys after a tab, Ctrl+Shift+G and Enter, are
  // only displayed.
  needingMap_ << menu->menuAction()
              << AddCommands(
                     menu, "mnuE",
                     {{"&Undo", "Ctrl+Z", [this] { StepHistory(Undo); }},
                      {"&Redo", "Ctrl+Y", [this] { StepHistory(Redo); }},
                      Separator,
                      {"&Delete", "Del", [this] { layers_.KeyDown({.Key = Qt::Key_Delete}); }},
                      {"Select &All", "Ctrl+A",
                       InLayer(layers_, &Layers::Objects, &ObjectLayer::SelectAll)},
                      Separator,
                      {"Grid &Settings...\tCtrl+Shift+G", "", editGrid},
                      {"S&nap to Grid", "F4", [this] { grid_.GridSnap = !grid_.GridSnap; }},
                      {"Show &Grid", "Ctrl+G", toggleGrid},
                      {"Show &Locations", "F5", showLocations},
                      {"Show &Creep", "F6"},
                      {"Show &Pylon Aura", "F7"},
                      {"Show Unit &View Range", "F8"},
                      Separator,
                      {"Unit &Info...\tEnter", "",
                       [this] { layers_.KeyDown({.Key = Qt::Key_Return}); }}});
  // Has to follow AddCommands, which creates the entries. The toolbar buttons made from them later
  // become checkable too, as they share the action.
  for (const char* name : {GridSnapEntry, ShowGridEntry, ShowLocationsEntry}) {
    Entry(name)->setCheckable(true);
  }
  // Unlike its entry, this key works without a map.
  new QShortcut(QKeySequence("Ctrl+Shift+G"), this, this, editGrid);
}

void frmMap::StepHistory(std::int32_t (*step)(MapHandle)) {
  // The map counts as changed only if the step returns nonzero; with nothing to undo or redo, an
  // unchanged map should not ask to be saved. The redraw below happens either way.
  if (step(CurrentMap())) MarkChanged(CurrentMap());
  ShowChanges();
}

// Refreshes what shows the content of the current map after a command that may have changed any of
// it. The title and the lists of maps are not touched; they belong to ShowNames.
void frmMap::ShowChanges() {
  // As in ShowMap, the layers are interrupted before anything is drawn again.
  layers_.Interrupt();
  RedrawMap();
  MiniMapUpdate();
  LocFillList();
}

void frmMap::BuildLayerMenu() {
  QMenu* const menu = AddMenu("mnuLayer", "&Layer");
  // Without a map the combo box is disabled, and these entries, which would set it from code all
  // the same, are disabled with it.
  needingMap_ << menu->menuAction()
              << AddCommands(menu, "mnuL",
                             {{"&Terrain", "Ctrl+T", Choosing(cboLayer_, Layer::Terrain)},
                              {"&Sprites", "Ctrl+P", Choosing(cboLayer_, Layer::Sprites)},
                              {"&Units", "Ctrl+U", Choosing(cboLayer_, Layer::Units)},
                              {"&Locations", "Ctrl+L", Choosing(cboLayer_, Layer::Locations)},
                              {"&Fog of War", "Ctrl+F", Choosing(cboLayer_, Layer::FogOfWar)}});
}

void frmMap::BuildScenarioMenu() {
  // Turns a member function that takes a map into a menu command: bind_front fixes the object, and
  // Marking supplies the current map when the command runs. It holds the address of settings_,
  // which lives as long as the window.
  const auto settings = [this](void (SettingsWindows::*edit)(MapHandle)) {
    return Marking(std::bind_front(edit, &settings_));
  };
  const auto triggers = [this](void (TriggerWindows::*show)(MapHandle)) {
    return Marking(std::bind_front(show, &triggers_));
  };
  QMenu* const menu = AddMenu("mnuScenario", "&Scenario");
  // The toolbar refers to these entries by position, separators included: Unit Settings is mnuS_6
  // and String Table mnuS_11. A new line in between means changing BuildToolbar too. Unit Settings
  // is wrapped in a lambda that passes the map alone, whereas EditUnitSettings also names a unit
  // type.
  needingMap_ << menu->menuAction()
              << AddCommands(
                     menu, "mnuS",
                     {{"&Players...", "", settings(&SettingsWindows::EditPlayers)},
                      {"&Forces...", "", settings(&SettingsWindows::EditForces)},
                      {"&Sounds...", "", settings(&SettingsWindows::EditFiles)},
                      {"&Triggers...", "", triggers(&TriggerWindows::ShowTriggerList)},
                      {"&Mission Briefing...", "", triggers(&TriggerWindows::ShowBriefingList)},
                      Separator,
                      {"&Unit Settings...", "",
                       Marking([this](MapHandle hMap) { settings_.EditUnits(hMap); })},
                      {"Up&grade Settings...", "", settings(&SettingsWindows::EditUpgrades)},
                      {"T&echnology Settings...", "", settings(&SettingsWindows::EditTechs)},
                      Separator,
                      {"Scenario &Description...", "",
                       settings(&SettingsWindows::EditScenarioProperties)},
                      {"St&ring Table...", "", settings(&SettingsWindows::EditStrings)}});
}

void frmMap::BuildOtherMenus() {
  // Options is not wrapped in Marking, since it opens without a map and must not mark one as
  // changed.
  AddCommands(
      AddMenu("mnuTools", "&Tools"), "mnuT",
      {{"Map &Revealers...", "",
        Marking([this](MapHandle hMap) { windows_.MapRevealers().Load(hMap); })},
       {"Map &Size...", "", Marking([this](MapHandle hMap) { frmResize(*this).Load(hMap); })},
       Separator,
       {"&Options...", "", [this] { windows_.Options().Load(); }}});
  needingMap_ << Entry("mnuT_0");

  // One entry for each possible handle, made in advance, so that position and handle are the same
  // number. ShowNames later fills in the titles and hides the entries that have no map.
  std::vector<Command> maps(MaxOpenMaps);
  for (MapHandle hMap = 0; hMap < MaxOpenMaps; ++hMap) {
    maps[hMap].Run = [this, hMap] { ShowMap(hMap); };
  }
  // With five maps the separator lands at 5 and Close Map at 6. Close Map needs no greying:
  // CloseMap returns at once when no map is current.
  maps.insert(maps.end(), {Separator, {"&Close Map", "", [this] { CloseMap(); }}});
  // Keeps only the entries of maps, so that openMaps_ can be indexed by handle.
  openMaps_ = AddCommands(AddMenu("mnuWindows", "&Window"), "mnuW", maps).first(MaxOpenMaps);

  AddCommands(
      AddMenu("mnuHelp", "&Help"), "mnuH",
      {{"&Help"}, Separator, {"&About Quorvane...", "", [this] { frmAbout(this).Load(); }}});
}

void frmMap::BuildPopup() {
  // Shortens the entries below. The type of the layer is deduced from the command and the finder
  // together, so a command of another layer's class does not compile.
  const auto objects = [this](void (ObjectLayer::*command)()) {
    return InLayer(layers_, &Layers::Objects, command);
  };
  const auto terrain = [this](void (TerrainLayer::*command)()) {
    return InLayer(layers_, &Layers::Terrain, command);
  };
  const auto entries =
      AddCommands(mnuPopup_, "mnuPU",
                  {{"&Layer"},
                   Separator,
                   {"&Properties...", "", objects(&ObjectLayer::EditProperties)},
                   {"&Stack...", "", objects(&ObjectLayer::StackObjects)},
                   {"&Array...", "", [this] { windows_.Array().Load(CurrentMap()); }},
                   {"&Clone"},
                   {"&Delete Unit", "", objects(&ObjectLayer::DeleteObjects)},
                   {"Cu&t\tCtrl+X"},
                   {"&Copy\tCtrl+C"},
                   {"&Paste\tCtrl+V"},
                   Separator,
                   {"Create &Brush", "", terrain(&TerrainLayer::CreateBrush)},
                   {"Copy Brush &Size", "", terrain(&TerrainLayer::CopyBrushSize)},
                   {"&Select From Master", "", terrain(&TerrainLayer::SelectFromMaster)}});

  // The pop-up menu is made the parent because setMenu does not take ownership; the submenu is
  // deleted along with it.
  auto* const layerMenu = new QMenu(mnuPopup_);
  AddCommands(layerMenu, "mnuPUL",
              {{"&Terrain", "", Choosing(cboLayer_, Layer::Terrain)},
               {"&Sprite", "", Choosing(cboLayer_, Layer::Sprites)},
               {"&Unit", "", Choosing(cboLayer_, Layer::Units)},
               {"&Location", "", Choosing(cboLayer_, Layer::Locations)},
               {"&Fog of War", "", Choosing(cboLayer_, Layer::FogOfWar)}});
  // The first entry, Layer, has no command of its own and becomes the way into the submenu.
  entries.front()->setMenu(layerMenu);
}

void frmMap::ShowPopup(QPoint screenPosition) {
  const auto entries = mnuPopup_->actions();
  for (int i = FirstObjectEntry; i <= LastTerrainEntry; ++i) {
    entries[i]->setVisible(i < FirstTerrainEntry ? EditsObjects(state_.CurrentLayer)
                                                 : state_.CurrentLayer == Layer::Terrain);
  }
  // popup() returns at once, so the chosen command runs later from the event loop, not inside this
  // call.
  mnuPopup_->popup(screenPosition);
}

// Has to run after the menus are built, since the buttons take their actions from them by name.
void frmMap::BuildToolbar() {
  auto* const toolbar = Named<QToolBar>("tbrMain");
  toolbar->setMovable(false);
  toolbar->setIconSize(ToolbarIconSize);
  addToolBar(toolbar);

  // A button uses the very action of its menu entry, so command, enabled state and check mark are
  // shared and need no syncing. The icon is named like the key unless another is given: "Forces"
  // uses the icon "Forces", while "Players" asks for "Player".
  const auto button = [&](const QString& key, const char* entry, const QString& tooltip,
                          const QString& icon = {}) {
    AddButton(toolbar, key, Entry(entry), tooltip, icon.isEmpty() ? key : icon);
  };
  // A button without a command; if it has two states, it only changes its look.
  const auto idleButton = [&](const QString& key, const QString& icon, const QString& tooltip,
                              bool twoStates) {
    // The action is new and stands in no menu, so it must be put into needingMap_ here to be
    // greyed without a map.
    auto* const command = new QAction(this);
    command->setCheckable(twoStates);
    AddButton(toolbar, key, command, tooltip, icon);
    needingMap_ << command;
  };

  toolbar->addSeparator();
  button("New", "mnuF_0", "New Map");
  button("Open", "mnuF_1", "Open Map");
  button("Save", "mnuF_3", "Save Map");
  button("SaveAs", "mnuF_4", "Save As");
  button("Undo", "mnuE_0", "Undo");
  button("Redo", "mnuE_1", "Redo");
  button("Delete", "mnuE_3", "Delete");
  // Position 14 of the Edit menu is Unit Info, counted with its three separators.
  button("Properties", "mnuE_14", "Properties");
  toolbar->addSeparator();
  toolbar->addWidget(cboLayer_);
  toolbar->addSeparator();
  // Keeps the box at its preferred size, as the toolbar could otherwise stretch it.
  numPlayer_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  toolbar->addWidget(numPlayer_);
  toolbar->addSeparator();
  button("Players", "mnuS_0", "Player Settings", "Player");
  button("Forces", "mnuS_1", "Forces Settings");
  button("Sounds", "mnuS_2", "Sounds");
  button("Triggers", "mnuS_3", "Triggers");
  button("Briefing", "mnuS_4", "Mission Briefing");
  button("StringTable", "mnuS_11", "String Table");
  button("UnitSettings", "mnuS_6", "Unit Settings");
  toolbar->addSeparator();
  idleButton("Brushes", "Brush", "", false);
  idleButton("Doodads", "Doodad", "", false);
  toolbar->addSeparator();
  // These three show a pressed state because BuildEditMenu made their entries checkable.
  button("GridSnap", GridSnapEntry, "Grid Snap");
  button("Grid", ShowGridEntry, "Show Grid");
  button("Locations", ShowLocationsEntry, "Show Locations");
  idleButton("Creep", "Creep", "Show Creep", true);
  idleButton("Pylon", "Pylon", "Show Pylon Aura", true);
  idleButton("View", "View", "Show Unit View Range", true);
}

}  // namespace quorvane
