/*
 * Edits units in the unit settings window and checks the records, names and weapon damage that the
 * map then holds. Store prepares a unit directly in the map, Units runs the window on it, and the
 * static readers fetch the result from a given map, so that a reopened or second map can be
 * checked in the same way. Names live in the map's string table, which is why many tests also
 * count or read strings.
 */
#include "common/map_strings.h"
#include "settings_dialog_test.h"

namespace quorvane {
namespace {

using testing::ElementsAre;
using Damage = std::pair<int, int>;

// The marine has one weapon for both ground and air, the vulture none for the air, the wraith two.
enum UnitType { Marine = 0, Ghost = 1, Vulture = 2, Wraith = 8, Dropship = 11 };
// A wraith's burst lasers fill the boxes ending in _0 and its missiles those ending in _1; the
// vulture's grenade has just the _0 pair.
enum Weapon { GaussRifle = 0, FragmentationGrenade = 4, GeminiMissiles = 15, BurstLasers = 16 };

class UnitSettings : public SettingsDialogTest {
 protected:
  static UnitSettingsRecord Unit(MapHandle map, int unitType) {
    UnitSettingsRecord record{};
    GetUnitSettings(map, unitType, &record);
    return record;
  }

  static std::string NameOf(MapHandle map, int unitType) {
    return StringOf(map, Unit(map, unitType).NameString);
  }

  static Damage DamageOf(MapHandle map, int weapon) {
    std::uint16_t base = 0;
    std::uint16_t bonus = 0;
    GetWeaponSettings(map, weapon, &base, &bonus);
    return {base, bonus};
  }

  // Changes just the flag and the name number and keeps the other fields as the map has them; 0
  // stands for no name of its own.
  void Store(int unitType, std::uint8_t useDefault, StringId name = 0) {
    UnitSettingsRecord record = Unit(hMap, unitType);
    record.UseDefault = useDefault;
    record.NameString = name;
    SetUnitSettings(hMap, unitType, &record);
  }

  int StringsReading(const std::string& text) const {
    int count = 0;
    for (StringId id = 1; id <= LastEditorString; ++id) count += StringOf(hMap, id) == text;
    return count;
  }

  static void EnterName(QWidget& window, const QString& name) {
    // The click toggles, so the unit must be on its default name beforehand, or this would switch
    // it back to the default.
    Click(window, "chkDefaultName");
    Enter(window, "txtName", name);
  }
};

TEST_F(UnitSettings, EveryFieldReachesTheSavedMapAndAnotherMap) {
  Units(-1, [&](QWidget& window) {
    EXPECT_FALSE(Enabled(window, "fraSettings"));
    Pick(window, "tvwUnit", Wraith);
    Click(window, "chkUseDefaults");
    EnterName(window, "Ace");
    Press(window, Qt::Key_Home);
    Click(window, "picColor_15");
    // The values try the limits of the fields: negative numbers, 40000 and 60000 beyond a signed
    // 16-bit number, and 99999, which is cut to 65535.
    for (const auto& [box, text] : {std::pair{"numHitPoints", "-2"},
                                    {"numHPByte", "128"},
                                    {"numShields", "-3"},
                                    {"numArmor", "200"},
                                    {"numTime", "40000"},
                                    {"numMinerals", "99999"},
                                    {"numGas", "7"},
                                    {"numWeaponBase_0", "60000"},
                                    {"numWeaponBonus_0", "2"},
                                    {"numWeaponBase_1", "3"},
                                    {"numWeaponBonus_1", "4"}}) {
      Enter(window, box, text);
    }
    WithFile(window, Qt::Key_S, "units.qvu");
  });
  EXPECT_EQ(StringsReading("\006Ace"), 1) << "Save and OK both committed the name";
  const MapHandle reopened = SaveAndReopen(hMap);

  hMap = NewMap();
  Units(Wraith, [&](QWidget& window) {
    // Leaves an edited page open when the file arrives, so the file's values must replace the
    // page, or OK would store the old ones.
    Click(window, "chkUseDefaults");
    WithFile(window, Qt::Key_O, "units.qvu");
  });
  Units(Wraith, [](QWidget& window) {
    EXPECT_EQ(Number(window, "numHitPoints"), -2);
    EXPECT_EQ(Number(window, "numHPByte"), 128);
    EXPECT_EQ(Number(window, "numShields"), -3);
  });

  for (const MapHandle map : {reopened, hMap}) {
    const UnitSettingsRecord unit = Unit(map, Wraith);
    // Hit points are kept in 256ths, so -2 and 128 give -2 * 256 + 128 = -384, which is
    // 0xFFFFFE80, and -3 shields give 0xFFFD. The name's number is taken from the record itself,
    // as it may differ between the maps; its text is checked below.
    EXPECT_EQ(unit, (UnitSettingsRecord{0, 0xFFFFFE80, 0xFFFD, 200, 40000, 65535, 7,
                                        unit.NameString, 0, 0}));
    EXPECT_EQ(NameOf(map, Wraith), "\006Ace");
    EXPECT_EQ(DamageOf(map, BurstLasers), Damage(60000, 2));
    EXPECT_EQ(DamageOf(map, GeminiMissiles), Damage(3, 4));
  }
}

TEST_F(UnitSettings, LookingAndCopyingChangeNothing) {
  // These are contents that a careless rewrite would change: a default flag beside a name, a flag
  // of 9, a string number of 2000, and name bytes beyond ASCII with a lone carriage return.
  Store(Marine, 1, AddMapString(hMap, "Kept"));
  Store(Ghost, 9, 2000);
  Store(Vulture, 0, AddMapString(hMap, "\xC0\xCC\x81\r\xA0"));
  const auto everything = [this] {
    SaveUnitSettings(hMap, "units.qvu");
    return Contents("units.qvu");
  };
  const std::string before = everything();
  Units(Marine, [](QWidget& window) {
    EXPECT_TRUE(Checked(window, "chkDefaultName"));
    for (const int unitType : {Ghost, Vulture, Dropship, Marine}) {
      Click(window, "cmdCopy");
      Pick(window, "tvwUnit", unitType);
    }
  });
  EXPECT_EQ(everything(), before);

  const std::string foreignName = NameOf(hMap, Vulture);
  // An edit of the gas alone must not send the name through the text box and back, which could
  // alter its bytes.
  Units(Vulture, [](QWidget& window) { Enter(window, "numGas", "1"); });
  EXPECT_EQ(NameOf(hMap, Vulture), foreignName);

  Units(
      Wraith,
      [](QWidget& window) {
        Click(window, "chkUseDefaults");
        EnterName(window, "Unborn");
        // Copying with an unsaved name on the page must not add that name to the map, or Cancel
        // would leave a string behind.
        Click(window, "cmdCopy");
      },
      "cmdCancel");
  EXPECT_EQ(StringsReading("Unborn"), 0);
}

TEST_F(UnitSettings, ASharedNameChangesInPlaceAndIsFreedByItsLastUser) {
  const StringId shared = AddMapString(hMap, "Shared");
  for (const int unitType : {Marine, Ghost}) Store(unitType, 0, shared);
  Units(Marine, [](QWidget& window) { Enter(window, "txtName", "Both"); });
  // Going back to the defaults clears the marine's name number, but the ghost still uses the
  // string, so its text has to stay.
  Units(Marine, [](QWidget& window) { Click(window, "chkUseDefaults"); });
  EXPECT_EQ(Unit(hMap, Marine).NameString, 0);
  EXPECT_EQ(NameOf(hMap, Ghost), "Both");

  Units(Ghost, [](QWidget& window) { Click(window, "chkDefaultName"); });
  EXPECT_EQ(StringOf(hMap, shared), "");

  Store(Ghost, 0, AddMapString(hMap, "Left behind"));
  // Emptying the text clears the name number, as ticking the default box does, but here the string
  // stays in the table.
  Units(Ghost, [](QWidget& window) { Enter(window, "txtName", ""); });
  EXPECT_EQ(Unit(hMap, Ghost).NameString, 0);
  EXPECT_EQ(StringsReading("Left behind"), 1);
}

TEST_F(UnitSettings, ANameWithoutAFreeStringIsReportedAndTheRestIsStored) {
  Store(Marine, 0);
  FillStringTable(hMap);
  Units(Marine, [](QWidget& window) {
    EnterName(window, "No room");
    Enter(window, "numArmor", "9");
  });
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "no free string")));
  EXPECT_EQ(Unit(hMap, Marine).NameString, 0);
  EXPECT_EQ(Unit(hMap, Marine).Armor, 9);
}

TEST_F(UnitSettings, AFilesNamesWithoutAFreeStringAreReportedOnce) {
  for (const int unitType : {Marine, Ghost}) Store(unitType, 0, AddMapString(hMap, "No room"));
  SaveUnitSettings(hMap, (sandbox / "units.qvu").c_str());
  hMap = NewMap();
  FillStringTable(hMap);
  Units(-1, [&](QWidget& window) { WithFile(window, Qt::Key_O, "units.qvu"); });
  // Both units need a string for their name, yet one message covers the whole file.
  EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, "no free string")));
  EXPECT_EQ(Unit(hMap, Marine).UseDefault, 0);
}

TEST_F(UnitSettings, TheTwoPairsOfOneWeaponFollowOneAnother) {
  Store(Marine, 0);
  Units(Marine, [](QWidget& window) {
    // The marine's one weapon stands in both pairs, so a change in either has to show in the
    // other, or the stale pair could overwrite it on storing.
    Enter(window, "numWeaponBase_0", "25");
    Enter(window, "numWeaponBonus_1", "5");
    EXPECT_EQ(Number(window, "numWeaponBase_1"), 25);
    EXPECT_EQ(Number(window, "numWeaponBonus_0"), 5);
  });
  EXPECT_EQ(DamageOf(hMap, GaussRifle), Damage(25, 5));

  Units(Marine, [](QWidget& window) { Enter(window, "numWeaponBonus_0", ""); });
  EXPECT_EQ(DamageOf(hMap, GaussRifle), Damage(25, 0));
}

TEST_F(UnitSettings, PasteGivesEachUnitItsOwnNameAndTheWeaponsThatItHas) {
  Store(Vulture, 0, AddMapString(hMap, "Bike"));
  SetWeaponSettings(hMap, FragmentationGrenade, 33, 3);
  SetWeaponSettings(hMap, GeminiMissiles, 20, 2);
  Units(Vulture, [](QWidget& window) {
    EXPECT_EQ(Number(window, "numWeaponBase_1"), std::nullopt);
    EXPECT_FALSE(Enabled(window, "numWeaponBase_1"));
    ChooseMenu(window, "mnuE_0");
    // The marine takes 33 and 3 for its rifle and the wraith for its lasers, while the dropship,
    // shown last, has no weapon box to fill.
    for (const int unitType : {Marine, Wraith, Dropship}) {
      Pick(window, "tvwUnit", unitType);
      Press(window, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_FALSE(Enabled(window, "numWeaponBase_0"));
  });
  EXPECT_EQ(DamageOf(hMap, GaussRifle), Damage(33, 3));
  // The vulture's blank air boxes leave the wraith's own air weapon alone.
  EXPECT_EQ(DamageOf(hMap, BurstLasers), Damage(33, 3));
  EXPECT_EQ(DamageOf(hMap, GeminiMissiles), Damage(20, 2));
  EXPECT_EQ(Unit(hMap, Dropship).HitPoints, Unit(hMap, Vulture).HitPoints);
  EXPECT_EQ(NameOf(hMap, Marine), "Bike");
  // The vulture and the three pasted units each have a string of their own, so a later change of
  // one name leaves the others alone.
  EXPECT_EQ(StringsReading("Bike"), 4);
}

// Each unit of a chain is pasted from the one before and then copied for the next, and OK stores.
TEST_F(UnitSettings, PasteFillsNoBoxOfAWeaponThatTheUnitLacks) {
  // A marine does 6 with a bonus of 1 in both pairs, so pasting it straight onto a wraith fills
  // both weapons, while going through the vulture drops the air pair on the way.
  const struct {
    std::vector<int> Chain;
    std::vector<std::pair<int, Damage>> Stored;
  } cases[] = {
      // The vulture's blank air boxes stay blank, and so the wraith keeps its air weapon.
      {{Marine, Vulture, Wraith},
       {{FragmentationGrenade, {6, 1}}, {BurstLasers, {6, 1}}, {GeminiMissiles, {20, 2}}}},
      {{Marine, Wraith}, {{BurstLasers, {6, 1}}, {GeminiMissiles, {6, 1}}}},
  };
  for (const auto& [chain, stored] : cases) {
    SCOPED_TRACE(testing::PrintToString(chain));
    hMap = NewMap();
    Units(chain.front(), [&](QWidget& window) {
      const auto blankBoxes = [&] {
        std::vector<bool> blank;
        for (const char* box :
             {"numWeaponBase_0", "numWeaponBonus_0", "numWeaponBase_1", "numWeaponBonus_1"}) {
          blank.push_back(!Number(window, box));
        }
        return blank;
      };
      for (const int unitType : chain) {
        if (unitType != chain.front()) {
          Pick(window, "tvwUnit", unitType);
          const std::vector<bool> blank = blankBoxes();
          // The second paste meets boxes that already hold pasted values and must fill no more
          // than the first.
          for (int paste = 0; paste < 2; ++paste) {
            Press(window, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(blankBoxes(), blank);
            EXPECT_EQ(Number(window, "numWeaponBase_0"), 6);
          }
        }
        Press(window, Qt::Key_C, Qt::ControlModifier);
      }
    });
    for (const auto& [weapon, damage] : stored) EXPECT_EQ(DamageOf(hMap, weapon), damage);
  }
}

TEST_F(UnitSettings, CopyAndPasteKeysInTheNameBoxCopyAndPasteTheSettings) {
  Store(Vulture, 0, AddMapString(hMap, "Bike"));
  Store(Ghost, 0);
  Units(Vulture, [](QWidget& window) {
    Click(window, "txtName");
    // The name box has the focus, where this key would usually copy text; the name Bike on the
    // ghost proves that the settings were copied and pasted instead.
    Press(window, Qt::Key_C, Qt::ControlModifier);
    Pick(window, "tvwUnit", Ghost);
    EnterName(window, "Spy");
    Press(window, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(Find(window, "txtName").hasFocus());
  });
  EXPECT_EQ(NameOf(hMap, Ghost), "Bike");
  EXPECT_EQ(Unit(hMap, Ghost).HitPoints, Unit(hMap, Vulture).HitPoints);
}

TEST_F(UnitSettings, OpensWithoutTheWeaponTableOrTheUnitAskedFor) {
  std::filesystem::remove(DataFile("unitweap.dat"));
  // 500 is no unit's number, so the window opens without a choice, and the missing table leaves
  // the weapon box blank.
  Units(500, [](QWidget& window) {
    EXPECT_FALSE(Enabled(window, "fraSettings"));
    Pick(window, "tvwUnit", Marine);
    EXPECT_EQ(Number(window, "numWeaponBase_0"), std::nullopt);
  });
}

}  // namespace
}  // namespace quorvane
