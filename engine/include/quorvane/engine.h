// The map engine's exported functions: everything that the editor may call.
//
// A function answers 1 for success and 0 for failure unless it says otherwise. A handle that is not
// open, an index out of range or a null pointer fails and touches nothing. The caller owns all
// memory that it passes. Positions are map pixels, players count from 0, and texts are bytes in the
// map's code page. Everything runs on one thread, and a function may show a message box before it
// returns.
#pragma once

#include <cstdint>

#include "platform/device_context.h"
#include "quorvane/records.h"

#pragma GCC visibility push(default)

namespace quorvane {
extern "C" {

// The library

// Answers an OpenResult.
std::int32_t DLLOpen();
std::int32_t DLLClose();

// Maps

std::int32_t MapOpen(const char* path, MapHandle* outHandle);
std::int32_t MapNew(MapHandle* outHandle, const char* name, const char* description,
                    std::int32_t width, std::int32_t height, TilesetId tileset, TerrainCode terrain,
                    std::int32_t clutter);
// Writes an archive that holds the scenario alone. A failure is reported in a message box and
// leaves the old file as it was; Cancel in one of the two questions answers 0 without one.
std::int32_t MapSave(MapHandle hMap, const char* path, std::int32_t format);
std::int32_t MapClose(MapHandle hMap);
std::int32_t GetMapVersion(MapHandle hMap, std::int32_t* out);
std::int32_t GetDimensions(MapHandle hMap, std::int32_t* outWidth, std::int32_t* outHeight);
std::int32_t GetTileset(MapHandle hMap, TilesetId* outTileset);
std::int32_t Undo(MapHandle hMap);
std::int32_t Redo(MapHandle hMap);

// Members of any archive. These work before DLLOpen too.

// Writes the archive's member names, one a line, to the file ListFileMember in the data folder.
std::int32_t MapGetListFile(const char* archivePath);
std::int32_t MapAddFile(const char* archivePath, const char* diskFile, const char* memberName);
std::int32_t MapExtractFile(const char* archivePath, const char* memberName, const char* diskFile);
std::int32_t MapDeleteFile(const char* archivePath, const char* memberName);
std::int32_t MapRenameFile(const char* archivePath, const char* oldName, const char* newName);

// Units and sprites. Everything but adding and selecting acts on the selection. In a property mask
// a field, or a byte of Serial, is 1 where all selected objects agree or where it is to be applied;
// a flag word holds such bits.

std::int32_t UnitAdd(MapHandle hMap, std::int32_t unitType, std::int32_t owner, std::int32_t x,
                     std::int32_t y);
std::int32_t UnitSelect(MapHandle hMap, std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom, std::int32_t mode);
std::int32_t UnitDelete(MapHandle hMap);
std::int32_t UnitStack(MapHandle hMap, std::int32_t count);
std::int32_t UnitMove(MapHandle hMap, std::int32_t dx, std::int32_t dy);
std::int32_t UnitGetProperties(MapHandle hMap, UnitRecord* outValues, UnitRecord* outMask);
std::int32_t UnitSetProperties(MapHandle hMap, const UnitRecord* values, const UnitRecord* mask);
std::int32_t SpriteAdd(MapHandle hMap, std::int32_t number, std::int32_t owner, std::int32_t x,
                       std::int32_t y, std::int32_t flags);
std::int32_t SpriteSelect(MapHandle hMap, std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom, std::int32_t mode);
std::int32_t SpriteDelete(MapHandle hMap);
std::int32_t SpriteStack(MapHandle hMap, std::int32_t count);
std::int32_t SpriteMove(MapHandle hMap, std::int32_t dx, std::int32_t dy);
std::int32_t SpriteGetProperties(MapHandle hMap, SpriteRecord* outValues, SpriteRecord* outMask);
std::int32_t SpriteSetProperties(MapHandle hMap, const SpriteRecord* values,
                                 const SpriteRecord* mask);

// Locations

std::int32_t LocationAdd(MapHandle hMap, std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom, StringId nameString, std::int32_t elevationFlags,
                         std::int32_t* outIndex);
std::int32_t LocationDelete(MapHandle hMap, std::int32_t index);
std::int32_t LocationGetCursor(MapHandle hMap, std::int32_t x, std::int32_t y,
                               std::int32_t* outIndex, std::int32_t* outHit);
std::int32_t GetLocation(MapHandle hMap, std::int32_t index, LocationRecord* out);
// Records the old record and the text of its name for Undo, so rename the string afterwards.
std::int32_t SetLocation(MapHandle hMap, std::int32_t index, const LocationRecord* in);

// Scenario, players and forces

std::int32_t GetScenarioProperties(MapHandle hMap, StringId* outName, StringId* outDescription);
std::int32_t SetScenarioProperties(MapHandle hMap, StringId name, StringId description);
std::int32_t GetSwitchName(MapHandle hMap, std::int32_t switchIndex, StringId* outString);
// Checks the handle and changes nothing.
std::int32_t SetSwitchName(MapHandle hMap, std::int32_t switchIndex, StringId stringId);
// PlayerCount controllers and races, PlayableCount colours.
std::int32_t GetPlayerSettings(MapHandle hMap, std::uint8_t* controllers, std::uint8_t* races,
                               std::uint8_t* colors);
std::int32_t SetPlayerSettings(MapHandle hMap, const std::uint8_t* controllers,
                               const std::uint8_t* races, const std::uint8_t* colors);
// PlayableCount forces of players, ForceCount names and flags.
std::int32_t GetForceSettings(MapHandle hMap, std::uint8_t* playerForce, std::uint16_t* forceName,
                              std::uint8_t* forceFlags);
std::int32_t SetForceSettings(MapHandle hMap, const std::uint8_t* playerForce,
                              const std::uint16_t* forceName, const std::uint8_t* forceFlags);

// Restrictions. The default arrays hold one byte per item; the others are PerPlayer.

std::int32_t GetUnitRestrictions(MapHandle hMap, std::uint8_t* playerAvailable,
                                 std::uint8_t* defaultAvailable, std::uint8_t* usesDefault);
std::int32_t SetUnitRestrictions(MapHandle hMap, const std::uint8_t* playerAvailable,
                                 const std::uint8_t* defaultAvailable,
                                 const std::uint8_t* usesDefault);
std::int32_t GetUpgrRestrictions(MapHandle hMap, std::uint8_t* playerStart, std::uint8_t* playerMax,
                                 std::uint8_t* defaultStart, std::uint8_t* defaultMax,
                                 std::uint8_t* usesDefault);
std::int32_t SetUpgrRestrictions(MapHandle hMap, const std::uint8_t* playerStart,
                                 const std::uint8_t* playerMax, const std::uint8_t* defaultStart,
                                 const std::uint8_t* defaultMax, const std::uint8_t* usesDefault);
std::int32_t GetTechRestrictions(MapHandle hMap, std::uint8_t* playerAvailable,
                                 std::uint8_t* playerResearched, std::uint8_t* defaultAvailable,
                                 std::uint8_t* defaultResearched, std::uint8_t* usesDefault);
std::int32_t SetTechRestrictions(MapHandle hMap, const std::uint8_t* playerAvailable,
                                 const std::uint8_t* playerResearched,
                                 const std::uint8_t* defaultAvailable,
                                 const std::uint8_t* defaultResearched,
                                 const std::uint8_t* usesDefault);

// Unit, weapon, upgrade and technology settings

std::int32_t GetUnitSettings(MapHandle hMap, std::int32_t unitType, UnitSettingsRecord* out);
std::int32_t SetUnitSettings(MapHandle hMap, std::int32_t unitType, const UnitSettingsRecord* in);
std::int32_t GetWeaponSettings(MapHandle hMap, std::int32_t weapon, std::uint16_t* outDamage,
                               std::uint16_t* outBonus);
std::int32_t SetWeaponSettings(MapHandle hMap, std::int32_t weapon, std::int32_t damage,
                               std::int32_t bonus);
std::int32_t GetUpgradeSettings(MapHandle hMap, std::int32_t upgrade, UpgradeSettingsRecord* out);
std::int32_t SetUpgradeSettings(MapHandle hMap, std::int32_t upgrade,
                                const UpgradeSettingsRecord* in);
std::int32_t GetTechSettings(MapHandle hMap, std::int32_t tech, TechSettingsRecord* out);
std::int32_t SetTechSettings(MapHandle hMap, std::int32_t tech, const TechSettingsRecord* in);

// Settings files. A failure shows no message and leaves the file, or the map, unchanged.

std::int32_t SavePlayerSettings(MapHandle hMap, const char* path);
std::int32_t LoadPlayerSettings(MapHandle hMap, const char* path);
std::int32_t SaveRestrictions(MapHandle hMap, const char* path);
std::int32_t LoadRestrictions(MapHandle hMap, const char* path);
std::int32_t SaveUnitSettings(MapHandle hMap, const char* path);
std::int32_t LoadUnitSettings(MapHandle hMap, const char* path);
std::int32_t SaveUpgradeSettings(MapHandle hMap, const char* path);
std::int32_t LoadUpgradeSettings(MapHandle hMap, const char* path);
std::int32_t SaveTechSettings(MapHandle hMap, const char* path);
std::int32_t LoadTechSettings(MapHandle hMap, const char* path);

// Triggers and mission briefings

std::int32_t GetTrigger(MapHandle hMap, std::int32_t index, TriggerRecord* out);
std::int32_t SetTrigger(MapHandle hMap, std::int32_t index, const TriggerRecord* in);
std::int32_t TriggerAdd(MapHandle hMap, std::int32_t* outIndex);
std::int32_t TriggerCopy(MapHandle hMap, std::int32_t source, std::int32_t* outIndex);
std::int32_t TriggerDelete(MapHandle hMap, std::int32_t index);
// Fills PlayerSlotCount counters, which give the room that TriggerListForPlayer needs.
std::int32_t TriggerCountByPlayer(MapHandle hMap, std::int32_t* outCounts);
std::int32_t TriggerListForPlayer(MapHandle hMap, PlayerSlot slot, std::int32_t* outIndexes);
// The string of the first comment action; outString is left alone when there is none.
std::int32_t TriggerGetSummary(MapHandle hMap, std::int32_t index, StringId* outString);
std::int32_t GetBriefing(MapHandle hMap, std::int32_t index, TriggerRecord* out);
std::int32_t SetBriefing(MapHandle hMap, std::int32_t index, const TriggerRecord* in);
std::int32_t BriefingAdd(MapHandle hMap, std::int32_t* outIndex);
std::int32_t BriefingCopy(MapHandle hMap, std::int32_t source, std::int32_t* outIndex);
std::int32_t BriefingDelete(MapHandle hMap, std::int32_t index);
std::int32_t BriefingCountByPlayer(MapHandle hMap, std::int32_t* outCounts);
std::int32_t BriefingListForPlayer(MapHandle hMap, PlayerSlot slot, std::int32_t* outIndexes);

// Strings. An empty string is a free number.

std::int32_t StringLength(MapHandle hMap, StringId stringId, std::int32_t* outLength);
// outText has room for the length and a terminating zero.
std::int32_t StringGetString(MapHandle hMap, StringId stringId, char* outText);
std::int32_t StringSetString(MapHandle hMap, StringId stringId, const char* text);
std::int32_t StringDelete(MapHandle hMap, StringId stringId);
// count is the room in both arrays going in, and the number of uses coming out; 0 is answered when
// they did not all fit.
std::int32_t StringUsage(MapHandle hMap, StringId stringId, std::int32_t* outKinds,
                         std::int32_t* outRefs, std::int32_t* count);
// Draws a text at the top left corner as the game shows that StringUsageKind.
std::int32_t StringPreview(const char* text, std::int32_t kind, DeviceContext* hdc);

// Drawing

std::int32_t RenderSprite(MapHandle hMap, DeviceContext* hdc, std::int32_t x, std::int32_t y,
                          std::int32_t sprite, std::int32_t frame, std::int32_t color);
std::int32_t RenderUnit(MapHandle hMap, DeviceContext* hdc, std::int32_t x, std::int32_t y,
                        std::int32_t unitType, std::int32_t frame, std::int32_t player);
std::int32_t TerrainRender(MapHandle hMap, DeviceContext* hdc, std::int32_t scrollX,
                           std::int32_t scrollY, std::int32_t viewWidth, std::int32_t viewHeight);
std::int32_t TerrainRenderSelection(MapHandle hMap, DeviceContext* hdc, std::int32_t scrollX,
                                    std::int32_t scrollY, std::int32_t viewWidth,
                                    std::int32_t viewHeight);
std::int32_t TerrainRenderLocations(MapHandle hMap, DeviceContext* hdc, std::int32_t scrollX,
                                    std::int32_t scrollY, std::int32_t viewWidth,
                                    std::int32_t viewHeight);
// Draws the whole minimap, provided that the changed rectangle of tiles lies on the map.
std::int32_t TerrainRenderMinimap(MapHandle hMap, DeviceContext* hdc, std::int32_t width,
                                  std::int32_t height, std::int32_t left, std::int32_t top,
                                  std::int32_t right, std::int32_t bottom);
std::int32_t TerrainDrawTile(MapHandle hMap, DeviceContext* hdc, std::int32_t x, std::int32_t y,
                             std::int32_t tile);

// Terrain, in tiles

std::int32_t TerrainBrushBlock(MapHandle hMap, std::int32_t col, std::int32_t row,
                               std::int32_t width, std::int32_t height, std::int32_t value,
                               std::int32_t mode, std::int32_t clutter);
// isomTerrain is the TerrainCode divided by 2, plus 1.
std::int32_t TerrainBrushIsom(MapHandle hMap, std::int32_t col, std::int32_t row,
                              std::int32_t brushWidth, std::int32_t brushHeight,
                              std::int32_t isomTerrain, std::int32_t clutter);
std::int32_t TerrainGetTile(MapHandle hMap, std::int32_t col, std::int32_t row,
                            std::int32_t* outTile);
std::int32_t TerrainResize(MapHandle hMap, std::int32_t newWidth, std::int32_t newHeight,
                           std::int32_t destX, std::int32_t destY);

}  // extern "C"
}  // namespace quorvane

#pragma GCC visibility pop
