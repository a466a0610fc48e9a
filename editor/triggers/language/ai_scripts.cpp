/*
 * Builds one table of AI scripts, each a four-character code with its text, and serves it in two
 * parts and by code. The fixed rows come from three arrays, and the expansion towns are generated.
 * The scripts without a location are put in first, so that a single offset splits the table into
 * the two spans. The table is built once, at the first request, and is not changed afterwards.
 */
#include "triggers/language/ai_scripts.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quorvane {
namespace {

// Keeps a code as readable characters in the constant arrays; AddRows turns it into the number
// that AIScriptRow holds. Code needs four characters, since StrToCode reads that many.
struct Row {
  const char* Code;
  const char* Text;
};

// The length of this array is also the border between the two public spans, so a script that needs
// a location must not be added here. In the vision codes the digit counts from 0 and the text from
// 1: +Vi0 is Player 1 and +Vi7 is Player 8.
constexpr Row WithoutLocation[] = {
    {"Suic", "Send All Units on Strategic Suicide Missions"},
    {"SuiR", "Send All Units on Random Suicide Missions"},
    {"Rscu", "Switch Computer Player to Rescue Passive"},
    {"+Vi0", "Turn ON Shared Vision for Player 1"},
    {"+Vi1", "Turn ON Shared Vision for Player 2"},
    {"+Vi2", "Turn ON Shared Vision for Player 3"},
    {"+Vi3", "Turn ON Shared Vision for Player 4"},
    {"+Vi4", "Turn ON Shared Vision for Player 5"},
    {"+Vi5", "Turn ON Shared Vision for Player 6"},
    {"+Vi6", "Turn ON Shared Vision for Player 7"},
    {"+Vi7", "Turn ON Shared Vision for Player 8"},
    {"-Vi0", "Turn OFF Shared Vision for Player 1"},
    {"-Vi1", "Turn OFF Shared Vision for Player 2"},
    {"-Vi2", "Turn OFF Shared Vision for Player 3"},
    {"-Vi3", "Turn OFF Shared Vision for Player 4"},
    {"-Vi4", "Turn OFF Shared Vision for Player 5"},
    {"-Vi5", "Turn OFF Shared Vision for Player 6"},
    {"-Vi6", "Turn OFF Shared Vision for Player 7"},
    {"-Vi7", "Turn OFF Shared Vision for Player 8"},
};

// These codes follow no single pattern that a loop could build, unlike the expansion towns, so
// each is written out. A new row needs a code that no other row has, because AIScriptText stops at
// the first match.
constexpr Row CampaignTowns[] = {
    {"Ter3", "Terran 3 - Zerg Town"},
    {"Ter5", "Terran 5 - Terran Main Town"},
    {"Te5H", "Terran 5 - Terran Harvest Town"},
    {"Ter6", "Terran 6 - Air Attack Zerg"},
    {"Te6b", "Terran 6 - Ground Attack Zerg"},
    {"Te6c", "Terran 6 - Zerg Support Town"},
    {"Ter7", "Terran 7 - Bottom Zerg Town"},
    {"Te7s", "Terran 7 - Right Zerg Town"},
    {"Te7m", "Terran 7 - Middle Zerg Town"},
    {"Ter8", "Terran 8 - Confederate Town"},
    {"Tr9L", "Terran 9 - Light Attack"},
    {"Tr9H", "Terran 9 - Heavy Attack"},
    {"Te10", "Terran 10 - Confederate Towns"},
    {"T11z", "Terran 11 - Zerg Town"},
    {"T11a", "Terran 11 - Lower Protoss Town"},
    {"T11b", "Terran 11 - Upper Protoss Town"},
    {"T12N", "Terran 12 - Nuke Town"},
    {"T12P", "Terran 12 - Phoenix Town"},
    {"T12T", "Terran 12 - Tank Town"},
    {"TED1", "Terran 1 - Electronic Distribution"},
    {"TED2", "Terran 2 - Electronic Distribution"},
    {"TED3", "Terran 3 - Electronic Distribution"},
    {"TSW1", "Terran 1 - Shareware"},
    {"TSW2", "Terran 2 - Shareware"},
    {"TSW3", "Terran 3 - Shareware"},
    {"TSW4", "Terran 4 - Shareware"},
    {"TSW5", "Terran 5 - Shareware"},
    {"Zer1", "Zerg 1 - Terran Town"},
    {"Zer2", "Zerg 2 - Protoss Town"},
    {"Zer3", "Zerg 3 - Terran Town"},
    {"Zer4", "Zerg 4 - Right Terran Town"},
    {"Ze4S", "Zerg 4 - Lower Terran Town"},
    {"Zer6", "Zerg 6 - Protoss Town"},
    {"Zr7a", "Zerg 7 - Air Town"},
    {"Zr7g", "Zerg 7 - Ground Town"},
    {"Zr7s", "Zerg 7 - Support Town"},
    {"Zer8", "Zerg 8 - Scout Town"},
    {"Ze8T", "Zerg 8 - Templar Town"},
    {"Zer9", "Zerg 9 - Teal Protoss"},
    {"Z9ly", "Zerg 9 - Left Yellow Protoss"},
    {"Z9ry", "Zerg 9 - Right Yellow Protoss"},
    {"Z9lo", "Zerg 9 - Left Orange Protoss"},
    {"Z9ro", "Zerg 9 - Right Orange Protoss"},
    {"Z10a", "Zerg 10 - Left Teal (Attack)"},
    {"Z10b", "Zerg 10 - Right Teal (Support)"},
    {"Z10c", "Zerg 10 - Left Yellow (Support)"},
    {"Z10d", "Zerg 10 - Right Yellow (Attack)"},
    {"Z10e", "Zerg 10 - Red Protoss"},
    {"Pro1", "Protoss 1 - Zerg Town"},
    {"Pro2", "Protoss 2 - Zerg Town"},
    {"Pr3R", "Protoss 3 - Air Zerg Town"},
    {"Pr3G", "Protoss 3 - Ground Zerg Town"},
    {"Pro4", "Protoss 4 - Zerg Town"},
    {"Pr5I", "Protoss 5 - Zerg Town Island"},
    {"Pr5B", "Protoss 5 - Zerg Town Base"},
    {"Pro7", "Protoss 7 - Left Protoss Town"},
    {"Pr7B", "Protoss 7 - Right Protoss Town"},
    {"Pr7S", "Protoss 7 - Shrine Protoss"},
    {"Pro8", "Protoss 8 - Left Protoss Town"},
    {"Pr8B", "Protoss 8 - Right Protoss Town"},
    {"Pr8D", "Protoss 8 - Protoss Defenders"},
    {"Pro9", "Protoss 9 - Ground Zerg"},
    {"Pr9W", "Protoss 9 - Air Zerg"},
    {"Pr9Y", "Protoss 9 - Spell Zerg"},
    {"Pr10", "Protoss 10 - Mini-Towns"},
    {"P10C", "Protoss 10 - Mini-Town Master"},
    {"P10o", "Protoss 10 - Overmind Defenders"},
};

// Appended last, after the generated towns, and so part of the located scripts. Upper and lower
// case count in a code: it is compared as a number made from its bytes.
constexpr Row GeneralScripts[] = {
    {"TMCu", "Terran Custom Level"},
    {"ZMCu", "Zerg Custom Level"},
    {"PMCu", "Protoss Custom Level"},
    {"TMCx", "Terran Expansion Custom Level"},
    {"ZMCx", "Zerg Expansion Custom Level"},
    {"PMCx", "Protoss Expansion Custom Level"},
    {"TLOf", "Terran Campaign Easy"},
    {"TMED", "Terran Campaign Medium"},
    {"THIf", "Terran Campaign Difficult"},
    {"TSUP", "Terran Campaign Insane"},
    {"TARE", "Terran Campaign Area Town"},
    {"ZLOf", "Zerg Campaign Easy"},
    {"ZMED", "Zerg Campaign Medium"},
    {"ZHIf", "Zerg Campaign Difficult"},
    {"ZSUP", "Zerg Campaign Insane"},
    {"ZARE", "Zerg Campaign Area Town"},
    {"PLOf", "Protoss Campaign Easy"},
    {"PMED", "Protoss Campaign Medium"},
    {"PHIf", "Protoss Campaign Difficult"},
    {"PSUP", "Protoss Campaign Insane"},
    {"PARE", "Protoss Campaign Area Town"},
    {"TLOx", "Expansion Terran Campaign Easy"},
    {"TMEx", "Expansion Terran Campaign Medium"},
    {"THIx", "Expansion Terran Campaign Difficult"},
    {"TSUx", "Expansion Terran Campaign Insane"},
    {"TARx", "Expansion Terran Campaign Area Town"},
    {"ZLOx", "Expansion Zerg Campaign Easy"},
    {"ZMEx", "Expansion Zerg Campaign Medium"},
    {"ZHIx", "Expansion Zerg Campaign Difficult"},
    {"ZSUx", "Expansion Zerg Campaign Insane"},
    {"ZARx", "Expansion Zerg Campaign Area Town"},
    {"PLOx", "Expansion Protoss Campaign Easy"},
    {"PMEx", "Expansion Protoss Campaign Medium"},
    {"PHIx", "Expansion Protoss Campaign Difficult"},
    {"PSUx", "Expansion Protoss Campaign Insane"},
    {"PARx", "Expansion Protoss Campaign Area Town"},
    {"MvTe", "Move Dark Templars to Region"},
    {"ClrC", "Clear Previous Combat Data"},
    {"Enmy", "Set Player to Enemy"},
    {"Ally", "Set Player to Ally"},
    {"VluA", "Value This Area Higher"},
    {"EnBk", "Enter Closest Bunker"},
    {"StTg", "Set Generic Command Target"},
    {"StPt", "Make These Units Patrol"},
    {"EnTr", "Enter Transport"},
    {"ExTr", "Exit Transport"},
    {"NuHe", "AI Nuke Here"},
    {"HaHe", "AI Harass Here"},
    {"JYDg", "Set Unit Order To: Junk Yard Dog"},
    {"DWHe", "Disruption Web Here"},
    {"ReHe", "Recall Here"},
};

// Copies four bytes as they lie in memory, so no terminator is needed and the caller must supply
// at least four characters. On a little-endian machine "Suic" (53 75 69 63 in hex) becomes
// 0x63697553, with the S in the lowest byte; a big-endian one would give the reverse. Using memcpy
// avoids reading the characters through a misaligned or wrongly typed pointer.
std::int32_t StrToCode(const char* characters) {
  std::int32_t code = 0;
  std::memcpy(&code, characters, sizeof code);
  return code;
}

void AddRows(std::vector<AIScriptRow>& scripts, std::span<const Row> rows) {
  for (const Row& row : rows) scripts.push_back({StrToCode(row.Code), row.Text});
}

// Adds six towns, A to F, for each mission from 1 up to and including `missions`, so 8 missions
// give 48 rows and 10 give 60. `race` must not be empty: its first letter starts the code, which
// keeps the three races apart.
void AddExpansionTowns(std::vector<AIScriptRow>& scripts, const std::string& race, int missions) {
  for (int mission = 1; mission <= missions; ++mission) {
    const std::string number = std::to_string(mission);
    for (char town = 'A'; town <= 'F'; ++town) {
      // Four characters without a terminator, which is all StrToCode reads. Protoss mission 3,
      // town B gives "PB3B". Just the last digit of the mission fits, so Zerg mission 10 uses 0,
      // as in "ZB0A"; an eleventh mission would repeat the codes of the first.
      const char code[] = {race.front(), 'B', number.back(), town};
      std::string text = "Brood Wars " + race;
      // push_back returns nothing, so it has to end the chain. For the same town the text becomes
      // "Brood Wars Protoss 3 - Town B".
      text.append(" ").append(number).append(" - Town ").push_back(town);
      scripts.push_back({StrToCode(code), text});
    }
  }
}

// WithoutLocation has to stay first, because PlainAIScripts and LocatedAIScripts cut the table by
// its length. The order of the other calls decides just the order in which the located scripts
// appear.
std::vector<AIScriptRow> ListScripts() {
  std::vector<AIScriptRow> scripts;
  AddRows(scripts, WithoutLocation);
  AddRows(scripts, CampaignTowns);
  AddExpansionTowns(scripts, "Protoss", 8);
  AddExpansionTowns(scripts, "Terran", 8);
  AddExpansionTowns(scripts, "Zerg", 10);
  AddRows(scripts, GeneralScripts);
  return scripts;
}

// The static vector is filled on the first call, and the language makes that happen once even with
// several threads. As it is never changed later, the spans handed out stay valid until static
// objects are destroyed at exit.
std::span<const AIScriptRow> AIScripts() {
  static const std::vector<AIScriptRow> scripts = ListScripts();
  return scripts;
}

}  // namespace

std::span<const AIScriptRow> PlainAIScripts() {
  // The first 19 entries, 0 to 18; the length is taken from the array, so a row added there moves
  // the border by itself.
  return AIScripts().first(std::size(WithoutLocation));
}

std::span<const AIScriptRow> LocatedAIScripts() {
  // Everything from entry 19 on, beginning with "Ter3", so the two spans neither overlap nor leave
  // a gap.
  return AIScripts().subspan(std::size(WithoutLocation));
}

// Searches both kinds of script from the front and returns a copy of the text, which the caller
// may keep.
std::string AIScriptText(std::int32_t code) {
  const auto scripts = AIScripts();
  const auto script = std::ranges::find(scripts, code, &AIScriptRow::Code);
  return script != scripts.end() ? script->Text : std::string();
}

}  // namespace quorvane
