/*
 * Drives the custom brush window and the tile palette with clicks and keys, as children of the
 * main window. What is picked in either becomes the main window's terrain tool, a kind and a
 * value, and a click on the map view applies that tool to the current map. The tests therefore
 * check three places: the window's own list or picture, the tool, and the tiles of the map. Both
 * fixtures open their window while their members are initialised, after the base has chosen the
 * terrain layer.
 */
#include <QAbstractItemView>
#include <QScrollBar>

#include "main_window_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Mouse RightButton{Qt::RightButton};

// A point in a cell, on the map view or on either window's picture.
QPoint Cell(int col, int row) { return QPoint(col, row) * TileSize + QPoint(16, 16); }

class TerrainWindows : public MainWindowTest {
 protected:
  TerrainWindows() { ChooseLayer(Layer::Terrain); }

  // The window is looked up by name among the main window's children and must exist once the
  // button has been clicked, as the pointer is not checked.
  QWidget& Open(const QString& button, const QString& name) {
    Click(*window, button);
    return *window->findChild<QWidget*>(name);
  }
  // Writes to the map that is current at the time of the call, which after CreateMap is no longer
  // hMap.
  void PutTile(int col, int row, int tile) const {
    TerrainBrushBlock(window->CurrentMap(), col, row, 1, 1, tile, BlockTile, 0);
  }
  TerrainTool Tool() const { return window->Editing().SelectionType; }
  // For a custom brush this is its slot, which can differ from its row in the list once brushes
  // have been deleted.
  int ToolValue() const { return window->Editing().SelectedObject; }
};

class CustomBrushes : public TerrainWindows {
 protected:
  // No box is clicked before typing, so this relies on the New button to put the focus in the
  // name.
  void NewBrush(const QString& name) {
    Click(brushes, "cmdNew");
    Type(brushes, name);
    Press(brushes, Qt::Key_Tab);
  }
  void Capture(QPoint first, QPoint last) {
    // With a tool in hand the drag would use it on the map instead of selecting cells, so a right
    // click puts the tool down first.
    if (Tool() != TerrainTool::None) Click(View(), {}, RightButton);
    Drag(View(), {first, last});
    ChoosePopup("mnuPU_11");
  }
  void Choose(const QString& button, const Path& file) {
    ChooseFile([&] { Click(brushes, button); }, file);
  }

  // Must stay ahead of list and picture: members are initialised in the order of their
  // declaration, and both are looked up inside this window.
  QWidget& brushes = Open("cmdBrushCustom", "frmTerrainBrush");
  QListWidget& list = Find<QListWidget>(brushes, "lstBrushes");
  QWidget& picture = Find(brushes, "picBrush");
};

TEST_F(CustomBrushes, CapturedTilesArePreviewedAndStampedIntoTheCurrentMap) {
  constexpr int water = 6 * TilesPerGroup;
  PutTile(1, 1, water);
  PutTile(4, 3, water + 1);
  Click(brushes, "cmdOk");
  Capture(Cell(1, 1), Cell(4, 3));
  // Capturing brings the window back with the name ready for typing, and the line break closes it
  // again.
  Type(brushes, "Pond\n");
  EXPECT_THAT(Rows(list), ElementsAre("Pond"));
  // 4 by 3 cells of 32 pixels, and 4 pixels more each way.
  EXPECT_EQ(picture.size(), QSize(132, 100));
  EXPECT_FALSE(brushes.isVisible());

  // The brush comes from the first map, but the stamp has to go to the map that is current now.
  const MapHandle other = CreateMap();
  const auto shown = [this] { return View().grab({Cell(10, 5), QSize(8, 8)}).toImage(); };
  const QImage ground = shown();
  MouseMove(View(), Cell(10, 5));
  const QImage preview = shown();
  Click(View(), Cell(10, 5));
  EXPECT_NE(preview, ground);
  // What the pointer showed before the click is what the map shows after it.
  EXPECT_EQ(preview, shown());
  EXPECT_EQ(TileAt(other, 10, 5), water);
  EXPECT_EQ(TileAt(other, 13, 7), water + 1);
  EXPECT_NE(TileAt(hMap, 10, 5), water);
}

TEST_F(CustomBrushes, CellsArePaintedWithTheMainWindowsTool) {
  NewBrush("Path");
  Enter(brushes, "numWidth", "5");
  Click(picture, Cell(0, 0));  // The brush itself is the tool, and paints nothing.
  window->SetTerrainSelection(TerrainTool::Tile, 777);
  Drag(picture, {Cell(1, 0), Cell(2, 0), Cell(3, 0)});
  window->SetTerrainSelection(TerrainTool::TerrainType, 4);
  Click(picture, Cell(4, 0));
  // Dragging with the right button empties the cell, so the stamp leaves the map's own tile there.
  Drag(picture, {Cell(2, 0), Cell(2, 0) + QPoint(1, 1)}, RightButton);

  const int kept = TileAt(hMap, 2, 0);
  // Painting needed other tools, so the brush has to be chosen again before it can be stamped.
  ClickRow(list, 0);
  Click(View(), Cell(0, 0));
  // Cell 0 was never painted and holds tile 0, which is stamped.
  EXPECT_EQ(TileAt(hMap, 0, 0), 0);
  EXPECT_EQ(TileAt(hMap, 1, 0), 777);
  EXPECT_EQ(TileAt(hMap, 2, 0), kept);
  EXPECT_EQ(TileAt(hMap, 3, 0), 777);
  EXPECT_EQ(TileAt(hMap, 4, 0) / TilesPerGroup, 4);
}

TEST_F(CustomBrushes, ListFollowsNewRenameAndDelete) {
  for (const char* name : {"A", "B", "C"}) NewBrush(name);
  ClickRow(list, 1);
  Click(brushes, "cmdDelete");
  EXPECT_EQ(ToolValue(), 0);
  ClickRow(list, 1);
  Enter(brushes, "txtName", "Z");
  NewBrush("D");
  EXPECT_THAT(Rows(list), ElementsAre("A", "Z", "D"));
  // D takes slot 1, which deleting B left free, although it stands last in the list.
  EXPECT_EQ(ToolValue(), 1);

  Click(View(), {}, RightButton);
  Click(brushes, "cmdDelete");  // Cancelling the tool has unmarked the entry.
  ClickRow(list, 0);
  Click(brushes, "cmdDelete");
  EXPECT_THAT(Rows(list), ElementsAre("Z", "D"));
  EXPECT_EQ(Tool(), TerrainTool::None);
  EXPECT_FALSE(Find(brushes, "txtName").isEnabled());

  ClickRow(list, 0);
  EXPECT_EQ(Tool(), TerrainTool::CustomBrush);
  brushes.close();
  EXPECT_EQ(Tool(), TerrainTool::None);
  Click(*window, "cmdBrushCustom");
  // Opening the window fills the list anew in the order of the slots: D in slot 1, then Z in slot
  // 2.
  EXPECT_THAT(Rows(list), ElementsAre("D", "Z"));
  EXPECT_THAT(list.selectedItems(), IsEmpty());

  // The answer is set beforehand because the menu command asks its question while it runs.
  messages.WillAnswer({Answer::No});
  ChooseMenu(*window, "mnuW_6");
  EXPECT_FALSE(brushes.isVisible());
}

TEST_F(CustomBrushes, OnlyATypedNumberChangesASide) {
  auto& numHeight = Find<NumberBox>(brushes, "numHeight");
  NewBrush("Wide");
  // 999 is cut down to 64, as the size of the picture shows below.
  Enter(brushes, "numWidth", "999");
  Enter(brushes, "numHeight", "3");
  Click(brushes, "txtName");
  Click(numHeight);
  // Leaving the box without a number in it brings back the height of 3.
  Press(brushes, Qt::Key_Delete);
  Press(brushes, Qt::Key_Tab);
  EXPECT_EQ(numHeight.Value(), 3);
  EXPECT_EQ(picture.size(), QSize(64 * TileSize + 4, 3 * TileSize + 4));

  // The brush is now wider than the map. Passing through its width box without typing must not cut
  // it to 32 when the height changes.
  CreateMap(32, 32);
  Click(*window, "cmdBrushCustom");
  ClickRow(list, 0);
  Click(brushes, "numWidth");
  Enter(brushes, "numHeight", "2");
  Press(brushes, Qt::Key_Tab);
  EXPECT_EQ(picture.size(), QSize(64 * TileSize + 4, 2 * TileSize + 4));
}

TEST_F(CustomBrushes, BrushAsLargeAsTheMapScrollsInItsWindow) {
  const QSize size = brushes.size();
  const MapHandle large = CreateMap(256, 256);
  auto& form = dynamic_cast<frmTerrainBrush&>(brushes);
  form.CaptureBrush(0, 0, 256, 256);
  // The whole brush would be 256 * 32 = 8192 pixels wide. The image that is kept covers little
  // more than the main window.
  EXPECT_LE(form.Picture().Size().width(), window->width() + TileSize);

  brushes.findChild<QScrollArea*>()->ensureVisible(picture.width(), picture.height());
  window->SetTerrainSelection(TerrainTool::Tile, 777);
  Click(picture, Cell(255, 254));
  EXPECT_EQ(brushes.size(), size);
  // Moves brush cell (255, 254) to map cell (5, 4), which shows that the click reached the right
  // cell of the scrolled picture.
  form.DrawCurrent(-250, -250);
  EXPECT_EQ(TileAt(large, 5, 4), 777);
}

TEST_F(CustomBrushes, FileHoldsTheListedBrushesAndLoadsBehindThem) {
  for (const char* name : {"A", "B", "C"}) NewBrush(name);
  ClickRow(list, 1);
  Click(brushes, "cmdDelete");
  // Typed without an ending; the file is found as mine.qvb below.
  Choose("cmdSave", sandbox / "mine");
  EXPECT_EQ(LoadSettings().PathBrushes.Folder, sandbox.Work());

  Choose("cmdLoad", sandbox / "mine.qvb");
  EXPECT_THAT(Rows(list), ElementsAre("A", "C", "A", "C"));
  EXPECT_EQ(ToolValue(), 0);
  ClickRow(list, 2);
  // Loaded brushes go behind the last slot in use, 2, and do not fill slot 1, which B left free.
  // The third row is therefore slot 3.
  EXPECT_EQ(ToolValue(), 3);
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(CustomBrushes, FailedLoadOrSaveIsReportedAndChangesNothing) {
  const Path file = sandbox / "mine.qvb";
  NewBrush("A");
  Choose("cmdSave", file);
  // The added bytes are too few for another record, which makes the whole file damaged, its good
  // first brush included.
  Put(file, Contents(file) + "cut short");
  Choose("cmdLoad", file);
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "damaged")));
  EXPECT_THAT(Rows(list), ElementsAre("A"));

  Enter(brushes, "numWidth", "64");
  Enter(brushes, "numHeight", "64");
  // Holds until the test ends. A brush of 64 by 64 takes 40 + 8 * 4096 = 32,808 bytes, so writing
  // it fails partway.
  const FileSizeLimit fullDisk(10'000);
  Choose("cmdSave", sandbox / "large.qvb");
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "Could not save")));
  // The failed save leaves no partial file behind.
  EXPECT_THAT(Listing(sandbox.Work()), ElementsAre("mine.qvb"));
}

// The window keeps one file dialog, which each request sets up anew: with its own title, and with
// the keys going to the name, wherever the last request left the focus.
TEST_F(CustomBrushes, EachFileDialogHasItsTitleAndTakesTheTypedName) {
  NewBrush("A");
  const Path file = sandbox / "typed.qvb";
  const auto request = [&](const QString& button, const QString& title, bool typeName) {
    // The click does not return while the dialog is open, so the second function works on the
    // dialog in the meantime.
    WhileModal(
        "cdlMain", [&] { Click(brushes, button); },
        [&](QWidget& dialog) {
          EXPECT_EQ(dialog.windowTitle(), title);
          if (typeName) {
            Type(dialog, ToText(file));
            Press(dialog, Qt::Key_Return);
          } else {
            // A click on the files, as before choosing one.
            for (auto* files : dialog.findChildren<QAbstractItemView*>()) {
              // Moves the focus from the name to the files, which the next request has to undo.
              if (files->isVisible() && files->objectName().endsWith("View")) Click(*files);
            }
          }
          // A typed name has already closed the dialog; the other requests are cancelled here.
          if (dialog.isVisible()) dialog.close();
        });
  };
  for (int time = 0; time < 2; ++time) {
    std::filesystem::remove(file);  // Or the dialog would ask before replacing it.
    request("cmdSave", "Save Custom Brushes", false);
    request("cmdSave", "Save Custom Brushes", true);
    EXPECT_TRUE(std::filesystem::exists(file));
    request("cmdLoad", "Open Custom Brushes", false);
    request("cmdLoad", "Open Custom Brushes", true);
  }
  // Each round saves the list and loads it behind itself, so one brush becomes two and then four.
  // The cancelled requests add nothing.
  EXPECT_THAT(Rows(list), ElementsAre("A", "A", "A", "A"));
  EXPECT_THAT(messages.Take(), IsEmpty());
}

class TilePalette : public TerrainWindows {
 protected:
  // The cell of the picture that has a green frame.
  std::optional<QPoint> Framed() const {
    const QImage image = cells.grab().toImage();
    // Looking at the upper left pixel of each cell is enough, since the frame covers it.
    for (int y = 0; y < image.height(); y += TileSize) {
      for (int x = 0; x < image.width(); x += TileSize) {
        if (image.pixelColor(x, y) == SelectionGreen) return QPoint(x, y) / TileSize;
      }
    }
    return std::nullopt;
  }

  QWidget& palette = Open("cmdBrushPalette", "frmTilePalette");
  QWidget& cells = Find(palette, "picCells");
  QScrollBar& bar = Find<QScrollBar>(palette, "vsbPalette");
};

TEST_F(TilePalette, PickedTileBecomesTheTool) {
  Click(*window, "cmdBrushMode");
  // With group 100 at the top, row 4 is group 104, and its column 3 is tile 104 * 16 + 3 = 1667.
  bar.setValue(100);
  Click(cells, Cell(3, 4));
  EXPECT_EQ(palette.windowTitle(), "Master Tile Palette - [104 - 3]");
  EXPECT_EQ(Framed(), QPoint(3, 4));
  EXPECT_EQ(Find<QPushButton>(*window, "cmdBrushMode").text(), "Rect");
  Click(View(), Cell(2, 2));
  EXPECT_EQ(TileAt(hMap, 2, 2), 1667);

  // A tile picked in the main window replaces the palette's choice, so its frame goes.
  Click(Find(*window, "picTiles"), Cell(0, 0));
  EXPECT_EQ(Framed(), std::nullopt);

  messages.WillAnswer({Answer::No});
  ChooseMenu(*window, "mnuW_6");
  EXPECT_FALSE(palette.isVisible());
}

TEST_F(TilePalette, ScrollsAsFarAsTheLastGroupOfTheTileset) {
  CreateMap(64, 64, 0);
  Click(*window, "cmdBrushPalette");
  palette.resize(palette.width(), 10 * TileSize + 20);
  // The new size reaches the scroll bar only later, and End pressed before that would stop at the
  // old maximum.
  ASSERT_TRUE(WaitFor([this] { return bar.maximum() == 1655; }));
  Press(palette, Qt::Key_End);
  // The two clicks lie on either side of the last group's lower edge. The one that misses comes
  // first, while no tool has been picked yet.
  Click(cells, QPoint(0, cells.height() - 31));
  EXPECT_EQ(Tool(), TerrainTool::None);
  Click(cells, QPoint(0, cells.height() - 32));
  EXPECT_EQ(ToolValue(), 1664 * TilesPerGroup);
}

TEST_F(TilePalette, SelectFromMasterScrollsToTheTile) {
  const auto select = [this](int tile) {
    palette.close();
    // Without a tool, the click on the map selects the tile, and the popup menu can then act on
    // it.
    window->SetTerrainSelection(TerrainTool::None, NoObject);
    PutTile(2, 2, tile);
    Click(View(), Cell(2, 2));
    ChoosePopup("mnuPU_13");
  };
  select(300 * TilesPerGroup + 5);
  EXPECT_EQ(Framed(), QPoint(5, 0));
  select(1570 * TilesPerGroup);
  EXPECT_EQ(bar.value(), bar.maximum() - 1);
  // Rows are counted from the top of the view, so the bar's value is taken off the group's number.
  EXPECT_EQ(Framed(), QPoint(0, 1570 - bar.value()));
}

}  // namespace
}  // namespace quorvane
