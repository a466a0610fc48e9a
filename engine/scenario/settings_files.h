// The five files that carry settings from one map to another.
#pragma once

#include "scenario/scenario.h"

namespace quorvane {

struct SettingsFormat {
  Bytes (*Write)(const Scenario& scenario);
  // Refuses a file that is shorter than its fixed part, and then changes nothing.
  bool (*Read)(ByteSpan file, Scenario& scenario);
};

extern const SettingsFormat PlayerSettingFile;
extern const SettingsFormat RestrictionSettingFile;
extern const SettingsFormat UnitSettingFile;
extern const SettingsFormat UpgradeSettingFile;
extern const SettingsFormat TechSettingFile;

}  // namespace quorvane
