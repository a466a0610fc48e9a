/*
 * Drives the upgrade and tech settings windows and checks which costs end up in the map, in the
 * saved map and in a settings file loaded into another map. A test opens a window through Upgrades
 * or Techs, edits inside the callback, and reads the records back with Upgrade or Tech once the
 * window has closed. The windows edit the fixture's hMap, so a test that assigns a new map to it
 * makes the next window work on that one.
 */
#include "platform/registry.h"
#include "settings_dialog_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class CostSettings : public SettingsDialogTest {
 protected:
  // The record starts zeroed, so a field that the call left unwritten would compare as 0 and not
  // as chance memory.
  static UpgradeSettingsRecord Upgrade(MapHandle map, int upgrade) {
    UpgradeSettingsRecord record{};
    GetUpgradeSettings(map, upgrade, &record);
    return record;
  }

  static TechSettingsRecord Tech(MapHandle map, int tech) {
    TechSettingsRecord record{};
    GetTechSettings(map, tech, &record);
    return record;
  }

  // Gives an item costs of its own, counting up from 50000.
  static void EnterCosts(QWidget& window, const QStringList& boxes) {
    // The item must still have its default costs here: the click toggles chkDefault, so on an item
    // with costs of its own it would close the boxes instead of opening them.
    EXPECT_FALSE(Enabled(window, boxes[0]));
    Click(window, "chkDefault");
    int cost = 50000;
    for (const QString& box : boxes) Enter(window, box, QString::number(cost++));
  }
};

TEST_F(CostSettings, UpgradeCostsReachTheSavedMapAndAnotherMap) {
  const UpgradeSettingsRecord edited{0, 50000, 50001, 50002, 50003, 50004, 50005};
  Upgrades(
      [&](QWidget& window) {
        Pick(window, "tvwUpgrade", 54);
        EnterCosts(window, {"numTimeCost", "numTimeFactor", "numMinCost", "numMinFactor",
                            "numGasCost", "numGasFactor"});
        WithFile(window, Qt::Key_S, "costs.qvg");
      },
      "cmdCancel");
  // The window was left with cmdCancel, yet the costs are expected in the map: saving them to a
  // file puts the shown item into the map first.
  EXPECT_EQ(Upgrade(SaveAndReopen(hMap), 54), edited);

  hMap = NewMap();
  Upgrades([&](QWidget& window) {
    Pick(window, "tvwUpgrade", 54);
    WithFile(window, Qt::Key_O, "costs.qvg");
    EXPECT_FALSE(Enabled(window, "fraSettings"));
  });
  EXPECT_EQ(Upgrade(hMap, 54), edited);

  const QString filter = "Upgrade Settings (*.qvg)|*.qvg";
  EXPECT_THAT(host.FileRequests,
              ElementsAre(FieldsAre("Save Upgrade Settings", filter, "qvg", "", "Upgrade Settings"),
                          FieldsAre("Open Upgrade Settings", filter, "qvg", "", "")));
}

TEST_F(CostSettings, TechCostsAreCopiedAndReachTheSavedMapAndAnotherMap) {
  const TechSettingsRecord edited{0, 50000, 50001, 50002, 50003};
  Techs([&](QWidget& window) {
    Pick(window, "tvwTech", 1);
    EXPECT_FALSE(Enabled(window, "cmdPaste"));
    EnterCosts(window, {"numMinCost", "numGasCost", "numTimeCost", "numEnergyCost"});
    Press(window, Qt::Key_C, Qt::ControlModifier);  // While a number box has the focus.
    Pick(window, "tvwTech", 30);
    ChooseMenu(window, "mnuE_1");
    EXPECT_TRUE(Enabled(window, "numMinCost"));
    WithFile(window, Qt::Key_S, "costs.qva");
  });
  const MapHandle reopened = SaveAndReopen(hMap);
  EXPECT_EQ(Tech(reopened, 1), edited);
  EXPECT_EQ(Tech(reopened, 30), edited);

  hMap = NewMap();
  Techs([&](QWidget& window) { WithFile(window, Qt::Key_O, "costs.qva"); });
  EXPECT_EQ(Tech(hMap, 30), edited);
}

TEST_F(CostSettings, CancelDropsOnlyTheItemThatIsShown) {
  // The first field, 7, is neither 0 nor 1, so the last check would notice if the window wrote its
  // check box back for an item that was only looked at.
  const TechSettingsRecord odd{7, 1, 2, 3, 4};
  SetTechSettings(hMap, 3, &odd);
  const TechSettingsRecord second = Tech(hMap, 2);
  Techs([](QWidget& window) {
    Pick(window, "tvwTech", 3);
    Pick(window, "tvwTech", 1);
    EnterCosts(window, {"numGasCost"});
    // Moving on to tech 2 keeps the 50000 entered for tech 1; Escape then finds tech 2 shown and
    // drops its 50000.
    Pick(window, "tvwTech", 2);
    EnterCosts(window, {"numGasCost"});
    Press(window, Qt::Key_Escape);
  });
  Techs([](QWidget& window) { Press(window, Qt::Key_Return); });
  EXPECT_EQ(Tech(hMap, 1).GasCost, 50000);
  EXPECT_EQ(Tech(hMap, 2), second);
  EXPECT_EQ(Tech(hMap, 3), odd);
}

TEST_F(CostSettings, LookingKeepsTheStarCraftValuesWhenTheExpansionIsMissing) {
  RegistryKey game(GameKey);
  game.Set("Brood War", "n");
  game.Save();
  hMap = NewMap();
  Techs([](QWidget& window) {
    Pick(window, "tvwTech", 1);
    Press(window, Qt::Key_Return);
  });
  EXPECT_EQ(Tech(SaveAndReopen(hMap, FormatStarCraft), 1).MineralCost, 200);
}

TEST_F(CostSettings, AFileOfAnotherKindIsRefusedOnceAndLeavesTheShownItem) {
  const UpgradeSettingsRecord before = Upgrade(hMap, 3);
  EXPECT_EQ(SaveUnitSettings(hMap, "units.qvu"), 1);
  Upgrades([&](QWidget& window) {
    Pick(window, "tvwUpgrade", 3);
    WithFile(window, Qt::Key_O, "units.qvu");
    EXPECT_TRUE(Enabled(window, "fraSettings"));
    EXPECT_EQ(Number(window, "numMinCost"), before.MineralCostBase);
  });
  EXPECT_THAT(messages.Take(),
              ElementsAre(IsMessage(ErrorTitle, "it is not an upgrade settings file (.qvg)")));
  EXPECT_EQ(Upgrade(hMap, 3), before);
  // Upgrade 0 was not shown, so this notices a load that changed other items before it refused the
  // file.
  EXPECT_EQ(Upgrade(hMap, 0), Upgrade(NewMap(), 0));
}

TEST_F(CostSettings, AFileThatFailsIsReportedAndCostsNoEdit) {
  Techs([&](QWidget& window) {
    WithFile(window, Qt::Key_S, "missing/costs.qva");
    Pick(window, "tvwTech", 1);
    EnterCosts(window, {"numGasCost"});
    WithFile(window, Qt::Key_O, "missing.qva");
    Click(window, "cmdLoad");  // Its file dialog is cancelled.
  });
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "Could not write"),
                                           IsMessage(ErrorTitle, "Could not read")));
  EXPECT_EQ(Tech(hMap, 1).GasCost, 50000);
}

}  // namespace
}  // namespace quorvane
