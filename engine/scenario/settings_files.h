// The five files that carry settings from one map to another.
#pragma once

#include <optional>
#include <string>

#include "scenario/scenario.h"

namespace quorvane {

// In the fixed part of a kind with names, the 16-bit references of the entries that can have one:
// 0 for an entry without, else 1, 2, 3 and so on. The names follow the fixed part in that order.
struct NameReferences {
  const char* Entries;  // As in "the named units".
  std::size_t Offset;
  std::size_t Count;
};

struct SettingsFormat {
  const char* Kind;  // As in "a unit settings file".
  const char* Extension;
  // What a file of the kind holds and which window writes it, for a user given a file of another.
  const char* About;
  // The size of the part that every file of the kind has.
  std::size_t FixedSize;
  std::optional<NameReferences> Names;
  Bytes (*Write)(const Scenario& scenario);
  // Given a file that fits the kind.
  void (*Read)(ByteSpan file, Scenario& scenario);
};

// Why a file cannot be of the kind, in sentences that follow what such a file is; empty when it
// can be. Nothing else tells the kinds apart.
std::string Misfit(const SettingsFormat& format, ByteSpan file);

extern const SettingsFormat PlayerSettingFile;
extern const SettingsFormat RestrictionSettingFile;
extern const SettingsFormat UnitSettingFile;
extern const SettingsFormat UpgradeSettingFile;
extern const SettingsFormat TechSettingFile;

}  // namespace quorvane
