/*
 * Helpers for cutting, joining and comparing the language's text. The cutting functions return
 * views into the text they are given, so that text must outlive the pieces.
 */
#include "triggers/language/words.h"

#include <algorithm>

#include "common/code_page.h"

namespace quorvane {

std::string_view Trimmed(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

std::string_view SkipWhiteSpace(std::string_view text) {
  // For a text of white space alone the search gives npos, which the minimum turns into the size;
  // substr would throw on npos itself.
  return text.substr(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
  std::vector<std::string_view> pieces;
  if (text.empty()) return pieces;
  // Empty pieces are kept: "a,,b," gives "a", "", "b" and "".
  for (auto comma = text.find(','); comma != text.npos; comma = text.find(',')) {
    pieces.push_back(Trimmed(text.substr(0, comma)));
    text.remove_prefix(comma + 1);
  }
  pieces.push_back(Trimmed(text));
  return pieces;
}

std::string CallText(std::string_view name, const std::vector<std::string>& arguments) {
  std::string text = std::string(name) + '(';
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (i > 0) text += ", ";
    text += arguments[i];
  }
  return text + ");";
}

std::string WithLineBreaks(std::string_view text) {
  std::string result;
  char previous = '\0';
  for (const char character : text) {
    if (character != '\r' && character != '\n') {
      result += character;
    } else if (character == '\r' || previous != '\r') {
      result += LineBreak;
    }
    previous = character;
  }
  return result;
}

QString Folded(std::string_view text) { return DecodeMapText(text).toCaseFolded(); }

}  // namespace quorvane
