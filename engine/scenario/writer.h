// Writing a scenario file.
#pragma once

#include "scenario/scenario.h"

namespace quorvane {

// `format` holds MapFormat bits; anything but StarCraft alone or Brood War alone is a hybrid. The
// strings must fit their section.
Bytes WriteScenario(const Scenario& scenario, int format);

}  // namespace quorvane
