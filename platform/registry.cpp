#include "platform/registry.h"

// Keys and values are bytes; no conversion library is needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <charconv>
#include <mutex>
#include <utility>

#include "platform/destination.h"
#include "platform/files.h"
#include "platform/open_file.h"
#include "platform/replacement.h"
#include "platform/system.h"
#include "platform/text.h"

namespace quorvane {
namespace {

void Load(CSimpleIniA& ini) {
  ini.SetUnicode();
  ini.SetSpaces(false);
  // A path with a line break in it must stay one value.
  ini.SetMultiLine();
  const auto contents = ReadFile(RegistryKey::File());
  if (contents && ini.LoadData(std::string(AsText(*contents))) < 0) ini.Reset();
}

// Opening a map reads the settings a dozen times, and parsing the file took longer than the rest
// of each read: the file is parsed anew only once it is another or has changed.
struct ParsedFile {
  Path File;
  std::optional<FileStamp> Stamp;
  CSimpleIniA Ini;
};

std::mutex parsedLock;
ParsedFile parsed;

// Values that could not be written, by key and name, which stand for the rest of the run: a choice
// that the file cannot keep must not be asked for again at once. The next write that succeeds
// takes them into the file.
struct HeldValues {
  Path File;
  std::map<std::string, std::map<std::string, std::string>> Keys;
};
HeldValues held;

// The held values of the file, emptied when another file is the registry now. Under parsedLock.
HeldValues& HeldFor(const Path& file) {
  if (held.File != file) held = {file, {}};
  return held;
}

}  // namespace

Path RegistryKey::File() { return ConfigFolder() / "registry.ini"; }

void RegistryKey::ForgetUnwritten() {
  const std::scoped_lock lock(parsedLock);
  held = {};
}

RegistryKey::RegistryKey(std::string key) : key_(std::move(key)) {
  const std::scoped_lock lock(parsedLock);
  const Path file = RegistryKey::File();
  // Stamped before it is read: a change meanwhile makes the next key read it anew.
  const auto stamp = FileStamp::Of(file);
  if (!stamp || parsed.File != file || parsed.Stamp != stamp) {
    parsed.Ini.Reset();
    Load(parsed.Ini);
    parsed.File = file;
    parsed.Stamp = stamp;
  }
  if (const auto* section = parsed.Ini.GetSection(key_.c_str())) {
    for (const auto& [name, text] : *section) values_[LowerCase(name.pItem)] = text;
  }
  if (const auto kept = HeldFor(file).Keys.find(key_); kept != held.Keys.end()) {
    for (const auto& [name, text] : kept->second) values_[LowerCase(name)] = text;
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

std::error_code RegistryKey::Save() {
  const Path file = File();
  CSimpleIniA ini;
  Load(ini);
  const std::scoped_lock lock(parsedLock);
  HeldValues& unwritten = HeldFor(file);
  for (const auto& [name, text] : std::exchange(unsaved_, {})) unwritten.Keys[key_][name] = text;
  bool changed = false;
  for (const auto& [key, values] : unwritten.Keys) {
    for (const auto& [name, text] : values) {
      const char* const old = ini.GetValue(key.c_str(), name.c_str());
      changed |= !old || old != text;
      ini.SetValue(key.c_str(), name.c_str(), text.c_str());
    }
  }
  // The file is flushed to the disk on each write, which costs more than all the rest.
  if (!changed) {
    unwritten.Keys.clear();
    return {};
  }
  std::string contents;
  // Through no link that another user planted on the way.
  [[maybe_unused]] const std::error_code ignored = MakeFolders(ConfigFolder());
  if (ini.Save(contents) < 0) return std::make_error_code(std::errc::not_enough_memory);
  // A file written within the same tick of the clock, on a node that the system has handed out
  // again, could bear the stamp of the one parsed before.
  parsed.Stamp.reset();
  const std::error_code error = ReplaceFile(file, AsBytes(contents));
  if (!error) unwritten.Keys.clear();
  return error;
}

}  // namespace quorvane
