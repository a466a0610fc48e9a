/*
 * Carries the editor's settings between the Settings structure and the registry. ForEachSetting
 * pairs each field with its registry name, and loading, saving all, saving the grid and
 * remembering a folder all walk that one list. Writes end in ReportUnkept, which shows the first
 * failure of a run and keeps quiet about later ones. InitSettings begins a run: it resets that
 * report, so it has to come before the other calls.
 */
#include "common/settings_store.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "common/messages.h"
#include "common/paths.h"
#include "platform/registry.h"

namespace quorvane {
namespace {

constexpr char VersionValue[] = "Version";
constexpr char DataPathValue[] = "PathData";

bool unkeptReported = false;  // In this run.

// Says, once a run, why the settings cannot be kept. What could not be written holds until the
// end of the run, so that nothing has to be chosen again meanwhile.
void ReportUnkept(std::error_code error) {
  // The exchange is skipped when there is no error, so a successful save does not use up the run's
  // one report.
  if (!error || std::exchange(unkeptReported, true)) return;
  ReportFileError("save", RegistryKey::File(), error,
                  "Quorvane keeps its settings, and the changes to them, only until it ends.");
}

void Store(RegistryKey& key) { ReportUnkept(key.Save()); }

// Calls `visit` with the registry name and the field of every setting.
template <typename SomeSettings, typename Visit>
void ForEachSetting(SomeSettings& settings, Visit visit) {
  // Fields are passed by reference, not as copies: LoadSettings writes through them, and
  // RememberFolder knows a field by its address. Changing a name here loses what users have stored
  // under the old one, and the field goes back to its default.
  visit(UnitLimit.Name, settings.MaxUnits);
  visit(SpriteLimit.Name, settings.MaxSprites);
  visit(TriggerLimit.Name, settings.MaxTriggers);
  visit(BriefingLimit.Name, settings.MaxBriefings);
  visit("GridLast", settings.GridLast);
  visit("GridOn", settings.GridOn);
  visit("GridSnap", settings.GridSnap);
  visit("GridX", settings.GridX);
  visit("GridY", settings.GridY);
  visit("PathOpen", settings.PathOpen.Folder);
  visit("PathOpenLast", settings.PathOpen.UseLast);
  visit("PathSave", settings.PathSave.Folder);
  visit("PathSaveLast", settings.PathSave.UseLast);
  visit("PathBrushes", settings.PathBrushes.Folder);
  visit("PathBrushesLast", settings.PathBrushes.UseLast);
  visit(DataPathValue, settings.PathData);
}

void SaveSettingString(const char* name, const std::string& text) {
  RegistryKey key(EditorKey);
  key.Set(name, text);
  Store(key);
}

void SetAll(RegistryKey& key, const Settings& settings) {
  ForEachSetting(settings, [&key](const char* name, const auto& value) { key.Set(name, value); });
}

// Apart from the settings' own key, so the defaults written for a new version leave the list of
// recent maps alone.
RegistryKey RecentMapsKey() { return RegistryKey(std::string(EditorKey) + "\\RecentMaps"); }

}  // namespace

QString ProgramVersion() { return QUORVANE_VERSION; }

void InitSettings() {
  RegistryKey::ForgetUnwritten();
  unkeptReported = false;
  RegistryKey key(EditorKey);
  // A missing version differs from the program's too, so a first start and a change of version
  // both go on to write the defaults over whatever settings are stored.
  if (key.Text(VersionValue) == QUORVANE_VERSION) return;

  Settings defaults;
  defaults.PathOpen.Folder = FindIgnoringCase(GetGameInstallPath(), "maps");
  defaults.PathSave.Folder = defaults.PathOpen.Folder;
  defaults.PathData = ToPath(QCoreApplication::applicationDirPath()) / "data";
  defaults.PathBrushes.Folder = defaults.PathData;
  SetAll(key, defaults);
  // Stored along with the defaults, so that the next start of this version returns early above and
  // leaves the user's changes as they are.
  key.Set(VersionValue, QUORVANE_VERSION);
  // Nothing was written, so the next start finds no settings either: saying that new ones were
  // added would be untrue each time.
  Store(key);
  // The flag was reset at the top, so it is set here only if this very save failed.
  if (unkeptReported) return;
  ShowWarning(
      "This is your first time running a new version of Quorvane.\r\n"
      "New settings have been added to your registry.\r\n"
      "It is recommended that you look over the settings in the\r\n"
      "Options window, make any necessary changes, and restart Quorvane.");
}

Settings LoadSettings() {
  const RegistryKey key(EditorKey);
  Settings settings;
  ForEachSetting(settings, [&key]<typename Value>(const char* name, Value& value) {
    if constexpr (std::is_same_v<Value, Path>) {
      value = key.Text(name).value_or("");
    } else {
      // The field still holds its default at this point, so a missing number leaves it unchanged.
      // The cast also serves the flags: 0 becomes false, and any other number true.
      value = static_cast<Value>(key.Number(name).value_or(value));
    }
  });
  // A spacing has to be at least 1. A stored 0 or -8 becomes 32, while a stored 8 is kept.
  if (settings.GridX < 1) settings.GridX = DefaultGridSpacing;
  if (settings.GridY < 1) settings.GridY = DefaultGridSpacing;
  return settings;
}

void SaveSettings(const Settings& settings) {
  RegistryKey key(EditorKey);
  SetAll(key, settings);
  Store(key);
}

void SaveGridSettings(const Settings& settings) {
  const std::string_view grid[] = {"GridX", "GridY", "GridOn", "GridSnap"};
  RegistryKey key(EditorKey);
  ForEachSetting(settings, [&](const char* name, const auto& value) {
    // The names in `grid` are string views, so this compares their text; two plain character
    // pointers would be compared by address.
    if (std::ranges::find(grid, name) != std::end(grid)) key.Set(name, value);
  });
  Store(key);
}

void RememberFolder(DialogFolder Settings::*dialog, const Path& chosen) {
  Settings settings = LoadSettings();
  // The flag comes from the registry as it is now, not from settings that a caller may have
  // changed and not yet saved.
  if (!(settings.*dialog).UseLast) return;
  ForEachSetting(settings, [&](const char* name, const auto& value) {
    // The fields differ in type, so their addresses are compared as plain pointers. For PathOpen
    // and the choice /maps/a.map, the match comes at the name "PathOpen", and "/maps" is written
    // there.
    if (static_cast<const void*>(&value) == &(settings.*dialog).Folder) {
      SaveSettingString(name, GetFolder(chosen));
    }
  });
}

void SetDataPath(const Path& folder) { SaveSettingString(DataPathValue, folder); }

void SetGameInstallPath(const Path& folder) { ReportUnkept(WriteInstallPath(folder)); }

void ReportNoDataFolder() {
  static bool reported = false;
  if (std::exchange(reported, true)) return;
  ShowWarning(
      "Quorvane has no data folder.\r\n"
      "Maps open without their sounds and other files, and saving one asks first.\r\n"
      "To set the data folder, choose Tools > Options and fill in Data under Folder Paths.");
}

Path DataFile(std::string_view name) { return FindIgnoringCase(GetDataPath(), name); }

std::array<Path, RecentMapCount> LoadRecentMaps() {
  const RegistryKey key = RecentMapsKey();
  std::array<Path, RecentMapCount> maps;
  // The entries are named "1" to "5", one more than their index.
  for (int i = 0; i < RecentMapCount; ++i) maps[i] = key.Text(std::to_string(i + 1)).value_or("");
  return maps;
}

void AddRecentMap(const Path& path) {
  const auto maps = LoadRecentMaps();
  const auto sameName = [&path](const Path& map) { return map.filename() == path.filename(); };
  if (std::ranges::any_of(maps, sameName)) return;

  RegistryKey key = RecentMapsKey();
  // The old list was read in full above, so writing over it loses nothing that is still needed.
  // With A, B, C, D, E stored, adding N gives N, A, B, C, D, and E drops out.
  for (int i = 0; i < RecentMapCount; ++i) key.Set(std::to_string(i + 1), i ? maps[i - 1] : path);
  Store(key);
}

}  // namespace quorvane
