/*
 * Keeps the game's settings under GameKey and reads the editor's under EditorKey, through a new
 * RegistryKey on each call, with a fallback for missing values.
 */
#include "platform/installation.h"

#include "platform/registry.h"

namespace quorvane {
namespace {

constexpr char InstallPathValue[] = "InstallPath";
constexpr char BroodWarValue[] = "Brood War";

}  // namespace

Path ReadInstallPath() { return RegistryKey(GameKey).Text(InstallPathValue).value_or(""); }

bool ReadBroodWarFlag() { return RegistryKey(GameKey).Text(BroodWarValue) == "y"; }

std::error_code WriteInstallPath(const Path& folder) {
  std::error_code ignored;
  // Without a match in any case of letters, the exact path comes back and fails this test, so the
  // flag becomes "n".
  const bool expansion = std::filesystem::exists(FindIgnoringCase(folder, BrooDatName), ignored);
  RegistryKey key(GameKey);
  key.Set(InstallPathValue, folder.native());
  key.Set(BroodWarValue, expansion ? "y" : "n");
  return key.Save();
}

Path ReadDataPath() { return RegistryKey(EditorKey).Text("PathData").value_or(""); }

std::int32_t ReadLimit(const Limit& limit) {
  const std::int32_t value = RegistryKey(EditorKey).Number(limit.Name).value_or(limit.Default);
  // Zero is kept as a limit.
  return value < 0 ? limit.Default : value;
}

}  // namespace quorvane
