// Cutting an editor's text into statements, and those into tokens.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "triggers/language/printer.h"

namespace quorvane {

struct Statement {
  enum Ending { Semicolon, EndOfText, OpenQuote };

  // The printed text that it repeats letter for letter, if any. It then has no tokens.
  std::string_view Printed;
  // Words and punctuation in turn: name ( argument , argument ) ; with escapes resolved.
  std::vector<std::string> Tokens;
  Ending End = Semicolon;

  std::string Text() const;
  // Trimmed, and empty when there is no such token.
  std::string_view Token(std::size_t index) const;
  std::string_view Name() const { return Token(0); }
  std::string_view Argument(std::size_t index) const { return Token(2 + 2 * index); }
  // The punctuation that follows an argument.
  std::string_view Separator(std::size_t index) const { return Token(3 + 2 * index); }
};

// Reads at most `limit` statements. One that repeats a printed statement is recognised as a whole,
// since a name in it may hold anything, even a lone quote or a semicolon.
std::vector<Statement> SplitStatements(std::string_view text,
                                       std::span<const PrintedStatement> printed,
                                       std::size_t limit);

}  // namespace quorvane
