// Telling which stored entry each statement of an edited text came from. Different entries can
// print alike, so the statements' neighbours decide as well as their texts.
#pragma once

#include <span>
#include <vector>

#include "triggers/language/printer.h"
#include "triggers/language/statements.h"

namespace quorvane {

// For an unchanged statement, a printed one with the same text. For any other, the likeliest
// printed call of the same function, or null.
std::vector<const PrintedStatement*> FindOrigins(std::span<const Statement> statements,
                                                 std::span<const PrintedStatement> printed);

}  // namespace quorvane
