// The five files that carry settings from one map to another.
#pragma once

#include "scenario/scenario.h"

namespace quorvane {

struct SettingsFormat {
  const char* Kind;  // As in "a unit settings file".
  const char* Extension;
  // The size of the part that every file of the kind has. Names follow it in some kinds.
  std::size_t FixedSize;
  bool HasNames;
  Bytes (*Write)(const Scenario& scenario);
  // Given a file that fits the kind.
  void (*Read)(ByteSpan file, Scenario& scenario);
};

// Whether a file of this size can be of the kind. Nothing else tells the kinds apart.
bool Fits(const SettingsFormat& format, std::size_t fileSize);

extern const SettingsFormat PlayerSettingFile;
extern const SettingsFormat RestrictionSettingFile;
extern const SettingsFormat UnitSettingFile;
extern const SettingsFormat UpgradeSettingFile;
extern const SettingsFormat TechSettingFile;

}  // namespace quorvane
