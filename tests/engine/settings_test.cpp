// Players, restrictions and settings, the format that a map needs, and the settings files.
#include <array>

#include "scenario_test.h"

namespace quorvane {
namespace {

using Settings = ScenarioTest;

// The arrays of one call, each with contents of its own.
struct Arrays {
  // Each text gets the next seed, so seed 1 with three sizes uses 1, 2 and 3. Arrays of equal size
  // then differ, and a call that mixes them up is noticed.
  Arrays(std::initializer_list<std::size_t> sizes, std::uint32_t seed) {
    for (const std::size_t size : sizes) Texts.push_back(Noise(size, seed++));
  }
  // The pointer leads into the string itself, so a getter can fill it in place. It holds until
  // Texts is assigned or changed.
  std::uint8_t* operator[](int i) { return reinterpret_cast<std::uint8_t*>(Texts[i].data()); }
  // Puts the arrays in the order in which a section stores them, which need not be the order of
  // the call's parameters.
  std::string Joined(std::initializer_list<int> order) const {
    std::string joined;
    for (const int i : order) joined += Texts[i];
    return joined;
  }

  std::vector<std::string> Texts;
};

// The players' forces and the four flags are fixed and differ from force to force, so that a
// mix-up shows in the saved bytes; only the names vary between tests.
void NameForces(MapHandle hMap, const std::array<std::uint16_t, ForceCount>& names) {
  const std::uint8_t forces[] = {0, 1, 2, 3, 3, 2, 1, 0};
  const std::uint8_t flags[] = {1, 2, 4, 8};
  SetForceSettings(hMap, forces, names.data(), flags);
}

std::array<std::uint16_t, ForceCount> ForceNames(MapHandle hMap) {
  // One buffer takes both the players' forces and the flags, since neither is looked at and it
  // does not matter that one overwrites the other.
  std::uint8_t ignored[PlayableCount];
  std::array<std::uint16_t, ForceCount> names{};
  GetForceSettings(hMap, ignored, names.data(), ignored);
  return names;
}

TEST_F(Settings, OfPlayersAndTheScenarioReachTheirSections) {
  Arrays in({12, 12, 8}, 1);
  // Seeded differently from the input, so a getter that leaves an array alone cannot pass.
  Arrays out({12, 12, 8}, 9);
  SetPlayerSettings(hMap, in[0], in[1], in[2]);
  GetPlayerSettings(hMap, out[0], out[1], out[2]);
  EXPECT_EQ(out.Texts, in.Texts);
  NameForces(hMap, {7, 0, 5, 0});
  // The first value is wider than a word: 70000 - 65536 = 4464, which is what SPRP is expected to
  // hold below.
  SetScenarioProperties(hMap, 70000, 3);
  EXPECT_EQ(SetSwitchName(hMap, 0, 3), 1);

  const SavedScenario saved = Saved(hMap, FormatBroodWar);
  EXPECT_EQ(saved["OWNR"] + saved["SIDE"] + saved["COLR"], in.Joined({0, 1, 2}));
  // FORC holds eight bytes with the players' forces, then four name words, then four flag bytes.
  // The last flag, "\10", is octal for 8.
  EXPECT_EQ(saved["FORC"],
            std::string({0, 1, 2, 3, 3, 2, 1, 0}) + Words({7, 0, 5, 0}) + "\1\2\4\10");
  EXPECT_EQ(saved["SPRP"], Words({4464, 3}));
  EXPECT_EQ(saved["SWNM"], std::string(1024, '\0'));

  // 77 is neither the expected answer nor zero, so a read that succeeds without writing would be
  // seen.
  StringId name = 77;
  const MapHandle map = OpenWith(Section("SWNM", Raw(0) + Raw(9)));
  EXPECT_EQ(GetSwitchName(map, 1, &name), 1);
  // Switches run from 0 to 255, at four bytes each in SWNM. Both reads outside that range have to
  // answer 0 and leave the 9 from the read before in place.
  EXPECT_EQ(GetSwitchName(map, -1, &name) + GetSwitchName(map, 256, &name), 0);
  EXPECT_EQ(name, 9);
}

TEST_F(Settings, OfRestrictionsReachBothGamesBlocks) {
  // The sizes are 12 players times 228 units, 61 upgrades or 44 techs, and the arrays without a
  // player dimension have one byte for each item.
  Arrays units({2736, 228, 2736}, 1);
  Arrays upgrades({732, 732, 61, 61, 732}, 10);
  Arrays techs({528, 528, 44, 44, 528}, 20);
  SetUnitRestrictions(hMap, units[0], units[1], units[2]);
  SetUpgrRestrictions(hMap, upgrades[0], upgrades[1], upgrades[2], upgrades[3], upgrades[4]);
  SetTechRestrictions(hMap, techs[0], techs[1], techs[2], techs[3], techs[4]);

  const SavedScenario saved = Saved(hMap);
  EXPECT_EQ(saved["PUNI"], units.Joined({0, 1, 2}));
  // PUPx stores the first two arrays of the call in swapped order, and the next two likewise. PTEx
  // below keeps the order of the call, so the two must not be treated alike.
  EXPECT_EQ(saved["PUPx"], upgrades.Joined({1, 0, 3, 2, 4}));
  EXPECT_EQ(saved["PTEx"], techs.Joined({0, 1, 2, 3, 4}));
  // The older blocks have shorter rows: 46 upgrades instead of 61, and 24 techs instead of 44.
  // Player 11 is compared because its row starts at 11 * 46 in one and 11 * 61 in the other, so a
  // copy without regard to the row length would go wrong here.
  EXPECT_EQ(saved["UPGR"].substr(11 * 46, 46), upgrades.Texts[1].substr(11 * 61, 46));
  EXPECT_EQ(saved["PTEC"].substr(11 * 24, 24), techs.Texts[0].substr(11 * 44, 24));

  Arrays out({2736, 228, 2736}, 0);
  GetUnitRestrictions(hMap, out[0], out[1], out[2]);
  EXPECT_EQ(out.Texts, units.Texts);
  // Assigning replaces the strings, so the pointers have to be taken again with out[i], as the
  // next call does.
  out = Arrays({732, 732, 61, 61, 732}, 0);
  GetUpgrRestrictions(hMap, out[0], out[1], out[2], out[3], out[4]);
  EXPECT_EQ(out.Texts, upgrades.Texts);
  out = Arrays({528, 528, 44, 44, 528}, 0);
  GetTechRestrictions(hMap, out[0], out[1], out[2], out[3], out[4]);
  EXPECT_EQ(out.Texts, techs.Texts);
}

TEST_F(Settings, OfItemsReachEachGameThatHasTheItem) {
  const UnitSettingsRecord unit = {0, 70000, 2, 3, 4, 5, 6, 7};
  const UpgradeSettingsRecord upgrade = {0, 1, 2, 3, 4, 5, 6};
  const TechSettingsRecord tech = {0, 1, 2, 3, 4};
  SetUnitSettings(hMap, 227, &unit);
  // The items are the last ones of the smaller and of the larger tables, where a wrong bound would
  // show first. The damage 65536 + 8 does not fit a word and is read back as 8.
  for (const int item : {99, 129}) SetWeaponSettings(hMap, item, 65536 + 8, 9);
  for (const int item : {45, 60}) SetUpgradeSettings(hMap, item, &upgrade);
  for (const int item : {23, 43}) SetTechSettings(hMap, item, &tech);
  // The section starts with one byte for each of its 46 upgrades, followed by arrays of words, so
  // the first word of upgrade 45 is at 46 + 90 = 136.
  EXPECT_EQ(Saved(hMap)["UPGS"].substr(46 + 2 * 45, 2), Words({3}));  // Minerals come first here.

  const auto expectKept = [&](MapHandle map, int weaponItem, int upgradeItem, int techItem) {
    // No field of the expected record is 1, so the getter has to overwrite this one for the
    // comparison to hold.
    UnitSettingsRecord unitRead{.Reserved1 = 1};
    UpgradeSettingsRecord upgradeRead{};
    TechSettingsRecord techRead{};
    std::array<std::uint16_t, 2> weapon{};
    GetUnitSettings(map, 227, &unitRead);
    GetWeaponSettings(map, weaponItem, &weapon[0], &weapon[1]);
    GetUpgradeSettings(map, upgradeItem, &upgradeRead);
    GetTechSettings(map, techItem, &techRead);
    EXPECT_EQ(unitRead, unit);
    EXPECT_THAT(weapon, ElementsAre(8, 9));
    EXPECT_EQ(upgradeRead, upgrade);
    EXPECT_EQ(techRead, tech);
  };
  // The StarCraft format is asked for the last items of the smaller tables, the Brood War format
  // for those that only the larger tables have. Unit 227 has to survive in both.
  expectKept(SaveAndReopen(hMap, FormatStarCraft), 99, 45, 23);
  expectKept(SaveAndReopen(hMap, FormatBroodWar), 129, 60, 43);
}

TEST_F(Settings, OfItemsThatDoNotExistChangeNothing) {
  const SavedScenario before = Saved(hMap);
  UnitSettingsRecord unit{};
  UpgradeSettingsRecord upgrade{};
  TechSettingsRecord tech{};
  std::uint16_t word = 0;
  // 228 is the first number past the last unit. A sum of 0 means that both the getter and the
  // setter refused.
  for (const int item : {-1, 228})
    EXPECT_EQ(GetUnitSettings(hMap, item, &unit) + SetUnitSettings(hMap, item, &unit), 0);
  for (const int item : {-1, 130})
    EXPECT_EQ(GetWeaponSettings(hMap, item, &word, &word) + SetWeaponSettings(hMap, item, 1, 1), 0);
  for (const int item : {-1, 61}) {
    EXPECT_EQ(GetUpgradeSettings(hMap, item, &upgrade), 0);
    // Unlike the unit and weapon setters, those for upgrades and techs answer 1 for an item that
    // does not exist. Only the comparison at the end shows that they wrote nothing.
    EXPECT_EQ(SetUpgradeSettings(hMap, item, &upgrade), 1);
  }
  for (const int item : {-1, 44}) {
    EXPECT_EQ(GetTechSettings(hMap, item, &tech), 0);
    EXPECT_EQ(SetTechSettings(hMap, item, &tech), 1);
  }
  EXPECT_TRUE(Saved(hMap) == before);
}

TEST_F(Settings, TellTheFormatThatAMapNeeds) {
  // 65 locations of 20 bytes each. They are all zero and still raise the answer to 3, so it is the
  // size of the section that counts, not what the locations contain.
  const std::string manyLocations = Section("MRGN", std::string(65 * 20, '\0'));
  const std::string condition = Raw(TriggerRecord{.Conditions = {{{.UnitType = 58}}}});
  const auto action = [](std::uint8_t type) {
    return Raw(TriggerRecord{.Actions = {{{.UnitType = 201, .Type = type}}}});
  };
  // Most cases come in pairs around a limit: unit 33 gives 1 and 34 gives 2, tileset 4 gives 1 and
  // 5 gives 2. A unit that needs 2 prevails over the 3 for many locations. Sprite 34 counts as a
  // unit only without DrawAsSprite. Conditions matter in triggers but not in briefings, and the
  // same unit type 201 matters under trigger action 53 but not under 52.
  const std::pair<std::string, int> cases[] = {
      {Section("ERA ", Words({4})) + Section("UNIT", Raw(UnitRecord{.UnitType = 33})), 1},
      {Section("ERA ", Words({5})), 2},
      {manyLocations, 3},
      {manyLocations + Section("UNIT", Raw(UnitRecord{.UnitType = 34})), 2},
      {Section("THG2", Raw(SpriteRecord{.Number = 34, .SpriteFlags = DrawAsSprite})), 1},
      {Section("THG2", Raw(SpriteRecord{.Number = 34})), 2},
      {Section("TRIG", condition), 2},
      {Section("MBRF", condition), 1},
      {Section("TRIG", action(52)), 1},
      {Section("TRIG", action(53)), 2},
      {Section("MBRF", action(7)), 2},
  };
  for (const auto& c : cases) {
    std::int32_t version = 0;
    GetMapVersion(OpenWith(c.first), &version);
    EXPECT_EQ(version, c.second) << "case " << &c - cases;
  }
}

using SettingsFiles = ScenarioTest;

struct FileKind {
  decltype(&SaveUnitSettings) Save;
  decltype(&LoadUnitSettings) Load;
  // The exact length of a file without names; with names, the length of the part before them and
  // so the least a file can have.
  std::size_t FixedSize;
  // The first one has to be the section whose data begins the file, as a test compares the start
  // of the file with it. The others are sections that loading fills as well.
  std::vector<std::string> Sections;
  std::string Extension;
  // Comes with its article, because it is put straight after "it is not" in a refusal.
  std::string Kind;
  std::string About;  // What a refusal says such a file is.
  bool HasNames = false;
};

// NamedKinds picks entries 3 and 4 by position, so a new kind belongs at the end, or those indexes
// have to change too.
const FileKind FileKinds[] = {
    {SaveRestrictions,
     LoadRestrictions,
     9690,
     {"PUNI", "PUPx", "PTEx", "UPGR", "PTEC"},
     "qvr",
     "a restriction settings file",
     "A restriction settings file holds the units, upgrades and technologies that the players may "
     "have, and is made with File > Save Settings... on the Units, Upgrades or Technologies tab of "
     "Player Settings."},
    {SaveUpgradeSettings,
     LoadUpgradeSettings,
     794,
     {"UPGx", "UPGS"},
     "qvg",
     "an upgrade settings file",
     "An upgrade settings file holds the costs and research times of the upgrades, and is made "
     "with File > Save Settings... in Upgrade Settings."},
    {SaveTechSettings,
     LoadTechSettings,
     396,
     {"TECx", "TECS"},
     "qva",
     "a tech settings file",
     "A tech settings file holds the costs, research times and energy of the technologies, and is "
     "made with File > Save Settings... in Tech Settings."},
    {SaveUnitSettings,
     LoadUnitSettings,
     4168,
     {"UNIx", "UNIS"},
     "qvu",
     "a unit settings file",
     "A unit settings file holds the settings and names of the units and the damage of their "
     "weapons, and is made with File > Save Settings... in Unit Settings.",
     true},
    {SavePlayerSettings,
     LoadPlayerSettings,
     52,
     {"OWNR", "SIDE", "FORC"},
     "qvp",
     "a player settings file",
     "A player settings file holds the players and forces of a map, and is made with File > Save "
     "Settings... on the Properties tab of Player Settings.",
     true},
};

// What the refusal of a file that is not of the kind says before why it is not.
std::string NotOfKind(const FileKind& kind, const std::string& file) {
  return "Could not load " + file + ": it is not " + kind.Kind + " (." + kind.Extension + ").\r\n" +
         kind.About + "\r\n";
}

struct NamedKind {
  const FileKind& File;
  // Where the two-byte name numbers start. For forces, 44 + 4 * 2 = 52, the end of the fixed part;
  // for units they take 228 * 2 = 456 bytes from 3192 on, and 520 more bytes follow before the
  // names.
  std::size_t ReferencesAt;
  std::string Entries;
};

const NamedKind NamedKinds[] = {{FileKinds[4], 44, "forces"}, {FileKinds[3], 3192, "units"}};

// How a refusal tells what the named entries of such a file are.
std::string NamesExpected(const NamedKind& kind) {
  return "The first " + std::to_string(kind.File.FixedSize) +
         " bytes of such a file number the named " + kind.Entries +
         " 1, 2, 3 and so on, and are followed by as many names, each ended by a zero byte. ";
}

// The texts of the force names, then of the unit names; "" for none.
std::vector<std::string> NameTexts(MapHandle hMap) {
  // Texts are compared rather than string numbers, because loading may store a name under another
  // number. The forces come first, so unit n is at ForceCount + n.
  std::vector<std::string> texts;
  for (const std::uint16_t id : ForceNames(hMap)) texts.push_back(StringOf(hMap, id));
  for (int unitType = 0; unitType < UnitTypeCount; ++unitType) {
    UnitSettingsRecord unit{};
    GetUnitSettings(hMap, unitType, &unit);
    texts.push_back(StringOf(hMap, unit.NameString));
  }
  return texts;
}

TEST_F(SettingsFiles, CarryTheirSectionsToAnotherMap) {
  const std::string restrictions =
      Section("PUNI", Noise(5700)) + Section("PUPx", Noise(2318)) + Section("PTEx", Noise(1672));
  // The 456 zero bytes are the name numbers of the 228 units. With noise there the units would
  // have names, and the file would not end at its fixed size.
  const std::string units = Noise(3192) + std::string(456, '\0') + Noise(520);
  const MapHandle source =
      OpenWith(restrictions + Section("UPGx", Noise(794)) + Section("TECx", Noise(396)) +
               Section("UNIx", units) + Section("OWNR", Noise(12)) + Section("SIDE", Noise(12, 2)) +
               Section("FORC", Noise(8)));
  // The expected data comes from a save of the source, as sections such as UPGR and UNIS are
  // compared too but are not among those the source was opened with.
  const SavedScenario expected = Saved(source);
  for (const FileKind& kind : FileKinds) {
    EXPECT_EQ(kind.Save(source, "settings"), 1);
    EXPECT_EQ(Contents("settings").size(), kind.FixedSize);
    // Files hold plain section data with no header or mark of their own, so nothing but size and
    // contents can tell one kind from another.
    EXPECT_THAT(Contents("settings"), testing::StartsWith(expected[kind.Sections[0]]));
    EXPECT_EQ(kind.Load(hMap, "settings"), 1);
    for (const std::string& name : kind.Sections)
      EXPECT_EQ(Saved(hMap)[name], expected[name]) << name;
  }
}

TEST_F(SettingsFiles, ThatFailChangeNothing) {
  const SavedScenario before = Saved(hMap);
  for (const FileKind& kind : FileKinds) {
    // One byte short of the least size, the nearest length that has to be refused.
    const std::string tooShort = Noise(kind.FixedSize - 1);
    Put("settings", tooShort);
    EXPECT_EQ(kind.Load(hMap, "settings") + kind.Load(hMap, "missing") + kind.Load(hMap, "."), 0);
    EXPECT_THAT(
        messages.Take(),
        ElementsAre(IsMessage(ErrorTitle, NotOfKind(kind, "settings") + "Such a file is " +
                                              (kind.HasNames ? "at least " : "always ") +
                                              std::to_string(kind.FixedSize) + " bytes long."),
                    IsMessage(ErrorTitle, "Could not read missing"),
                    IsMessage(ErrorTitle, "Could not read .")));
    EXPECT_EQ(kind.Save(hMap, "missing/settings"), 0);
    {
      // One byte less than the file needs, so the save fails at its very end. The file that was
      // there must keep its old contents, which the check after this block confirms.
      const FileSizeLimit limit(kind.FixedSize - 1);
      EXPECT_EQ(kind.Save(hMap, "settings"), 0);
    }
    EXPECT_EQ(Contents("settings"), tooShort);
  }
  EXPECT_TRUE(Saved(hMap) == before);
  // Failed saves show no message. Those of the earlier kinds would already have turned up in the
  // next round, where exactly three messages are expected.
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(SettingsFiles, OfAFixedSizeRefuseAFileOfAnotherKind) {
  const MapHandle source = OpenWith(Section("UNIx", Noise(4168)) + Section("UPGx", Noise(794)) +
                                    Section("TECx", Noise(396)) + Section("PUPx", Noise(2318)));
  for (const FileKind& kind : FileKinds) {
    EXPECT_EQ(kind.Save(source, ("saved." + kind.Extension).c_str()), 1);
    // One byte too many, so that a kind of fixed size can be tried with its own data and still has
    // to refuse it.
    Put("longer." + kind.Extension, Contents("saved." + kind.Extension) + '\0');
  }
  const SavedScenario before = Saved(hMap);
  for (const FileKind& kind : FileKinds) {
    // Kinds with names take longer files too, so length alone does not decide for them; they have
    // a test of their own.
    if (kind.HasNames) continue;
    for (const FileKind& other : FileKinds) {
      const std::string file = (&other == &kind ? "longer." : "saved.") + other.Extension;
      EXPECT_EQ(kind.Load(hMap, file.c_str()), 0) << file << " as ." << kind.Extension;
      EXPECT_THAT(
          messages.Take(),
          ElementsAre(IsMessage(ErrorTitle, NotOfKind(kind, file) + "Such a file is always " +
                                                std::to_string(kind.FixedSize) + " bytes long.")));
    }
  }
  EXPECT_TRUE(Saved(hMap) == before);
}

TEST_F(SettingsFiles, WithNamesLoadEveryFileThatIsWritten) {
  // Every unit named, the last one and a force by a string that is empty.
  const MapHandle named = NewMap();
  for (int unitType = 0; unitType < UnitTypeCount; ++unitType) {
    // The units get strings 100 to 327. The last one is given its number but no text, which makes
    // it a named unit with an empty name.
    const auto id = static_cast<std::uint16_t>(100 + unitType);
    const UnitSettingsRecord unit{.NameString = id};
    SetUnitSettings(named, unitType, &unit);
    if (unitType + 1 < UnitTypeCount) {
      StringSetString(named, id, ("Unit " + std::to_string(unitType)).c_str());
    }
  }
  NameForces(named, {0, 2, 9, 1});
  // Three sources: one with every unit named, one opened from little more than its dimensions, and
  // one new map. Each gets a new target, so names from one round cannot pass for those of the
  // next.
  for (const MapHandle source : {named, OpenWith(""), hMap}) {
    const MapHandle target = NewMap();
    for (const NamedKind& kind : NamedKinds) {
      // Stops the test on failure, as the load below would otherwise read the file left by the
      // kind before.
      ASSERT_EQ(kind.File.Save(source, "named"), 1);
      EXPECT_EQ(kind.File.Load(target, "named"), 1) << kind.File.Kind;
    }
    EXPECT_EQ(NameTexts(target), NameTexts(source));
  }
  // The comparison above would also hold if both lists were empty throughout, so one known name is
  // checked.
  EXPECT_EQ(NameTexts(named)[ForceCount + 1], "Unit 1");
  EXPECT_THAT(messages.Take(), IsEmpty());
}

TEST_F(SettingsFiles, WithNamesRefuseAFileWhoseNamesDisagreeWithItsReferences) {
  struct Case {
    std::vector<std::uint16_t> References;
    std::string Names;
    std::string Fault;  // None for a file that loads.
  };
  // Zero stands for no name and is skipped; the other numbers have to be 1, 2, 3 in turn. So {1,
  // 0, 2} with two names loads, while {1, 1} repeats a number and {0, 2} starts too late. An empty
  // name still counts as one, which is why {0, 1} with a single zero byte loads. The lengths are
  // given because the texts contain zero bytes.
  const Case cases[] = {
      {{1, 0, 2}, std::string("a\0b\0", 4), ""},
      {{0, 1}, std::string("\0", 1), ""},
      {{}, "", ""},
      {{2, 0, 1}, std::string("a\0b\0", 4), "This file numbers them out of order."},
      {{1, 1}, std::string("a\0b\0", 4), "This file numbers them out of order."},
      {{0, 2}, std::string("a\0b\0", 4), "This file numbers them out of order."},
      {{1, 0, 2}, std::string("a\0", 2), "This file numbers 2 names but holds 1 name."},
      {{1, 0, 2}, std::string("a\0b\0c\0", 6), "This file numbers 2 names but holds 3 names."},
      {{}, std::string("\0", 1), "This file numbers no names but holds 1 name."},
      {{1}, "", "This file numbers 1 name but holds no names."},
      {{1, 0, 2}, std::string("a\0b", 3), "In this file the last name lacks its zero byte."},
  };
  for (const NamedKind& kind : NamedKinds) {
    const std::string file = "named." + kind.File.Extension;
    const std::string expected = NotOfKind(kind.File, file) + NamesExpected(kind);
    for (const Case& c : cases) {
      // All zero apart from the references, so a refusal can only come from these and the names.
      // The third reference of a force file, for instance, goes to 44 + 4 = 48.
      std::string contents(kind.File.FixedSize, '\0');
      for (std::size_t i = 0; i < c.References.size(); ++i)
        contents.replace(kind.ReferencesAt + 2 * i, 2, Raw(c.References[i]));
      Put(file, contents + c.Names);
      // A new map for each case, since the cases that load change theirs.
      const MapHandle map = NewMap();
      const SavedScenario before = Saved(map);
      const std::string which = kind.File.Extension + " case " + std::to_string(&c - cases);
      EXPECT_EQ(kind.File.Load(map, file.c_str()), c.Fault.empty()) << which;
      if (c.Fault.empty()) {
        EXPECT_THAT(messages.Take(), IsEmpty()) << which;
        continue;
      }
      EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, expected + c.Fault))) << which;
      EXPECT_TRUE(Saved(map) == before) << which;
    }
  }
}

TEST_F(SettingsFiles, WithNamesRefuseAFileOfAnotherKind) {
  // FORC has all its 20 bytes here, so the force names are noise as well and the player settings
  // file is not a plain one.
  const MapHandle noise = OpenWith(Section("UNIx", Noise(4168)) + Section("UPGx", Noise(794)) +
                                   Section("TECx", Noise(396)) + Section("PUNI", Noise(5700)) +
                                   Section("FORC", Noise(20)));
  for (const MapHandle source : {hMap, noise}) {
    for (const FileKind& other : FileKinds) {
      EXPECT_EQ(other.Save(source, ("saved." + other.Extension).c_str()), 1);
    }
    // One target takes all the refused loads of a source, and a single comparison at the end shows
    // that none of them left a trace.
    const MapHandle target = NewMap();
    const SavedScenario before = Saved(target);
    for (const NamedKind& kind : NamedKinds) {
      for (const FileKind& other : FileKinds) {
        if (&other == &kind.File) continue;
        const std::string file = "saved." + other.Extension;
        // It says first what such a file is, and only then where this one differs.
        const std::string expected =
            NotOfKind(kind.File, file) +
            (Contents(file).size() < kind.File.FixedSize
                 ? "Such a file is at least " + std::to_string(kind.File.FixedSize) + " bytes long."
                 : NamesExpected(kind) + "This file numbers");
        EXPECT_EQ(kind.File.Load(target, file.c_str()), 0) << file << " as " << kind.File.Kind;
        EXPECT_THAT(messages.Take(), ElementsAre(IsMessage(ErrorTitle, expected)))
            << file << " as " << kind.File.Kind;
      }
    }
    EXPECT_TRUE(Saved(target) == before);
  }
}

TEST_F(SettingsFiles, CarryForceNamesAndSpareSharedStrings) {
  // Strings 2 and 1 are the description and the title of the new map, named in reverse to show
  // that the file numbers them by force and not by string.
  NameForces(hMap, {2, 0, 1, 0});
  SavePlayerSettings(hMap, "players.qvp");
  // The flags are at 40 and the names after them, the other way round than in FORC. The first
  // force's string 2 becomes name 1, and the third's string 1 becomes name 2.
  EXPECT_EQ(Contents("players.qvp").substr(40),
            "\1\2\4\10" + Words({1, 0, 2, 0}) + "Description" + '\0' + "Title" + '\0');

  const MapHandle target = NewMap();
  // The action refers to string 4, so loading has to leave "Force" there and put the new names in
  // 5 and 6. Without such a use string 4 is taken again, as the next test shows.
  Add(target, {{.String = 4, .Type = 9}});
  EXPECT_EQ(LoadPlayerSettings(target, "players.qvp"), 1);
  EXPECT_THAT(ForceNames(target), ElementsAre(5, 0, 6, 0));
  std::vector<std::string> texts;
  for (StringId id = 4; id <= 7; ++id) texts.push_back(StringOf(target, id));
  EXPECT_THAT(texts, ElementsAre("Force", "Description", "Title", ""));
}

TEST_F(SettingsFiles, LeaveAForceUnnamedWithAnEmptyTextOrWithoutAFreeString) {
  // The four names are "", "two", "three" and "four", 1 + 4 + 6 + 5 = 16 bytes. The empty one
  // leaves its force at 0 and uses up no string, so the others get 4, 5 and 6.
  Put("players.qvp",
      std::string(44, '\0') + Words({1, 2, 3, 4}) + std::string("\0two\0three\0four\0", 16));
  LoadPlayerSettings(hMap, "players.qvp");
  EXPECT_THAT(ForceNames(hMap), ElementsAre(0, 4, 5, 6));

  // This map has room for a single string. "two" takes it, and the two forces after it go without
  // a name while the load carries on.
  const MapHandle small = OpenWith(Section("STR ", Words({1})));
  LoadPlayerSettings(small, "players.qvp");
  EXPECT_THAT(ForceNames(small), ElementsAre(0, 1, 0, 0));
}

TEST_F(SettingsFiles, ReplaceEveryUnitName) {
  const auto name = [](MapHandle map, int unitType, std::uint16_t id, const char* text) {
    const UnitSettingsRecord unit{.NameString = id};
    SetUnitSettings(map, unitType, &unit);
    StringSetString(map, id, text);
  };
  name(hMap, 100, 500, "Hero");
  SaveUnitSettings(hMap, "units.qvu");
  // The words of units 99, 100 and 101. String 500 of the map has become name 1 of the file, the
  // only one in it.
  EXPECT_EQ(Contents("units.qvu").substr(3192 + 2 * 99, 6), Words({0, 1, 0}));

  const MapHandle target = NewMap();
  // String 8 is used by this unit alone, while string 1 is also the map's title. Loading takes the
  // names from both units, but may reuse only string 8.
  name(target, 0, 8, "Only a name");
  name(target, 1, 1, "The title too");
  EXPECT_EQ(LoadUnitSettings(target, "units.qvu"), 1);
  EXPECT_EQ(StringOf(target, 8), "Hero");
  EXPECT_EQ(StringOf(target, 1), "The title too");
  for (const char* section : {"UNIS", "UNIx"}) {
    // Units 0 to 99 are 100 zero words, or 200 bytes, so both old names are gone; the next word
    // gives unit 100 string 8, now "Hero". Both games' sections have to agree.
    EXPECT_EQ(Saved(target)[section].substr(3192, 202), std::string(200, '\0') + Words({8}));
  }
}

}  // namespace
}  // namespace quorvane
