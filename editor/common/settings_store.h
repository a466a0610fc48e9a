// The editor's settings and its recent maps, in the registry. The first failure to write in a run
// is reported; what could not be written holds until the run ends.
#pragma once

#include <QString>
#include <array>
#include <string_view>

#include "platform/installation.h"

namespace quorvane {

inline constexpr int DefaultGridSpacing = 32;
inline constexpr int RecentMapCount = 5;

// Major, minor and revision, joined by points.
QString ProgramVersion();

// The folder in which a file dialog starts.
struct DialogFolder {
  Path Folder;
  bool UseLast = true;  // It follows the user's last choice.
};

struct Settings {
  int MaxUnits = UnitLimit.Default;
  int MaxSprites = SpriteLimit.Default;
  int MaxTriggers = TriggerLimit.Default;
  int MaxBriefings = BriefingLimit.Default;
  bool GridLast = true;  // The grid is stored at exit.
  bool GridOn = false;
  bool GridSnap = false;
  int GridX = DefaultGridSpacing;
  int GridY = DefaultGridSpacing;
  DialogFolder PathOpen;
  DialogFolder PathSave;
  DialogFolder PathBrushes;
  Path PathData;
};

// Starts a run. On the first start of a version, writes the defaults and says so, or says why they
// could not be written.
void InitSettings();

// A missing number has its default, and a missing path is empty.
Settings LoadSettings();
void SaveSettings(const Settings& settings);

// Writes the grid's spacing and its two flags, as exit stores them, and no other setting.
void SaveGridSettings(const Settings& settings);

// Makes a file dialog start beside `chosen` next time, if it is set to follow the user. Writes
// only that folder.
void RememberFolder(DialogFolder Settings::*dialog, const Path& chosen);

inline Path GetDataPath() { return ReadDataPath(); }
void SetDataPath(const Path& folder);
// Without a data folder, nothing that belongs in one is written anywhere: not the member folders,
// nor the sound cache.
inline bool HasDataFolder() { return !GetDataPath().empty(); }
// Says, once a run, that there is no data folder, what that means and how to set one.
void ReportNoDataFolder();
// A file of the data folder, in whatever case of letters it has there.
Path DataFile(std::string_view name);

inline Path GetGameInstallPath() { return ReadInstallPath(); }
void SetGameInstallPath(const Path& folder);

// The newest first; unused entries are empty.
std::array<Path, RecentMapCount> LoadRecentMaps();
// Does nothing when a map of that file name, in whatever folder, is listed already.
void AddRecentMap(const Path& path);

}  // namespace quorvane
