/*
 * Gives argument values their texts and lists the values that each type offers. ParamToText lets
 * FullText pick a source by type, such as the fixed alias table, the map's own names or the host's
 * unit names, and then removes the characters that would break a statement apart. ArgumentReader
 * finds aliases by printing what ValuesOf lists and comparing, so a change of text here also
 * changes what compiles. Where two values print alike, their order in ValuesOf decides between
 * them.
 */
#include "triggers/language/arguments.h"

#include <algorithm>
#include <numeric>

#include "common/map_strings.h"
#include "quorvane/engine.h"
#include "triggers/language/ai_scripts.h"

namespace quorvane {
namespace {

constexpr int LastByte = 255;
constexpr int LastUnitProperties = 63;
constexpr char LastColorCode = 8;

// Ties a value to its text within one type. The same text can serve several types: "Set" is 2 for
// SwitchState and 4 for SwitchAction. The rows of a type have to stand together, because
// AliasRange counts on from the first of them.
struct Alias {
  ArgumentType Type;
  std::int32_t Value;
  const char* Text;
};

using enum ArgumentType;

// The values of one type stand in ascending order.
constexpr Alias Aliases[] = {
    {AllyStatus, 0, "Enemy"},
    {AllyStatus, 1, "Ally"},
    {AllyStatus, 2, "AlliedVictory"},
    {Comparison, 0, "AtLeast"},
    {Comparison, 1, "AtMost"},
    {Comparison, 10, "Exactly"},
    {Modifier, 7, "SetTo"},
    {Modifier, 8, "Add"},
    {Modifier, 9, "Subtract"},
    {Order, 0, "Move"},
    {Order, 1, "Patrol"},
    {Order, 2, "Attack"},
    {Resource, 0, "Ore"},
    {Resource, 1, "Gas"},
    {Resource, 2, "OreAndGas"},
    {Score, 0, "Total"},
    {Score, 1, "Units"},
    {Score, 2, "Buildings"},
    {Score, 3, "UnitsAndBuildings"},
    {Score, 4, "Kills"},
    {Score, 5, "Razings"},
    {Score, 6, "KillsAndRazings"},
    {Score, 7, "Custom"},
    {SwitchState, 2, "Set"},
    {SwitchState, 3, "Clear"},
    {SwitchAction, 4, "Set"},
    {SwitchAction, 5, "Clear"},
    {SwitchAction, 6, "Toggle"},
    {SwitchAction, 11, "Randomize"},
    {PropState, 4, "Enable"},
    {PropState, 5, "Disable"},
    {PropState, 6, "Toggle"},
    {Unit, 229, "AnyUnit"},
    {Unit, 230, "Men"},
    {Unit, 231, "Buildings"},
    {Unit, 232, "Factories"},
};

// Text is what statements use, Label what the lists show. The slot is the row number plus
// PlayerCount, so slot 13 is row 1, CurrentPlayer.
struct PlayerGroup {
  const char* Text;
  const char* Label;
};

// The slots that follow the twelve players.
constexpr std::array<PlayerGroup, PlayerSlotCount - PlayerCount> PlayerGroups = {{
    {"Unknown12", "Unknown12"},
    {"CurrentPlayer", "Current Player"},
    {"Foes", "Foes"},
    {"Allies", "Allies"},
    {"NeutralPlayers", "Neutral Players"},
    {"All Players", "All Players"},
    {"Force1", "Force 1"},
    {"Force2", "Force 2"},
    {"Force3", "Force 3"},
    {"Force4", "Force 4"},
    {"Unknown22", "Unknown22"},
    {"Unknown23", "Unknown23"},
    {"Unknown24", "Unknown24"},
    {"Unknown25", "Unknown25"},
    {"NonAlliedVictoryPlayers", "Non Allied Victory Players"},
    {"Unknown27", "Unknown27"},
}};

// Without their race, these units' names would be unclear or the same as another's.
constexpr int UnitsNamedWithRace[] = {50,  145, 153, 158, 161, 191, 192,
                                      193, 194, 195, 196, 197, 198, 199};

// Both ends are included, so Range(0, 255) has 256 values.
std::vector<std::int32_t> Range(std::int32_t first, std::int32_t last) {
  std::vector<std::int32_t> values(last - first + 1);
  std::iota(values.begin(), values.end(), first);
  return values;
}

// From the first alias to the last, with the values between them that have none.
std::vector<std::int32_t> AliasRange(ArgumentType type) {
  const auto first = std::ranges::find(Aliases, type, &Alias::Type);
  const auto count = std::ranges::count(Aliases, type, &Alias::Type);
  // Comparison has rows for 0, 1 and 10, which gives 0 to 10, and 2 to 9 print as empty text. The
  // type needs at least one row, as `first` is dereferenced.
  return Range(first->Value, first[count - 1].Value);
}

std::vector<std::int32_t> Codes(std::span<const AIScriptRow> scripts) {
  std::vector<std::int32_t> codes;
  for (const auto& script : scripts) codes.push_back(script.Code);
  return codes;
}

std::string AliasText(ArgumentType type, std::int32_t value) {
  for (const Alias& alias : Aliases) {
    if (alias.Type == type && alias.Value == value) return alias.Text;
  }
  return {};
}

std::string PlayerText(std::int32_t player) {
  if (player < 0 || player > LastByte) return {};
  // Values count from 0 and names from 1, so 0 is P1 and 11 is P12. Slots 12 to 27 have group
  // names, and the numbering resumes with P29 for 28.
  if (player < PlayerCount || player >= PlayerSlotCount) return 'P' + std::to_string(player + 1);
  return PlayerGroups[player - PlayerCount].Text;
}

// Triggers count locations from 1.
std::string LocationText(MapHandle hMap, std::int32_t number) {
  LocationRecord location{};
  // For 0 the record stays zeroed, so the text is empty.
  if (number > 0) GetLocation(hMap, number - 1, &location);
  return location.NameString != 0 ? GetMapString(hMap, location.NameString) : std::string();
}

std::string SwitchText(MapHandle hMap, std::int32_t index) {
  StringId name = 0;
  GetSwitchName(hMap, index, &name);
  // An unnamed switch 0 reads "Switch 1". The sum is made in 64 bits, since adding 1 to the
  // largest 32-bit index would overflow.
  return name != 0 ? GetMapString(hMap, name) : "Switch " + std::to_string(std::int64_t{index} + 1);
}

std::string StockUnitName(const Host& host, std::int32_t type) {
  std::string name = host.UnitName(type).value_or("Unit " + std::to_string(type));
  if (std::ranges::count(UnitsNamedWithRace, type) != 0) return name;
  for (const std::string_view race : {"Terran ", "Protoss ", "Zerg "}) {
    // After an erase the search resumes at the same place, where the rest of the name has moved
    // up. "Terran Marine" leaves "Marine".
    for (auto at = name.find(race); at != name.npos; at = name.find(race, at)) {
      name.erase(at, race.size());
    }
  }
  return name;
}

std::string UnitText(const Vocabulary& vocabulary, std::int32_t type) {
  // Values outside the unit types, such as 230 for Men, can only have an alias, so the map is not
  // asked about them.
  if (type < 0 || type >= UnitTypeCount) return AliasText(Unit, type);
  UnitSettingsRecord settings{};
  GetUnitSettings(vocabulary.CurMap, type, &settings);
  std::string name = settings.NameString != 0 ? GetMapString(vocabulary.CurMap, settings.NameString)
                                              : StockUnitName(vocabulary.UnitNames, type);
  std::erase_if(name, [](char character) { return character > 0 && character <= LastColorCode; });
  return name;
}

std::string StringText(MapHandle hMap, StringId id) {
  if (id == 0) return EmptyStringText;
  std::string text = "\"";
  for (const char character : GetMapString(hMap, id)) {
    // A backslash goes before each quote and backslash, so that a quote within the string does not
    // end it: a"b is written "a\"b".
    if (character == '\\' || character == '"') text += '\\';
    text += character;
  }
  return text + '"';
}

std::string FullText(const Vocabulary& vocabulary, ArgumentType type, std::int32_t value) {
  switch (type) {
    case Number:
    case UnitProperties:
      return std::to_string(value);
    case Count:
      return value == 0 ? "All" : std::to_string(value);
    case Bool:
      return value == 0 ? "False" : "True";
    case Player:
      return PlayerText(value);
    case Location:
      return LocationText(vocabulary.CurMap, value);
    case Switch:
      return SwitchText(vocabulary.CurMap, value);
    case Unit:
      return UnitText(vocabulary, value);
    case String:
      return StringText(vocabulary.CurMap, value);
    case AIScript:
    case AIScriptAt:
      return AIScriptText(value);
    default:
      return AliasText(type, value);
  }
}

}  // namespace

// Number has no list because ReadNumber takes its text directly. The ranges also hold values
// without a text, such as unnamed locations, so a caller has to cope with empty and repeated
// texts.
std::vector<std::int32_t> ValuesOf(ArgumentType type) {
  switch (type) {
    case Number:
      return {};
    case Count:
    case Player:
    case Location:
    case Switch:
    case Unit:
      return Range(0, LastByte);
    case String:
      return Range(0, LastEditorString);
    case UnitProperties:
      return Range(0, LastUnitProperties);
    case Bool:
      return Range(0, 1);
    case AIScript:
      return Codes(PlainAIScripts());
    case AIScriptAt:
      return Codes(LocatedAIScripts());
    default:
      return AliasRange(type);
  }
}

std::string ParamToText(const Vocabulary& vocabulary, ArgumentType type, std::int32_t value) {
  std::string text = FullText(vocabulary, type, value);
  if (type != String) {
    // Commas and parentheses separate arguments, so a location named "Base (north)" is written as
    // "Base north". Strings keep theirs, since their quotes mark where they end.
    std::erase_if(text, [](char c) { return c == ',' || c == '(' || c == ')'; });
  }
  return text;
}

// Slot 0 is "Player 1" and slot 13 "Current Player". A slot has to be below PlayerSlotCount to
// have a row in the table.
std::string PlayerListName(PlayerSlot slot) {
  return slot < PlayerCount ? "Player " + std::to_string(slot + 1)
                            : PlayerGroups[slot - PlayerCount].Label;
}

}  // namespace quorvane
