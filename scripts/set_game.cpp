// Points the registry at a game folder on behalf of scripts/run.
// usage: set_game [--if-unset] FOLDER

#include <iostream>
#include <string_view>

#include "platform/installation.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const bool onlyIfUnset = std::string_view(argv[1]) == "--if-unset";
  if (onlyIfUnset && !quorvane::ReadInstallPath().empty()) return 0;
  if (quorvane::WriteInstallPath(argv[argc - 1])) return 0;
  std::cerr << "The game folder could not be stored: the settings file cannot be written.\n";
  return 1;
}
