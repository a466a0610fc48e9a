// Points the registry at a game folder on behalf of scripts/run.
// usage: set_game [--if-unset] FOLDER

#include <iostream>
#include <string_view>

#include "platform/installation.h"
#include "platform/registry.h"
#include "platform/write_errors.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const bool onlyIfUnset = std::string_view(argv[1]) == "--if-unset";
  if (onlyIfUnset && !quorvane::ReadInstallPath().empty()) return 0;
  const std::error_code error = quorvane::WriteInstallPath(argv[argc - 1]);
  if (!error) return 0;
  const quorvane::Path file = quorvane::RegistryKey::File();
  std::cerr << "The game folder could not be stored in " << file.native() << ": "
            << quorvane::DescribeWriteError(file, error) << '\n';
  return 1;
}
