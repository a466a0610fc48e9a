#include <QPushButton>

#include "settings_dialog_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;

constexpr Mouse WithCtrl{.Keys = Qt::ControlModifier};

struct PlayerProperties {
  explicit PlayerProperties(MapHandle map) {
    GetPlayerSettings(map, Controllers.data(), Races.data(), Colors.data());
  }
  bool operator==(const PlayerProperties&) const = default;

  std::array<std::uint8_t, PlayerCount> Controllers{};
  std::array<std::uint8_t, PlayerCount> Races{};
  std::array<std::uint8_t, PlayableCount> Colors{};
};

class PlayerSettings : public SettingsDialogTest {
 protected:
  static void Select(QWidget& window, int player, Mouse mouse = {}) {
    ClickRow(Find<QListWidget>(window, "lstPlayers"), player, mouse);
  }

  // The numbers of the checked members of an array.
  static std::vector<int> Chosen(QWidget& window, const QString& array) {
    std::vector<int> chosen;
    for (const auto* button : window.findChildren<QAbstractButton*>()) {
      const QStringList name = button->objectName().split('_');
      if (name[0] == array && button->isChecked()) chosen.push_back(name[1].toInt());
    }
    return chosen;
  }
};

TEST_F(PlayerSettings, EditsReachTheSelectedPlayersOfTheSavedMapAndAnotherMap) {
  PlayerProperties expected(hMap);
  expected.Controllers[1] = expected.Controllers[10] = 3;
  expected.Races[1] = expected.Races[10] = 10;
  expected.Colors[1] = 13;
  expected.Colors[2] = 200;
  Players([&](QWidget& window) {
    Select(window, 1);
    Select(window, 10, WithCtrl);
    Click(window, "optController_3");
    Click(window, "optRace_7");
    Press(window, Qt::Key_Down);
    Click(window, "lblColor_13");
    EXPECT_THAT(Chosen(window, "lblColor"), ElementsAre(13));
    Select(window, 2);
    Enter(window, "numColor", "200");
    EXPECT_THAT(Chosen(window, "lblColor"), ElementsAre());
    Select(window, 11);
    EXPECT_EQ(Number(window, "numColor"), std::nullopt);
    Enter(window, "numColor", "4");
    WithFile(window, Qt::Key_S, "players.qvp");
  });
  EXPECT_EQ(host.Redraws, 1);
  EXPECT_EQ(PlayerProperties(SaveAndReopen(hMap, FormatBroodWar)), expected);

  hMap = NewMap();
  Players([&](QWidget& window) {
    Select(window, 1);
    Click(window, "optRace_0");
    WithFile(window, Qt::Key_O, "players.qvp");
    EXPECT_TRUE(Find<QListWidget>(window, "lstPlayers").selectedItems().isEmpty());
  });
  EXPECT_EQ(PlayerProperties(hMap), expected);
}

TEST_F(PlayerSettings, MixedAndUnknownValuesShowNoOptionAndAreKept) {
  PlayerProperties stored(hMap);
  stored.Controllers = {6, 5, 1};
  stored.Races = {2, 2, 6};
  stored.Colors = {3, 4, 255};
  SetPlayerSettings(hMap, stored.Controllers.data(), stored.Races.data(), stored.Colors.data());
  Players([](QWidget& window) {
    Select(window, 0);
    EXPECT_THAT(Chosen(window, "optController"), ElementsAre(6));
    Select(window, 1, WithCtrl);
    EXPECT_THAT(Chosen(window, "optController"), ElementsAre());
    EXPECT_THAT(Chosen(window, "optRace"), ElementsAre(2));
    EXPECT_EQ(Number(window, "numColor"), std::nullopt);
    Select(window, 2);
    EXPECT_THAT(Chosen(window, "optRace"), ElementsAre());
    Select(window, 2, WithCtrl);
    EXPECT_FALSE(Enabled(window, "fraProperties"));
  });
  EXPECT_EQ(PlayerProperties(hMap), stored);
}

TEST_F(PlayerSettings, OnlyLeavingATabCommitsBeforeCancelOrTheCloseBox) {
  PlayerProperties expected(hMap);
  expected.Races[0] = 4;
  Players(
      [](QWidget& window) {
        Select(window, 0);
        Click(window, "optRace_4");
        ChooseTab(window, UnitsTab);
      },
      "cmdCancel");
  EXPECT_EQ(host.Redraws, 0);

  Players([](QWidget& window) {
    Select(window, 0);
    Click(window, "optRace_3");
    window.close();
  });
  EXPECT_EQ(host.Redraws, 1);
  Players([](QWidget& /*window*/) {});
  EXPECT_EQ(PlayerProperties(hMap), expected);
}

TEST_F(PlayerSettings, JumpOpensTheWindowOfEachTabAndKeepsTheEdits) {
  Players([](QWidget& window) {
    Select(window, 0);
    Click(window, "optRace_4");
    for (const auto& [tab, caption, name] :
         {std::tuple{PropertiesTab, "Forces...", "frmForceSettings"},
          {UnitsTab, "Units...", "frmUnitSettings"},
          {UpgradesTab, "Upgrades...", "frmUpgradeSettings"},
          {TechsTab, "Techs...", "frmTechSettings"}}) {
      ChooseTab(window, tab);
      EXPECT_EQ(Find<QPushButton>(window, "cmdJump").text(), caption);
      WhileModal(
          name, [&] { Click(window, "cmdJump"); },
          [](QWidget& opened) { Press(opened, Qt::Key_Return); });
    }
  });
  EXPECT_EQ(PlayerProperties(hMap).Races[0], 4);
}

TEST_F(PlayerSettings, AndUnitSettingsRefuseAFileOfTheOtherKindOnceSayingWhatTheyTake) {
  EXPECT_EQ(SavePlayerSettings(hMap, "players.qvp") + SaveUnitSettings(hMap, "units.qvu"), 2);
  const PlayerProperties players(hMap);
  UnitSettingsRecord unit{};
  GetUnitSettings(hMap, 0, &unit);
  struct Case {
    std::function<void(const Use&)> Window;
    std::string File;
    std::string Refusal;
  };
  const Case cases[] = {
      {[this](const Use& use) { Players(use); }, "units.qvu",
       ": it is not a player settings file (.qvp).\r\nA player settings file holds the players and "
       "forces of a map, and is made with File > Save Settings... on the Properties tab of Player "
       "Settings.\r\nThe first 52 bytes of such a file number the named forces"},
      {[this](const Use& use) { Units(-1, use); }, "players.qvp",
       ": it is not a unit settings file (.qvu).\r\nA unit settings file holds the settings and "
       "names of the units and the damage of their weapons, and is made with File > Save "
       "Settings... in Unit Settings.\r\nSuch a file is at least 4168 bytes long."},
  };
  for (const Case& c : cases) {
    // File > Open Settings...
    c.Window([&](QWidget& window) { WithFile(window, Qt::Key_O, c.File); });
    EXPECT_THAT(messages.Take(),
                ElementsAre(IsMessage(
                    ErrorTitle, "Could not load " + (sandbox / c.File).string() + c.Refusal)));
  }
  UnitSettingsRecord unitAfter{};
  GetUnitSettings(hMap, 0, &unitAfter);
  EXPECT_EQ(unitAfter, unit);
  EXPECT_EQ(PlayerProperties(hMap), players);
}

TEST_F(PlayerSettings, NoWindowOpensOnceADamagedListHasClosedTheEditor) {
  Put(DataFile("upgrades.lst"), "##\n");
  // Nobody would close a window that opened.
  windows.EditPlayers(hMap);
  windows.EditUpgrades(hMap);
  EXPECT_TRUE(host.Closed);
  const auto error = IsMessage(ProgramTitle, "upgrades.lst");
  EXPECT_THAT(messages.Take(), ElementsAre(error, error));
}

}  // namespace
}  // namespace quorvane
