// The library's lifetime and its table of open maps.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "api/forward.h"
#include "archive/archive.h"
#include "platform/installation.h"
#include "platform/message_box.h"
#include "platform/system.h"
#include "quorvane/engine.h"
#include "render/game_text.h"
#include "render/terrain_pages.h"
#include "terrain/random.h"

namespace quorvane {
namespace {

constexpr char DebugTitle[] = "DLL Debug";

// What lives from DLLOpen to DLLClose.
struct Library {
  // A handle is an index, and a free entry is null.
  std::vector<std::unique_ptr<MapClass>> MapTable;
};

// These live for as long as the library is loaded.
Resources resources;
GameText gameText;

std::optional<Library> library;

// The lowest free entry, which is appended when there is none.
MapHandle FreeEntry(Library& open) {
  auto entry = std::find(open.MapTable.begin(), open.MapTable.end(), nullptr);
  if (entry == open.MapTable.end()) entry = open.MapTable.emplace(entry);
  return static_cast<MapHandle>(entry - open.MapTable.begin());
}

// Has `build` fill a fresh document, which takes the lowest free entry when it succeeds. The entry
// is chosen last, since the editor goes on calling the library while a message box is shown.
template <typename Build, typename... Arguments>
bool AddMap(MapHandle* outHandle, Build build, Arguments... arguments) {
  if (!library) return false;
  auto map = std::make_unique<MapClass>(resources);
  const bool built = std::invoke(build, *map, arguments...);
  if (!library) return false;
  *outHandle = FreeEntry(*library);
  if (built) library->MapTable[*outHandle] = std::move(map);
  return built;
}

}  // namespace

MapClass* FindMap(MapHandle hMap) {
  if (!library || hMap < 0 || hMap >= std::ssize(library->MapTable)) return nullptr;
  return library->MapTable[hMap].get();
}

std::int32_t DLLOpen() {
  try {
    // The library stays open after a failure, and another try keeps the maps that are open.
    if (!library) library.emplace();
    resources.Trace.Open();
    if (!resources.Sprites.SpritesLoad()) {
      ShowMessage({.Text = "SpritesLoad failed!", .Title = DebugTitle});
      return OpenNoGameData;
    }
    gameText.LoadFonts(ReadDataPath());
    SeedRandom(TickCount());
    return OpenSucceeded;
  } catch (...) {
    ShowMessage({.Text = "Failed to create memory heap", .Title = DebugTitle});
    return OpenOutOfMemory;
  }
}

std::int32_t DLLClose() {
  library.reset();
  Archive::CloseShared();
  TerrainPages::FreeSparePages();
  resources.Sprites.SpriteCacheFree();
  resources.Tilesets = {};
  return 1;
}

std::int32_t MapOpen(const char* path, MapHandle* outHandle) {
  return Guard([](auto... arguments) { return AddMap(arguments...); }, outHandle,
               &MapClass::MapOpen, path);
}

std::int32_t MapNew(MapHandle* outHandle, const char* name, const char* description,
                    std::int32_t width, std::int32_t height, TilesetId tileset, TerrainCode terrain,
                    std::int32_t clutter) {
  return Guard([](auto... arguments) { return AddMap(arguments...); }, outHandle, &MapClass::MapNew,
               name, description, width, height, tileset, terrain, clutter);
}

std::int32_t MapClose(MapHandle hMap) {
  if (!library || !FindMap(hMap)) return 0;
  library->MapTable[hMap].reset();
  // The allocator would keep most of a large map's memory for the next one, which may never come.
  GiveBackFreedMemory();
  return 1;
}

std::int32_t StringPreview(const char* text, std::int32_t kind, DeviceContext* hdc) {
  return Guard(&GameText::FontDrawString, &gameText, text, kind, hdc);
}

}  // namespace quorvane
