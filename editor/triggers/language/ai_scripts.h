// The game's AI scripts that a trigger can run.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace quorvane {

struct AIScriptRow {
  std::int32_t Code;  // Four characters, the first in the lowest byte.
  std::string Text;
};

// The scripts that need no location, and those that run at one.
std::span<const AIScriptRow> PlainAIScripts();
std::span<const AIScriptRow> LocatedAIScripts();

// Empty for an unknown code.
std::string AIScriptText(std::int32_t code);

}  // namespace quorvane
