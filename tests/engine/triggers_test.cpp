// The store of triggers and briefings, and the strings that they and the rest of a map use.
#include <array>

#include "scenario_test.h"

namespace quorvane {
namespace {

constexpr std::uint8_t DisplayText = 9;
constexpr std::uint8_t CenterView = 10;
constexpr std::uint8_t Comment = 47;
// Passed as the last argument of Add, this puts the record among the briefings; without it the
// record goes to the triggers.
constexpr bool Briefing = true;

using Use = std::pair<int, int>;
using Strings = ScenarioTest;

// The count goes in as the room in both arrays, 100, and comes back as the number of uses.
// References start as 77, so a kind for which no reference is written shows up as 77 in its pair.
std::vector<Use> UsesOf(MapHandle hMap, StringId id) {
  std::int32_t count = 100;
  std::vector<std::int32_t> kinds(count);
  std::vector<std::int32_t> refs(count, 77);
  EXPECT_EQ(StringUsage(hMap, id, kinds.data(), refs.data(), &count), 1);
  std::vector<Use> uses;
  uses.reserve(count);
  for (int i = 0; i < count; ++i) uses.emplace_back(kinds[i], refs[i]);
  return uses;
}

TEST_F(Strings, AreNumberedUpToTheCount) {
  EXPECT_EQ(StringSetString(hMap, 1024, "last \xB0\x03"), 1);
  EXPECT_EQ(StringOf(SaveAndReopen(hMap), 1024), "last \xB0\x03");
  EXPECT_EQ(StringDelete(hMap, 1024), 1);
  EXPECT_EQ(StringOf(hMap, 1024), "");
  for (const StringId id : {-1, 1025}) {
    std::int32_t length = 77;
    char text[] = "kept";
    EXPECT_EQ(StringLength(hMap, id, &length) + StringGetString(hMap, id, text) +
                  StringSetString(hMap, id, "x") + StringDelete(hMap, id),
              0);
    EXPECT_EQ(length, 77);
    EXPECT_STREQ(text, "kept");
  }
}

// Uses come grouped by kind, not in the order they were added: map, forces, briefings, unit names,
// triggers, locations, switches.
TEST_F(Strings, ReportTheirUsesInOrder) {
  const MapHandle map = OpenWith(
      Section("SPRP", Words({9, 9})) + Section("FORC", std::string(8, '\0') + Words({0, 0, 9})) +
      Section("SWNM", Raw(0) + Raw(9)) +
      Section("MRGN", Raw(LocationRecord{}) + Raw(LocationRecord{.NameString = 9})));
  const UnitSettingsRecord named{.NameString = 9};
  SetUnitSettings(map, 227, &named);
  Add(map, {{.String = 9, .Type = 4}}, Briefing);
  // This briefing holds 9 in three fields but yields two entries: UsageBriefing with its index 1,
  // and UsageWavName with -1 instead of an index.
  Add(map, {{.String = 9, .WavString = 9, .Type = 8}, {.String = 9, .Type = DisplayText}},
      Briefing);
  // Trigger 0 adds nothing to the list. The String of a CenterView action is not reported as a
  // use, and 65545 must not be cut down to its low 16 bits, which are 9.
  Add(map, {{.String = 9, .Type = CenterView}, {.String = 9 + 65536, .Type = DisplayText}});
  Add(map, {{.String = 9, .WavString = 9, .Type = 7},
            {.String = 9, .Type = 12},
            {.String = 9, .Type = 21},
            {.String = 9, .Type = 33},
            {.String = 9, .Type = 41},
            {.String = 9, .Type = Comment}});
  const std::vector<Use> expected = {
      {UsageMapTitle, 77},          {UsageMapDescription, 77}, {UsageForceName, 2},
      {UsageBriefingObjectives, 0}, {UsageBriefing, 1},        {UsageWavName, -1},
      {UsageUnitName, 227},         {UsageDisplayText, 1},     {UsageWavName, 1},
      {UsageInGameObjectives, 1},   {UsageLeaderboard, 1},     {UsageLeaderboard, 1},
      {UsageNextScenario, 1},       {UsageComment, 1},         {UsageLocationName, 1},
      {UsageSwitchName, 1}};
  EXPECT_EQ(UsesOf(map, 9), expected);

  std::array<std::int32_t, 2> kinds{77, 77};
  std::array<std::int32_t, 2> refs{};
  // With room for one of the 16 uses the call fails but still reports 16, and it writes no kind
  // past the first.
  std::int32_t count = 1;
  EXPECT_EQ(StringUsage(map, 9, kinds.data(), refs.data(), &count), 0);
  EXPECT_EQ(count, std::ssize(expected));
  EXPECT_THAT(kinds, ElementsAre(UsageMapTitle, 77));

  // A null array fails without touching the count, while real arrays with a count of 0 serve to
  // ask for the number needed.
  count = 0;
  EXPECT_EQ(StringUsage(map, 9, nullptr, refs.data(), &count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(StringUsage(map, 9, kinds.data(), refs.data(), &count), 0);
  EXPECT_EQ(count, std::ssize(expected));
}

TEST_F(Strings, FollowEveryChangeToTheTriggers) {
  EXPECT_THAT(UsesOf(hMap, 9), IsEmpty());
  Add(hMap, {{.String = 9, .Type = DisplayText}});
  EXPECT_THAT(UsesOf(hMap, 9), ElementsAre(Use(UsageDisplayText, 0)));
  std::int32_t copy = 0;
  TriggerCopy(hMap, 0, &copy);
  EXPECT_EQ(UsesOf(hMap, 9).size(), 2);
  // The copy keeps index 1, as deleting a trigger does not move the ones behind it.
  TriggerDelete(hMap, 0);
  EXPECT_THAT(UsesOf(hMap, 9), ElementsAre(Use(UsageDisplayText, 1)));
}

// Trigger 0 refers to all six strings. Four have another holder: 3 the CenterView action, 4 the
// WAV section, 5 the UNIS section and 6 the briefing. So deleting it clears only 1 and 2, and the
// number 0xFFFFFFFF, which fits no string, must do no harm.
TEST_F(Strings, OfADeletedTriggerGoOnlyWhenNothingElseRefersToThem) {
  const MapHandle map =
      OpenWith(Section("STR ", Words({6})) + Section("WAV ", Raw(4) + std::string(2044, '\0')) +
               Section("UNIS", std::string(3192, '\0') + Words({5})) + Section("UNIx", ""));
  for (StringId id = 1; id <= 6; ++id) StringSetString(map, id, "x");
  Add(map, {{.String = 1, .WavString = 2},
            {.String = 3, .WavString = 4},
            {.String = 5, .WavString = 6},
            {.String = 0xFFFFFFFF}});
  Add(map, {{.String = 3, .Type = CenterView}});
  Add(map, {{.WavString = 6}}, Briefing);
  const auto inUse = [&] {
    std::string numbers;
    for (StringId id = 1; id <= 6; ++id)
      numbers += StringOf(map, id).empty() ? "" : std::to_string(id);
    return numbers;
  };
  TriggerDelete(map, 0);
  EXPECT_EQ(inUse(), "3456");
  BriefingDelete(map, 0);
  EXPECT_EQ(inUse(), "345");
  // Slot 0 is already free and must have let go of its strings: deleting it again may not clear
  // the new text of string 1.
  StringSetString(map, 1, "a new text");
  TriggerDelete(map, 0);
  EXPECT_EQ(inUse(), "1345");
}

// One list's functions, so that the same tests run on triggers and briefings. The types are taken
// from the trigger functions, so the briefing ones must have matching signatures.
struct Store {
  const char* Section;
  const char* Limit;
  decltype(&GetTrigger) Get;
  decltype(&SetTrigger) Set;
  decltype(&TriggerAdd) Add;
  decltype(&TriggerCopy) Copy;
  decltype(&TriggerDelete) Delete;
  decltype(&TriggerCountByPlayer) Count;
  decltype(&TriggerListForPlayer) List;
};

class Lists : public ScenarioTest, public testing::WithParamInterface<Store> {
 protected:
  Lists() {
    // The limit is written before the map is made. Four of five slots are then filled, which
    // leaves one to append.
    SetRegistry(EditorKey, store.Limit, "5");
    hMap = NewMap();
    for (int i = 0; i < 4; ++i) store.Set(hMap, AddEmpty(), &record);
  }

  // -1 when the list is full.
  int AddEmpty() {
    std::int32_t index = -1;
    return store.Add(hMap, &index) ? index : -1;
  }

  const Store& store = GetParam();
  // Of these players only those set to 1 count as owners, numbers 0 and 3; the 2 of player 1 does
  // not.
  const TriggerRecord record = {.ExecutionFlags = 4, .Players = {1, 2, 0, 1}};
};

INSTANTIATE_TEST_SUITE_P(
    Both, Lists,
    testing::Values(Store{"TRIG", "MAX_TRIG", GetTrigger, SetTrigger, TriggerAdd, TriggerCopy,
                          TriggerDelete, TriggerCountByPlayer, TriggerListForPlayer},
                    Store{"MBRF", "MAX_MBRF", GetBriefing, SetBriefing, BriefingAdd, BriefingCopy,
                          BriefingDelete, BriefingCountByPlayer, BriefingListForPlayer}));

// With 0 and 2 free, the first addition takes 2, the copy takes 0, and only then does the list
// grow to index 4. Deleted slots are left out when saving, but added ones are written even if
// their record is empty.
TEST_P(Lists, FillTheHighestFreeSlotUpToTheCapacity) {
  store.Delete(hMap, 0);
  store.Delete(hMap, 2);
  EXPECT_EQ(Saved(hMap)[store.Section], Raw(record) + Raw(record));
  EXPECT_EQ(AddEmpty(), 2);
  std::int32_t copy = -1;
  EXPECT_EQ(store.Copy(hMap, 1, &copy), 1);
  EXPECT_EQ(copy, 0);
  EXPECT_EQ(AddEmpty(), 4);
  EXPECT_EQ(AddEmpty(), -1);
  EXPECT_EQ(store.Copy(hMap, 1, &copy), 0);
  const std::string empty = Raw(TriggerRecord{});
  EXPECT_EQ(Saved(hMap)[store.Section], Raw(record) + Raw(record) + empty + Raw(record) + empty);
}

TEST_P(Lists, AreCountedAndListedByPlayer) {
  store.Delete(hMap, 1);
  // The nines show that counts are overwritten, zeros included, and not added to.
  std::array<std::int32_t, PlayerSlotCount> counts{9, 9, 9, 9, 9};
  store.Count(hMap, counts.data());
  EXPECT_EQ(counts, (std::array<std::int32_t, PlayerSlotCount>{3, 0, 0, 3}));
  std::array<std::int32_t, 4> indexes{9, 9, 9, 9};
  EXPECT_EQ(store.List(hMap, 3, indexes.data()), 1);
  EXPECT_EQ(store.List(hMap, -1, indexes.data()) + store.List(hMap, 28, indexes.data()), 0);
  EXPECT_THAT(indexes, ElementsAre(0, 2, 3, 9));
}

TEST_P(Lists, ReachEverySlotBelowTheCountAndNoOther) {
  TriggerRecord read{};
  std::int32_t copy = 0;
  // Four slots are in use, so 4 is out of reach although the capacity is 5. Delete answers 1 even
  // for such an index.
  for (const int bad : {-1, 4}) {
    EXPECT_EQ(
        store.Get(hMap, bad, &read) + store.Set(hMap, bad, &read) + store.Copy(hMap, bad, &copy),
        0);
    EXPECT_EQ(store.Delete(hMap, bad), 1);
  }
  // Deleting frees the slot but leaves its record readable.
  store.Delete(hMap, 3);
  EXPECT_EQ(store.Get(hMap, 3, &read), 1);
  EXPECT_EQ(read, record);
}

TEST_F(Strings, OfTheFirstCommentSumUpATrigger) {
  Add(hMap, {{.String = 8, .Type = DisplayText}});
  Add(hMap, {{}, {.String = 9, .Type = Comment}, {.String = 10, .Type = Comment}});
  StringId summary = 77;
  // Without a comment the call still answers 1 and leaves the summary alone, so a caller has to
  // set a default first.
  EXPECT_EQ(TriggerGetSummary(hMap, 0, &summary), 1);
  EXPECT_EQ(TriggerGetSummary(hMap, 2, &summary), 0);
  EXPECT_EQ(summary, 77);
  EXPECT_EQ(TriggerGetSummary(hMap, 1, &summary), 1);
  EXPECT_EQ(summary, 9);
}

}  // namespace
}  // namespace quorvane
