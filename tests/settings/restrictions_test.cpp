#include "settings_dialog_test.h"

namespace quorvane {
namespace {

// The arrays of one kind, in the order in which the engine takes them. Units have no second value.
template <std::size_t Items>
struct Arrays {
  bool operator==(const Arrays&) const = default;

  PerPlayer<std::uint8_t, Items> First{}, Second{}, UsesDefault{};
  std::array<std::uint8_t, Items> DefaultFirst{}, DefaultSecond{};
};

template <std::size_t Items>
std::uint8_t* Flat(PerPlayer<std::uint8_t, Items>& array) {
  return reinterpret_cast<std::uint8_t*>(&array);
}

template <std::size_t Items>
Arrays<Items> ReadTwo(decltype(GetUpgrRestrictions) get, MapHandle map) {
  Arrays<Items> arrays;
  get(map, Flat(arrays.First), Flat(arrays.Second), arrays.DefaultFirst.data(),
      arrays.DefaultSecond.data(), Flat(arrays.UsesDefault));
  return arrays;
}

auto UpgradesOf(MapHandle map) { return ReadTwo<UpgradeCount>(GetUpgrRestrictions, map); }
auto TechsOf(MapHandle map) { return ReadTwo<TechCount>(GetTechRestrictions, map); }

auto UnitsOf(MapHandle map) {
  Arrays<UnitTypeCount> arrays;
  GetUnitRestrictions(map, Flat(arrays.First), arrays.DefaultFirst.data(),
                      Flat(arrays.UsesDefault));
  return arrays;
}

// An item's bytes, a digit for each player.
template <std::size_t Items>
std::string Digits(const PerPlayer<std::uint8_t, Items>& array, int item) {
  std::string digits;
  for (const auto& player : array) digits += std::to_string(player[item]);
  return digits;
}

class RestrictionTabs : public SettingsDialogTest {
 protected:
  static Qt::CheckState State(QWidget& window, const QString& box) {
    return Find<QCheckBox>(window, box).checkState();
  }
};

TEST_F(RestrictionTabs, EditsReachTheSavedMapAndAnotherMap) {
  Players([&](QWidget& window) {
    ChooseTab(window, UnitsTab);
    EXPECT_FALSE(Enabled(window, "fraUnit"));
    Pick(window, "tvwUnit", 7);
    Click(window, "chkUnitDefault_2");
    Click(window, "chkUnitDefaultAvailable");

    ChooseTab(window, UpgradesTab);
    Pick(window, "tvwUpgr", 0);
    Click(window, "chkUpgrDefault_11");
    Enter(window, "numUpgrStart_11", "1");
    Enter(window, "numUpgrDefaultMax", "9");

    ChooseTab(window, TechsTab);
    Pick(window, "tvwTech", 1);
    Click(window, "chkTechDefault_0");
    Click(window, "chkTechAvailable_0");
    Click(window, "chkTechDefaultStart");
    WithFile(window, Qt::Key_S, "limits.qvr");
  });
  const MapHandle reopened = SaveAndReopen(hMap);

  hMap = NewMap();
  Players([&](QWidget& window) {
    ChooseTab(window, UnitsTab);
    Pick(window, "tvwUnit", 7);
    Click(window, "chkUnitDefaultAll");
    WithFile(window, Qt::Key_O, "limits.qvr");
  });

  for (const MapHandle map : {reopened, hMap}) {
    EXPECT_EQ(Digits(UnitsOf(map).UsesDefault, 7), "110111111111");
    EXPECT_EQ(Digits(UnitsOf(map).First, 7), "001000000000");
    EXPECT_EQ(UnitsOf(map).DefaultFirst[7], 0);
    EXPECT_EQ(Digits(UpgradesOf(map).First, 0), "000000000001");
    EXPECT_EQ(Digits(UpgradesOf(map).Second, 0), "999999999993");
    EXPECT_EQ(UpgradesOf(map).DefaultSecond[0], 9);
    EXPECT_EQ(Digits(TechsOf(map).First, 1), "011111111111");
    EXPECT_EQ(Digits(TechsOf(map).Second, 1), "011111111111");
    EXPECT_EQ(TechsOf(map).DefaultSecond[1], 1);
  }
}

TEST_F(RestrictionTabs, TheAllRowShowsWhatIsCommonAndSparesThoseWhoUseTheDefault) {
  Players([](QWidget& window) {
    ChooseTab(window, UpgradesTab);
    Pick(window, "tvwUpgr", 0);
    EXPECT_FALSE(Enabled(window, "numUpgrMax_1"));
    Click(window, "chkUpgrDefaultAll");
    Enter(window, "numUpgrMax_1", "5");
    EXPECT_EQ(Number(window, "numUpgrMaxAll"), std::nullopt);
    EXPECT_EQ(Number(window, "numUpgrStartAll"), 0);
    Click(window, "chkUpgrDefault_4");
    EXPECT_EQ(State(window, "chkUpgrDefaultAll"), Qt::PartiallyChecked);
    Enter(window, "numUpgrMaxAll", "7");
    EXPECT_EQ(Number(window, "numUpgrMaxAll"), 7);

    Pick(window, "tvwUpgr", 1);
    EXPECT_EQ(State(window, "chkUpgrDefaultAll"), Qt::Checked);
    Pick(window, "tvwUpgr", 0);
    EXPECT_EQ(Number(window, "numUpgrMax_1"), 7);
  });
  EXPECT_EQ(Digits(UpgradesOf(hMap).Second, 0), "777737777777");
}

TEST_F(RestrictionTabs, PasteTakesTheItemAsItIsThenAndOnlyWithinItsTab) {
  Players([](QWidget& window) {
    ChooseTab(window, UpgradesTab);
    Click(window, "cmdCopy");
    EXPECT_FALSE(Enabled(window, "cmdPaste"));
    Pick(window, "tvwUpgr", 0);
    Press(window, Qt::Key_C, Qt::ControlModifier);
    Click(window, "chkUpgrDefault_0");
    Enter(window, "numUpgrDefaultStart", "2");
    Pick(window, "tvwUpgr", 17);
    Press(window, Qt::Key_V, Qt::ControlModifier);
    Pick(window, "tvwUpgr", 16);
    Press(window, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(Number(window, "numUpgrDefaultStart"), 2);
    ChooseTab(window, TechsTab);
    EXPECT_FALSE(Enabled(window, "cmdPaste"));
  });
  const auto upgrades = UpgradesOf(hMap);
  EXPECT_EQ(Digits(upgrades.UsesDefault, 16), "011111111111");
  EXPECT_EQ(Digits(upgrades.First, 16), "022222222222");
  EXPECT_EQ(Digits(upgrades.Second, 16), "333333333333");
  EXPECT_EQ(upgrades.DefaultFirst[17], 0);
}

TEST_F(RestrictionTabs, StrangeBytesAndItemsChangeNothing) {
  Put(DataFile("techs.lst"), "0:Known\n44:Beyond\n###\n");
  auto units = UnitsOf(hMap);
  units.DefaultFirst[0] = 4;
  for (auto& player : units.First) player[0] = 5;
  units.UsesDefault[0][0] = 6;
  units.UsesDefault[1][0] = 0;
  SetUnitRestrictions(hMap, Flat(units.First), units.DefaultFirst.data(), Flat(units.UsesDefault));
  Players([](QWidget& window) {
    ChooseTab(window, UnitsTab);
    Pick(window, "tvwUnit", 0);
    EXPECT_EQ(State(window, "chkUnitOverrideAll"), Qt::Checked);
    ChooseTab(window, TechsTab);
    Pick(window, "tvwTech", 44);
    EXPECT_FALSE(Enabled(window, "fraTech"));
  });
  EXPECT_EQ(UnitsOf(hMap), units);
}

}  // namespace
}  // namespace quorvane
