/*
 * Collects the name, description, size, tileset, terrain and clutter of a new map and passes them
 * to the workspace as one request. The constructor builds one terrain list per tileset, stacked so
 * that a list's index is its tileset. Choosing a tileset brings its list to the front. The tileset
 * list is sorted by caption, so a row number is not a tileset; each item carries its number as
 * user data, and the code reads that instead.
 */
#include "main/dialogs/frm_new_map.h"

#include <array>
#include <string>
#include <vector>

#include "common/terrain_types.h"
#include "common/text_colors.h"
#include "platform/message_box.h"

namespace quorvane {
namespace {

constexpr int DefaultSide = 128;
constexpr int DefaultClutter = 5;

constexpr TilesetId Jungle = 4;
constexpr TerrainCode JungleFloor = 8;

bool IsValidSide(int tiles) { return tiles >= 1 && tiles <= MaxMapSide; }

struct TilesetEntry {
  const char* Name;
  std::vector<TerrainCode> Terrains;  // In the order shown, which is not the palette's.
};

// A position in this array is the tileset's number, so the order matters: Jungle stands at index
// 4, as the constant above says. FillLists adds the terrain lists in the same order.
std::array<TilesetEntry, TilesetCount> Tilesets() {
  const std::vector<TerrainCode> likeJungle{0, 1, 6, 2, 26, 8, 10, 14, 12, 16, 4, 18, 20, 22, 24};
  return {{
      {"Badlands", {0, 1, 2, 20, 4, 6, 8, 10, 18, 16, 12}},
      {"Space Platform", {0, 1, 2, 14, 18, 4, 16, 6, 12, 8, 10, 20}},
      {"Installation", {0, 2, 6, 8, 4, 10, 14, 12}},
      {"Ash World", {0, 1, 14, 2, 4, 10, 16, 6, 8, 12}},
      {"Jungle", likeJungle},
      {"Desert", likeJungle},
      {"Ice", likeJungle},
      {"Twilight", likeJungle},
  }};
}

QString TerrainCaption(TilesetId tileset, TerrainCode terrain) {
  // The palette calls this one "Grass".
  if (tileset == Jungle && terrain == JungleFloor) return "Jungle";
  // Takes the name of the first cell with this terrain code. A code that is in no cell gives an
  // empty caption.
  for (int cell = 0; cell < TerrainCellCount; ++cell) {
    if (GetTerrainCode(tileset, cell) == terrain) return GetTerrainName(tileset, cell);
  }
  return {};
}

void AddEntry(QListWidget* list, const QString& caption, int data) {
  (new QListWidgetItem(caption, list))->setData(Qt::UserRole, data);
}

int HeightOfAllRows(const QListWidget& list) {
  // Takes the first row's height for all rows: 11 rows of 16 pixels in a frame 1 pixel wide need
  // 11 * 16 + 2 * 1 = 178.
  return list.count() * list.sizeHintForRow(0) + 2 * list.frameWidth();
}

// Needs a list with a current item. Load_New sees to that for the tilesets and the visible terrain
// list before the dialog opens.
int ChosenData(const QListWidget& list) { return list.currentItem()->data(Qt::UserRole).toInt(); }

}  // namespace

frmNewMap::frmNewMap(Workspace& workspace) : Dialog("frmNewMap", "New Map", workspace.Window()) {
  auto* colors = new SCTextColors("SCTextColors1", SCTextColors::BriefingSet, SCTextColors::OneRow);
  auto* cmdCancel = Button("cmdCancel", "Cancel");
  auto* cmdOK = Button("cmdOK", "OK");
  txtName_->SetRows(2);
  txtDesc_->SetRows(4);
  FillLists();
  SetFixedContent(Column({
      Label("Name:"),
      txtName_,
      Label("Map Description:"),
      txtDesc_,
      Row({colors, Stretch}),
      Row({Label("Size:"), numWidth_, Label("x"), numHeight_, Stretch, Label("Clutter %:"),
           numClutter_}),
      Row({Column({Label("Tileset:"), lstTilesets_}), Column({Label("Terrain:"), terrainLists_})}),
      Row({Stretch, cmdCancel, cmdOK}),
  }));
  SetDefaultButton(cmdOK);
  SetCancelButton(cmdCancel);

  InsertColorsInto(colors, {txtName_, txtDesc_}, nullptr);
  connect(lstTilesets_, &QListWidget::currentRowChanged, this, [this] { ShowTerrainList(); });
  // currentRowChanged stays silent when the current row is clicked again. This connection makes
  // such a click go back to the first terrain too.
  connect(lstTilesets_, &QListWidget::itemClicked, this, [this] { ShowTerrainList(); });
  OnClick(cmdCancel, [this] { hide(); });
  OnClick(cmdOK, [this, &workspace] {
    const NewMapRequest request = Request();
    // The engine refuses such a map without saying why.
    if (!IsValidSide(request.Width) || !IsValidSide(request.Height)) {
      ShowError("A map of " + std::to_string(request.Width) + " x " +
                std::to_string(request.Height) +
                " tiles cannot be made.\r\nEach side must be from 1 to " +
                std::to_string(MaxMapSide) + " tiles.");
    }
    workspace.FileNewMap(request);
    hide();
  });
}

void frmNewMap::Load_New() {
  lstTilesets_->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
  // Called directly because setCurrentRow signals no change when row 0 is already current, and the
  // terrain chosen in an earlier use would remain.
  ShowTerrainList();
  txtDesc_->SetText("Destroy all enemy buildings.");
  txtName_->SetText("Untitled Scenario");
  txtName_->selectAll();
  txtName_->setFocus();
  numWidth_->SetValue(DefaultSide);
  numHeight_->SetValue(DefaultSide);
  numClutter_->SetValue(DefaultClutter);
  ShowModal();
}

void frmNewMap::FillLists() {
  TilesetId tileset = 0;
  for (const auto& [name, terrains] : Tilesets()) {
    AddEntry(lstTilesets_, name, tileset);
    auto* lstTerrain = Named<QListWidget>(Indexed("lstTerrain", tileset));
    for (const TerrainCode terrain : terrains) {
      AddEntry(lstTerrain, TerrainCaption(tileset, terrain), terrain);
    }
    lstTerrain->setMinimumHeight(HeightOfAllRows(*lstTerrain));
    terrainLists_->addWidget(lstTerrain);
    ++tileset;
  }
  // Sorting moves only the rows of this list, not the stacked terrain lists. Row 0 becomes Ash
  // World, whose data is still 3, so widget 3 is still its terrain list.
  lstTilesets_->sortItems();
}

QListWidget& frmNewMap::TerrainList() const {
  return static_cast<QListWidget&>(*terrainLists_->widget(ChosenData(*lstTilesets_)));
}

void frmNewMap::ShowTerrainList() {
  terrainLists_->setCurrentWidget(&TerrainList());
  TerrainList().setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
}

NewMapRequest frmNewMap::Request() const {
  return {.ScenarioName = txtName_->Text(),
          .ScenarioDesc = txtDesc_->Text(),
          .Width = numWidth_->Whole(),
          .Height = numHeight_->Whole(),
          .Tileset = ChosenData(*lstTilesets_),
          .Terrain = ChosenData(TerrainList()),
          .Clutter = numClutter_->Whole()};
}

}  // namespace quorvane
