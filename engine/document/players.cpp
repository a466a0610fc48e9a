// Players, forces and what each player may build and research. All cross as whole arrays.
#include <cstring>

#include "document/map_class.h"

namespace quorvane {
namespace {

// The array comes by reference, so sizeof gives the bytes of the whole table; a parameter that had
// decayed to a pointer would give only the pointer's size. The caller's buffer must hold at least
// that much, as no length is passed along to check it against. The untyped target lets tables of
// any shape and element size leave as one flat run of bytes.
template <typename Array>
void CopyOut(const Array& array, void* out) {
  std::memcpy(out, &array, sizeof(array));
}

// The counterpart of CopyOut, with the same layout: it reads sizeof(array) bytes whatever the
// caller has filled in, so a partial array is not enough. The bytes are taken as they are, with no
// check of their range.
template <typename Array>
void CopyIn(Array& array, const void* in) {
  std::memcpy(&array, in, sizeof(array));
}

}  // namespace

void MapClass::GetPlayerSettings(std::uint8_t* controllers, std::uint8_t* races,
                                 std::uint8_t* colors) const {
  CopyOut(scenario_.Controllers, controllers);
  CopyOut(scenario_.Races, races);
  CopyOut(scenario_.Colors, colors);
}

// Replaces all three tables at once. To change a single player, fetch them with GetPlayerSettings,
// alter the entry and pass everything back.
void MapClass::SetPlayerSettings(const std::uint8_t* controllers, const std::uint8_t* races,
                                 const std::uint8_t* colors) {
  CopyIn(scenario_.Controllers, controllers);
  CopyIn(scenario_.Races, races);
  CopyIn(scenario_.Colors, colors);
}

void MapClass::GetForceSettings(std::uint8_t* playerForce, std::uint16_t* forceName,
                                std::uint8_t* forceFlags) const {
  CopyOut(scenario_.Forces.PlayerForce, playerForce);
  // The names are 16-bit string numbers, so this copy is two bytes per force, and the caller's
  // buffer is counted in entries rather than bytes.
  CopyOut(scenario_.Forces.ForceName, forceName);
  CopyOut(scenario_.Forces.ForceFlags, forceFlags);
}

// The names are numbers of strings that must already be in the scenario's string table; no text
// crosses here. A new map uses 0 where there is no text (PutString).
void MapClass::SetForceSettings(const std::uint8_t* playerForce, const std::uint16_t* forceName,
                                const std::uint8_t* forceFlags) {
  CopyIn(scenario_.Forces.PlayerForce, playerForce);
  CopyIn(scenario_.Forces.ForceName, forceName);
  CopyIn(scenario_.Forces.ForceFlags, forceFlags);
}

void MapClass::GetUnitRestrictions(std::uint8_t* playerAvailable, std::uint8_t* defaultAvailable,
                                   std::uint8_t* usesDefault) const {
  CopyOut(scenario_.UnitAvailability.PlayerAvailable, playerAvailable);
  CopyOut(scenario_.UnitAvailability.DefaultAvailable, defaultAvailable);
  CopyOut(scenario_.UnitAvailability.UsesDefault, usesDefault);
}

// Units have a single block for availability, so no second form has to be brought up to date, as
// it must be for upgrades and technologies.
void MapClass::SetUnitRestrictions(const std::uint8_t* playerAvailable,
                                   const std::uint8_t* defaultAvailable,
                                   const std::uint8_t* usesDefault) {
  CopyIn(scenario_.UnitAvailability.PlayerAvailable, playerAvailable);
  CopyIn(scenario_.UnitAvailability.DefaultAvailable, defaultAvailable);
  CopyIn(scenario_.UnitAvailability.UsesDefault, usesDefault);
}

// Reads the expansion's form alone. The plain form is kept as a copy of what the two share, so it
// has nothing to add.
void MapClass::GetUpgrRestrictions(std::uint8_t* playerStart, std::uint8_t* playerMax,
                                   std::uint8_t* defaultStart, std::uint8_t* defaultMax,
                                   std::uint8_t* usesDefault) const {
  CopyOut(scenario_.UpgradeLevelsX.PlayerStart, playerStart);
  CopyOut(scenario_.UpgradeLevelsX.PlayerMax, playerMax);
  CopyOut(scenario_.UpgradeLevelsX.DefaultStart, defaultStart);
  CopyOut(scenario_.UpgradeLevelsX.DefaultMax, defaultMax);
  CopyOut(scenario_.UpgradeLevelsX.UsesDefault, usesDefault);
}

void MapClass::SetUpgrRestrictions(const std::uint8_t* playerStart, const std::uint8_t* playerMax,
                                   const std::uint8_t* defaultStart, const std::uint8_t* defaultMax,
                                   const std::uint8_t* usesDefault) {
  CopyIn(scenario_.UpgradeLevelsX.PlayerStart, playerStart);
  CopyIn(scenario_.UpgradeLevelsX.PlayerMax, playerMax);
  CopyIn(scenario_.UpgradeLevelsX.DefaultStart, defaultStart);
  CopyIn(scenario_.UpgradeLevelsX.DefaultMax, defaultMax);
  CopyIn(scenario_.UpgradeLevelsX.UsesDefault, usesDefault);
  // Comes after all five tables are in, since it carries the new values over to the plain form.
  // Without it, the two forms of the same settings would disagree.
  CopyShared(scenario_.UpgradeLevelsX, scenario_.UpgradeLevels);
}

// The five tables belong together: the values per player, the defaults, and the flags that tell
// which of the two applies. Reading only some of them does not tell what a player may research.
void MapClass::GetTechRestrictions(std::uint8_t* playerAvailable, std::uint8_t* playerResearched,
                                   std::uint8_t* defaultAvailable, std::uint8_t* defaultResearched,
                                   std::uint8_t* usesDefault) const {
  CopyOut(scenario_.TechAvailabilityX.PlayerAvailable, playerAvailable);
  CopyOut(scenario_.TechAvailabilityX.PlayerResearched, playerResearched);
  CopyOut(scenario_.TechAvailabilityX.DefaultAvailable, defaultAvailable);
  CopyOut(scenario_.TechAvailabilityX.DefaultResearched, defaultResearched);
  CopyOut(scenario_.TechAvailabilityX.UsesDefault, usesDefault);
}

void MapClass::SetTechRestrictions(const std::uint8_t* playerAvailable,
                                   const std::uint8_t* playerResearched,
                                   const std::uint8_t* defaultAvailable,
                                   const std::uint8_t* defaultResearched,
                                   const std::uint8_t* usesDefault) {
  CopyIn(scenario_.TechAvailabilityX.PlayerAvailable, playerAvailable);
  CopyIn(scenario_.TechAvailabilityX.PlayerResearched, playerResearched);
  CopyIn(scenario_.TechAvailabilityX.DefaultAvailable, defaultAvailable);
  CopyIn(scenario_.TechAvailabilityX.DefaultResearched, defaultResearched);
  CopyIn(scenario_.TechAvailabilityX.UsesDefault, usesDefault);
  // Source first, target second, as in DeriveStarCraftBlocks: the expansion's form leads and the
  // plain one follows. Any other code that edits TechAvailabilityX has to repeat this step.
  CopyShared(scenario_.TechAvailabilityX, scenario_.TechAvailability);
}

}  // namespace quorvane
