#include "platform/registry.h"

// Keys and values are bytes; no conversion library is needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <charconv>
#include <utility>

#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"

namespace quorvane {
namespace {

Path RegistryPath() { return ConfigFolder() / "registry.ini"; }

void Load(CSimpleIniA& ini) {
  ini.SetUnicode();
  ini.SetSpaces(false);
  // A path with a line break in it must stay one value.
  ini.SetMultiLine();
  const auto contents = ReadFile(RegistryPath());
  if (contents && ini.LoadData(std::string(AsText(*contents))) < 0) ini.Reset();
}

}  // namespace

RegistryKey::RegistryKey(std::string key) : key_(std::move(key)) {
  CSimpleIniA ini;
  Load(ini);
  if (const auto* section = ini.GetSection(key_.c_str())) {
    for (const auto& [name, text] : *section) values_[LowerCase(name.pItem)] = text;
  }
}

std::optional<std::string> RegistryKey::Text(const std::string& name) const {
  const auto found = values_.find(LowerCase(name));
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::int32_t> RegistryKey::Number(const std::string& name) const {
  const std::string text = Text(name).value_or("");
  const char* const end = text.data() + text.size();
  std::int32_t number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

void RegistryKey::Set(const std::string& name, const std::string& text) {
  values_[LowerCase(name)] = unsaved_[name] = text;
}

void RegistryKey::Set(const std::string& name, std::int32_t number) {
  Set(name, std::to_string(number));
}

bool RegistryKey::Save() {
  CSimpleIniA ini;
  Load(ini);
  bool changed = false;
  for (const auto& [name, text] : std::exchange(unsaved_, {})) {
    const char* const old = ini.GetValue(key_.c_str(), name.c_str());
    changed |= !old || old != text;
    ini.SetValue(key_.c_str(), name.c_str(), text.c_str());
  }
  // The file is flushed to the disk on each write, which costs more than all the rest.
  if (!changed) return true;
  std::string contents;
  std::error_code ignored;
  std::filesystem::create_directories(ConfigFolder(), ignored);
  return ini.Save(contents) >= 0 && !ReplaceFile(RegistryPath(), AsBytes(contents));
}

}  // namespace quorvane
