// Telling which stored entry each statement of an edited text came from, as a comparison of the
// old text and the new one line by line pairs them. Different entries can print alike, so the
// statements' neighbours decide as well as their texts.
#pragma once

#include <span>
#include <vector>

#include "triggers/language/printer.h"
#include "triggers/language/statements.h"

namespace quorvane {

struct Origin {
  // Whose values its arguments stand for: for an unchanged statement, a printed one with the same
  // text; for any other, the likeliest printed call of the same function, or null.
  const PrintedStatement* Printed = nullptr;
  // The entry whose place it takes, and so whose flags and unbound fields it keeps: for an
  // unchanged statement that stayed in order or moved, the one that it repeats; for any other, one
  // of the same function that stood between the same unchanged neighbours. No entry goes to two
  // statements. Null for a statement that starts from zero, such as a second copy of a line.
  const PrintedStatement* Replaced = nullptr;
};

std::vector<Origin> FindOrigins(std::span<const Statement> statements,
                                std::span<const PrintedStatement> printed);

}  // namespace quorvane
