// Cutting and comparing the language's text. It is map text, and no punctuation of the language is
// the second byte of a Korean character, so it can be cut byte by byte.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

inline constexpr char LineBreak[] = "\r\n";

// Without the blanks at either end. A tab is no blank.
std::string_view Trimmed(std::string_view text);

// Without the blanks, tabs and line ends at its start.
std::string_view SkipWhiteSpace(std::string_view text);

// The trimmed pieces between the commas; none for an empty text.
std::vector<std::string_view> SplitAtCommas(std::string_view text);

// "name(first, second);"
std::string CallText(std::string_view name, const std::vector<std::string>& arguments);

// With CR LF for every line end, as an edited text box has them.
std::string WithLineBreaks(std::string_view text);

// Equal for texts that differ only in case. It decodes first, because the second byte of a Korean
// character may be a Latin letter.
QString Folded(std::string_view text);

}  // namespace quorvane
