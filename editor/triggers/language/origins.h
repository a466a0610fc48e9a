// Telling which stored entry each statement of an edited text came from. Different entries can
// print alike, so the statements' neighbours decide as well as their texts.
#pragma once

#include <span>
#include <vector>

#include "triggers/language/printer.h"
#include "triggers/language/statements.h"

namespace quorvane {

struct Origin {
  // For an unchanged statement, a printed one with the same text. For any other, the likeliest
  // printed call of the same function, or null.
  const PrintedStatement* Printed = nullptr;
  // Whether the statement stands where that one stood, as a comparison of the two texts pairs them,
  // and no unchanged statement came from there. An edited statement then takes its place, where a
  // copy or a statement moved past others is new.
  bool InPlace = false;
};

std::vector<Origin> FindOrigins(std::span<const Statement> statements,
                                std::span<const PrintedStatement> printed);

}  // namespace quorvane
