// Whatever a damaged file has left in a map or in a tree, every window can show it.
#include <QApplication>
#include <QTabBar>

#include "main_window_test.h"
#include "support/damaged_maps.h"

namespace quorvane {
namespace {

// The second test overwrites each of these in the sandbox's data folder with a list that holds one
// stray entry.
constexpr std::array TreeLists = {"units.lst", "sprites.lst", "upgrades.lst", "techs.lst",
                                  "sounds.lst"};

// The entries of the Scenario menu that open a window with no further windows behind it.
constexpr std::pair<const char*, const char*> SettingsEntries[] = {
    {"mnuS_0", "frmPlayerSettings"},      {"mnuS_1", "frmForceSettings"},
    {"mnuS_2", "frmFileImport"},          {"mnuS_6", "frmUnitSettings"},
    {"mnuS_7", "frmUpgradeSettings"},     {"mnuS_8", "frmTechSettings"},
    {"mnuS_10", "frmScenarioProperties"}, {"mnuS_11", "frmStringTable"}};

// MatchRecursive brings nested nodes into the draw, not just the top level. A tree with no nodes
// is left alone, since there is nothing to pick from.
void ClickSomeNode(TreeView& tree, Dice& dice) {
  const auto nodes = tree.findItems("", Qt::MatchContains | Qt::MatchRecursive);
  if (!nodes.empty()) ClickNode(tree, dice.Pick(nodes));
}

// Clicks somewhere in each tree and list that is in sight.
void ClickAbout(QWidget& window, Dice& dice) {
  for (TreeView* tree : window.findChildren<TreeView*>()) {
    if (tree->isVisible()) ClickSomeNode(*tree, dice);
  }
  for (QListWidget* list : window.findChildren<QListWidget*>()) {
    // The count is checked first, so that no row is drawn from an empty list.
    if (list->isVisible() && list->count() > 0) ClickRow(*list, dice.Below(list->count()));
  }
}

// Looks at every tab of a dialog, and confirms it.
void Browse(QWidget& dialog, Dice& dice) {
  ClickAbout(dialog, dice);
  if (auto* tabs = dialog.findChild<QTabBar*>()) {
    // The tabs are taken from last to first: with three of them the clicks go to 2, 1 and 0, which
    // leaves the first tab in front when the buttons are tried.
    for (int tab = tabs->count() - 1; tab >= 0; --tab) {
      Click(*tabs, tabs->tabRect(tab).center());
      // ClickAbout passes over what is hidden, so it has to run again for each tab to reach the
      // trees and lists on that page.
      ClickAbout(dialog, dice);
    }
  }
  // The dialogs differ in the name of their confirming button, and findChild gives null for the
  // names a dialog lacks. Visibility is asked each time because an earlier button may have closed
  // the dialog already.
  for (const char* name : {"cmdOK", "cmdOk", "cmdSave"}) {
    auto* button = dialog.findChild<QPushButton*>(name);
    if (button && dialog.isVisible()) Click(*button);
  }
  // Ends a dialog that has none of these buttons or that stayed open after them, so that its modal
  // loop does not hold up the test.
  dialog.close();
}

class Damage : public EditorTest {
 protected:
  static void Visit(const QString& name, Dice& dice, const std::function<void()>& open) {
    WhileModal(name, open, [&dice](QWidget& dialog) { Browse(dialog, dice); });
  }

  void VisitSettings(Dice& dice) {
    for (const auto& [entry, name] : SettingsEntries) {
      // The init capture gives the lambda a plain variable of its own, as capturing a structured
      // binding directly is not accepted by every compiler.
      Visit(name, dice, [this, entry = entry] { ChooseMenu(*window, entry); });
    }
  }

  // Clicks about in a list window, opens the editor on a random row if there is one, and closes
  // the list. The close must come last: for a modal list it is also what lets the caller's
  // WhileModal finish.
  static void VisitRecord(QWidget& list, const QString& records, const QString& editor,
                          Dice& dice) {
    ClickAbout(list, dice);
    auto& rows = Find<QListWidget>(list, records);
    if (rows.count() > 0)
      Visit(editor, dice, [&] { DoubleClickRow(rows, dice.Below(rows.count())); });
    Click(list, "cmdClose");
  }

  void VisitTriggers(Dice& dice) {
    ChooseMenu(*window, "mnuS_3");
    // The trigger list is looked up after the menu call has returned, whereas the briefing list is
    // modal and has to be handled from inside WhileModal.
    VisitRecord(*ShownWindow("frmTriggerList"), "lstTriggers", "frmTriggerEditor", dice);
    WhileModal(
        "frmBriefingList", [this] { ChooseMenu(*window, "mnuS_4"); },
        [&](QWidget& list) { VisitRecord(list, "lstBriefings", "frmBriefingEditor", dice); });
  }

  void VisitObjects(Layer layer, const QString& properties, Dice& dice) {
    ChooseLayer(layer);
    ChooseMenu(*window, "mnuE_4");
    UnitRecord unit{};
    SpriteRecord sprite{};
    // The records are only somewhere to write to. The result alone matters: without properties to
    // show, no dialog is awaited.
    if (layer == Layer::Units ? UnitGetProperties(window->CurrentMap(), &unit, &unit)
                              : SpriteGetProperties(window->CurrentMap(), &sprite, &sprite)) {
      Visit(properties, dice, [this] { ChooseMenu(*window, "mnuE_14"); });
    }
  }

  void VisitLocation(Dice& dice) {
    ChooseLayer(Layer::Locations);
    auto& list = Find<QListWidget>(*window, "lstLocations");
    if (list.count() == 0) return;
    Visit("frmLocationProperties", dice, [&] {
      DoubleClickRow(list, dice.Below(list.count()));
      // Handles what the double click left in the event queue while Visit is still waiting for the
      // dialog.
      QApplication::processEvents();
    });
  }

  void DragInEachLayer(Dice& dice) {
    for (const Layer layer : {Layer::Terrain, Layer::Sprites, Layer::Units, Layer::Locations}) {
      ChooseLayer(layer);
      ClickAbout(*window, dice);
      const int from = dice.Below(300);
      const int to = dice.Below(300);
      // Draws of 200 and 100 drag from (200, 200) to (100, 50). Halving the height means that even
      // two equal draws, unless tiny, still move the mouse.
      Drag(View(), {{from, from}, {to, to / 2}});
      Press(*window, Qt::Key_Escape);
    }
  }

  // The check holds only if the closed map was the last one open, so each round of a test opens a
  // single map and closes it at the end.
  void CloseMap() {
    ChooseMenu(*window, "mnuW_6");
    EXPECT_EQ(window->CurrentMap(), NoMap);
  }
};

TEST_F(Damage, ToScenariosInEveryWindow) {
  ASSERT_TRUE(StartEditor());
  const ScenarioDamage damage;
  ForEachSeed(3, [&](Dice& dice) {
    damage.Write("damaged.scm", dice);
    // Some damage keeps the file from opening at all; that round then ends with false before any
    // window is visited.
    if (OpenFile(sandbox / "damaged.scm") == NoMap) return false;
    VisitObjects(Layer::Units, "frmUnitProperties", dice);
    VisitObjects(Layer::Sprites, "frmSpriteProperties", dice);
    VisitLocation(dice);
    VisitSettings(dice);
    VisitTriggers(dice);
    DragInEachLayer(dice);
    CloseMap();
    return true;
  });
}

TEST_F(Damage, ToTheNumbersOfTreeListsInEveryWindow) {
  ForEachSeed(1, [&](Dice& dice) {
    for (const char* name : TreeLists) {
      const int number = static_cast<int>(dice.Extreme());
      // For the number -1 the file reads "-1:Stray", with "###" on the line below.
      Put(sandbox.Data() / name, std::to_string(number) + ":Stray\n###");
    }
    // The lists are written before the editor starts anew, so that it comes up with the new
    // numbers. Any window from an earlier round is destroyed first.
    window.reset();
    EXPECT_TRUE(StartEditor());
    CreateMap();
    VisitSettings(dice);
    DragInEachLayer(dice);
    CloseMap();
    return window->close();
  });
}

}  // namespace
}  // namespace quorvane
