// The settings that engine and editor share, kept in the file registry.ini of ConfigFolder().
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "platform/files.h"

namespace quorvane {

inline constexpr char EditorKey[] = R"(HKEY_LOCAL_MACHINE\Software\Quorvane)";
inline constexpr char GameKey[] = R"(HKEY_LOCAL_MACHINE\Software\Blizzard Entertainment\Starcraft)";

// The values of one key as they stood when it was opened. A missing or garbled file has none.
class RegistryKey {
 public:
  explicit RegistryKey(std::string key);

  std::optional<std::string> Text(const std::string& name) const;
  // Nothing, too, for a value that is not a decimal 32-bit number.
  std::optional<std::int32_t> Number(const std::string& name) const;

  void Set(const std::string& name, const std::string& text);
  void Set(const std::string& name, std::int32_t number);
  // Writes the values that were set, all or none, and leaves the rest of the file alone. Answers
  // why the file could not be written, or nothing. Values that could not be written are read back
  // from every key for the rest of the run, and written with the next save that succeeds.
  std::error_code Save();

  // The file that holds every key.
  static Path File();
  // Lets go of the values that could not be written, as a new run of the program starts without.
  static void ForgetUnwritten();

 private:
  std::string key_;
  std::map<std::string, std::string> values_;  // By lower-case name.
  std::map<std::string, std::string> unsaved_;
};

}  // namespace quorvane
