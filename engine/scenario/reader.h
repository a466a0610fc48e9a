// Reading a scenario file. Many are damaged on purpose, so nothing in one is taken on trust.
#pragma once

#include <optional>

#include "scenario/scenario.h"
#include "scenario/sections.h"

namespace quorvane {

// What the sections hold; whatever they lack stays cleared. A scenario that cannot be edited is
// refused with a message.
std::optional<Scenario> ReadScenario(const Sections& sections);

}  // namespace quorvane
