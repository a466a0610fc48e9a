// One open map: its scenario, its terrain pages and its history. The operations live in one file
// per topic, and each is behind the export of the same name.
#pragma once

#include <cstdint>
#include <optional>

#include "document/resources.h"
#include "document/undo/history.h"
#include "quorvane/records.h"
#include "render/terrain_pages.h"
#include "scenario/scenario.h"
#include "scenario/settings_files.h"
#include "scenario/string_uses.h"

namespace quorvane {

// Owns the scenario, the pages and the history, and ties them together: an edit changes the
// scenario and leaves an action in the history, while drawing reads the scenario and the pages.
// Many members answer through out pointers and report by a bool whether they could. GetLocation,
// for one, leaves its record untouched when it answers false.
class MapClass {
 public:
  // Only a reference is kept, so the resources must outlive the map.
  explicit MapClass(Resources& resources) : resources_(resources) {}
  // Undo actions refer to the members.
  MapClass(const MapClass&) = delete;
  MapClass& operator=(const MapClass&) = delete;

  // Opening, creating and saving
  bool MapOpen(const char* path);
  bool MapNew(const char* name, const char* description, int width, int height, TilesetId tileset,
              TerrainCode terrain, int clutter);
  bool MapSave(const char* path, int format);
  void GetMapVersion(std::int32_t* out) const;
  void GetDimensions(std::int32_t* outWidth, std::int32_t* outHeight) const;
  void GetTileset(TilesetId* outTileset) const;

  // Strings
  bool StringLength(StringId id, std::int32_t* outLength) const;
  // No buffer size is passed, so the caller must bring enough room for the text. StringLength
  // tells the length beforehand.
  bool StringGetString(StringId id, char* outText) const;
  bool StringSetString(StringId id, const char* text);
  bool StringDelete(StringId id);
  bool StringUsage(StringId id, std::int32_t* outKinds, std::int32_t* outRefs, std::int32_t* count);

  // Players, forces and settings
  void GetScenarioProperties(StringId* outName, StringId* outDescription) const;
  void SetScenarioProperties(StringId name, StringId description);
  bool GetSwitchName(int switchIndex, StringId* outString) const;
  void GetPlayerSettings(std::uint8_t* controllers, std::uint8_t* races,
                         std::uint8_t* colors) const;
  // The arrays come without their lengths, here and in the force and restriction members below, so
  // the caller must pass them in full size.
  void SetPlayerSettings(const std::uint8_t* controllers, const std::uint8_t* races,
                         const std::uint8_t* colors);
  void GetForceSettings(std::uint8_t* playerForce, std::uint16_t* forceName,
                        std::uint8_t* forceFlags) const;
  void SetForceSettings(const std::uint8_t* playerForce, const std::uint16_t* forceName,
                        const std::uint8_t* forceFlags);

  void GetUnitRestrictions(std::uint8_t* playerAvailable, std::uint8_t* defaultAvailable,
                           std::uint8_t* usesDefault) const;
  void SetUnitRestrictions(const std::uint8_t* playerAvailable,
                           const std::uint8_t* defaultAvailable, const std::uint8_t* usesDefault);
  void GetUpgrRestrictions(std::uint8_t* playerStart, std::uint8_t* playerMax,
                           std::uint8_t* defaultStart, std::uint8_t* defaultMax,
                           std::uint8_t* usesDefault) const;
  void SetUpgrRestrictions(const std::uint8_t* playerStart, const std::uint8_t* playerMax,
                           const std::uint8_t* defaultStart, const std::uint8_t* defaultMax,
                           const std::uint8_t* usesDefault);
  void GetTechRestrictions(std::uint8_t* playerAvailable, std::uint8_t* playerResearched,
                           std::uint8_t* defaultAvailable, std::uint8_t* defaultResearched,
                           std::uint8_t* usesDefault) const;
  void SetTechRestrictions(const std::uint8_t* playerAvailable,
                           const std::uint8_t* playerResearched,
                           const std::uint8_t* defaultAvailable,
                           const std::uint8_t* defaultResearched, const std::uint8_t* usesDefault);

  bool GetUnitSettings(int unitType, UnitSettingsRecord* out) const;
  bool SetUnitSettings(int unitType, const UnitSettingsRecord* in);
  bool GetWeaponSettings(int weapon, std::uint16_t* outDamage, std::uint16_t* outBonus) const;
  // GetWeaponSettings answers in 16 bits, so a damage or bonus above 65535 could not come back
  // from it unchanged.
  bool SetWeaponSettings(int weapon, int damage, int bonus);
  bool GetUpgradeSettings(int upgrade, UpgradeSettingsRecord* out) const;
  void SetUpgradeSettings(int upgrade, const UpgradeSettingsRecord* in);
  bool GetTechSettings(int tech, TechSettingsRecord* out) const;
  void SetTechSettings(int tech, const TechSettingsRecord* in);

  // Behind the ten exports that save and load a settings file.
  bool SaveSettings(const SettingsFormat& format, const char* path) const;
  // The format tells the kinds of settings file apart, so this and SaveSettings do for all of
  // them. Loading may change the map, which is why only saving is const.
  bool LoadSettings(const SettingsFormat& format, const char* path);

  // Triggers and briefings: each member serves the exports of both lists.
  using TriggerList = ObjectList<TriggerRecord> Scenario::*;
  // The list is a pointer to a member of Scenario, applied to this map's own scenario. An index
  // counts within that list, so the same number means one record among the triggers and another
  // among the briefings.
  bool GetTrigger(TriggerList which, int index, TriggerRecord* out) const;
  bool SetTrigger(TriggerList which, int index, const TriggerRecord* in);
  bool TriggerAdd(TriggerList which, std::int32_t* outIndex);
  bool TriggerCopy(TriggerList which, int source, std::int32_t* outIndex);
  void TriggerDelete(TriggerList which, int index);
  void TriggerCountByPlayer(TriggerList which, std::int32_t* outCounts) const;
  bool TriggerListForPlayer(TriggerList which, PlayerSlot slot, std::int32_t* outIndexes) const;
  // Takes no list, unlike its neighbours, so the caller cannot choose between triggers and
  // briefings here.
  bool TriggerGetSummary(int index, StringId* outString) const;

  // Units and sprites
  bool UnitAdd(std::uint16_t unitType, std::uint8_t owner, std::uint16_t x, std::uint16_t y);
  void UnitSelect(int left, int top, int right, int bottom, int mode);
  // Like the stacking, moving and property members below, this takes no index and works on the
  // selection, so UnitSelect has to come before it. The selection is kept with the scenario, where
  // TerrainRenderSelection finds it.
  void UnitDelete();
  bool UnitStack(int count);
  void UnitMove(int dx, int dy);
  bool UnitGetProperties(UnitRecord* outValues, UnitRecord* outMask) const;
  // Values and mask are records of the same type, so a field in one has its counterpart in the
  // other.
  void UnitSetProperties(const UnitRecord* values, const UnitRecord* mask);
  bool SpriteAdd(std::uint16_t number, std::uint8_t owner, std::uint16_t x, std::uint16_t y,
                 std::uint16_t flags);
  void SpriteSelect(int left, int top, int right, int bottom, int mode);
  void SpriteDelete();
  bool SpriteStack(int count);
  void SpriteMove(int dx, int dy);
  bool SpriteGetProperties(SpriteRecord* outValues, SpriteRecord* outMask) const;
  void SpriteSetProperties(const SpriteRecord* values, const SpriteRecord* mask);

  // Locations
  bool LocationAdd(int left, int top, int right, int bottom, std::uint16_t nameString,
                   std::uint16_t elevationFlags, std::int32_t* outIndex);
  // A slot that is already free still answers true, and is overwritten with zeros as an undoable
  // change. Only an index outside the list gives false.
  bool LocationDelete(int index);
  // Answers -1 and HitNone when no location is near the point. The location that stands for
  // anywhere is passed over, so it can never be grabbed.
  void LocationGetCursor(int x, int y, std::int32_t* outIndex, std::int32_t* outHit) const;
  bool GetLocation(int index, LocationRecord* out) const;
  bool SetLocation(int index, const LocationRecord* in);

  // Terrain
  void TerrainBrushBlock(int col, int row, int width, int height, int value, int mode, int clutter);
  void TerrainBrushIsom(int col, int row, int brushWidth, int brushHeight, int isomTerrain,
                        int clutter);
  bool TerrainGetTile(int col, int row, std::int32_t* outTile) const;
  bool TerrainResize(int newWidth, int newHeight, int destX, int destY);

  // Undo and redo
  bool Undo() { return history_.Undo(); }
  // Passes on the history's own answer, as Undo does.
  bool Redo() { return history_.Redo(); }

  // Drawing
  bool RenderSprite(DeviceContext* hdc, int x, int y, int sprite, int frame, int color);
  // Draws a unit made up from the arguments, which need not be on the map and is not added to it.
  bool RenderUnit(DeviceContext* hdc, int x, int y, int unitType, int frame, int player);
  void TerrainRender(DeviceContext* hdc, View view);
  // Draws only the selected figures, so it belongs after TerrainRender, which would paint over
  // them.
  void TerrainRenderSelection(DeviceContext* hdc, View view);
  void TerrainRenderLocations(DeviceContext* hdc, View view) const;
  // Answers false, with nothing drawn, unless the terrain pages cover both corners of the
  // rectangle.
  bool TerrainRenderMinimap(DeviceContext* hdc, int width, int height, int left, int top, int right,
                            int bottom) const;
  // The position is a place in the picture, not on the map, and the tile is drawn whether or not
  // the map uses it.
  void TerrainDrawTile(DeviceContext* hdc, int x, int y, TileId tile) const;

 private:
  // Sets up the pages for the scenario's tiles. A failure is reported, and leaves the map unusable.
  bool TerainLoad();

  // Borrowed from whoever made the map; the sprites are drawn from it.
  Resources& resources_;
  Scenario scenario_;
  // Must be set up before anything is drawn, since the minimap and single tiles take their tileset
  // from here and not from the scenario.
  TerrainPages pages_;
  // Declared after the scenario so that it is destroyed before it: the actions inside refer to the
  // scenario, and must not be left holding on to one that is gone.
  History history_;
  // Built on demand, and dropped by every change to a trigger or briefing.
  std::optional<ActionUses> actionUses_;
};

}  // namespace quorvane
