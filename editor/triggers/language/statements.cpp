/*
 * Cuts text from the front, one statement at a time. SplitStatements first tries to match a whole
 * printed statement and otherwise lets ReadTokens consume the text up to a semicolon, an unclosed
 * string or the end.
 */
#include "triggers/language/statements.h"

#include <algorithm>

#include "triggers/language/words.h"

namespace quorvane {
namespace {

// The text must not be empty.
char Take(std::string_view& text) {
  const char character = text.front();
  text.remove_prefix(1);
  return character;
}

// Reads up to and including the closing quote; false when there is none.
bool ReadString(std::string_view& text, std::string& token) {
  while (!text.empty()) {
    const char character = Take(text);
    // An escaped quote is added without ending the string, because the test below sees the
    // backslash. A backslash at the very end of the text stays as it is.
    token += character == '\\' && !text.empty() ? Take(text) : character;
    if (character == '"') return true;
  }
  return false;
}

// Punctuation gets a token of its own and a fresh one after it, so words have even indexes:
// "A(b);" gives "A", "(", "b", ")", ";".
Statement::Ending ReadTokens(std::string_view& text, std::vector<std::string>& tokens) {
  tokens.emplace_back();
  bool blankSoFar = true;
  while (!text.empty()) {
    const char character = Take(text);
    if (character == '(' || character == ',' || character == ')') {
      tokens.emplace_back(1, character);
      tokens.emplace_back();
      blankSoFar = true;
    } else if (character != '\r' && character != '\n') {
      tokens.back() += character;
      // A semicolon or quote counts only where nothing but blanks precede it in its token; in
      // "a;b" the semicolon belongs to the word.
      if (!blankSoFar) continue;
      if (character == ';') return Statement::Semicolon;
      if (character == '"' && !ReadString(text, tokens.back())) return Statement::OpenQuote;
      blankSoFar = character == ' ';
    }
  }
  return Statement::EndOfText;
}

}  // namespace

std::string Statement::Text() const {
  std::string text;
  for (const std::string& token : Tokens) text += token;
  return text;
}

std::string_view Statement::Token(std::size_t index) const {
  return index < Tokens.size() ? Trimmed(Tokens[index]) : std::string_view();
}

std::vector<Statement> SplitStatements(std::string_view text,
                                       std::span<const PrintedStatement> printed,
                                       std::size_t limit) {
  std::vector<Statement> statements;
  while (statements.size() < limit) {
    const std::string_view rest = SkipWhiteSpace(text);
    if (rest.empty()) break;
    const auto same = std::ranges::find_if(
        printed, [&](const PrintedStatement& known) { return rest.starts_with(known.Text); });
    Statement& statement = statements.emplace_back();
    if (same != printed.end()) {
      // A view into the caller's printed statements, which must outlive the result.
      statement.Printed = same->Text;
      text = rest.substr(same->Text.size());
    } else {
      statement.End = ReadTokens(text, statement.Tokens);
    }
  }
  return statements;
}

}  // namespace quorvane
