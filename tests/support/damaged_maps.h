// Sound maps to start from, and damage that knows how a scenario is put together.
#pragma once

#include <string>
#include <vector>

#include "platform/files.h"
#include "quorvane/records.h"
#include "support/damage.h"

namespace quorvane {

// A small open map with a little of everything, the same each time. Its trigger plays "a.wav".
MapHandle NewSampleMap();

// The files in the folder that QUORVANE_FUZZ_MAPS names, for damaging real maps by hand.
std::vector<Path> MapsFromEnvironment();

class ScenarioDamage {
 public:
  // Starts from the maps of the environment or, without any, the sample map in each format and a
  // scenario too short to hold a section.
  ScenarioDamage();

  // Writes a sound archive that holds a damaged scenario.
  void Write(const Path& file, Dice& dice) const;

 private:
  std::vector<std::string> scenarios_;
};

}  // namespace quorvane
