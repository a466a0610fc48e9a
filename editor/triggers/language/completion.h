// What the editors offer while a statement is being written.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "triggers/language/arguments.h"

namespace quorvane {

// One list for each ArgumentType is followed by the names of the three kinds of function.
inline constexpr int ItemListCount = ArgumentTypeCount + 3;
int NameListOf(StatementKind kind);

// The entries of a list, in alphabetical order.
std::vector<std::string> ItemsOf(const Vocabulary& vocabulary, int list);

// The first item that begins with the word, in any case. An empty word matches none.
std::optional<int> FirstMatch(const std::vector<std::string>& items, std::string_view word);

struct Prompt {
  std::optional<int> List;  // None behind the last parameter.
  std::string Word;         // As much of a name or argument as has been typed.
  std::string Prototype;
};

// The prompt for a line up to the caret; none behind a finished statement or in an unknown one.
std::optional<Prompt> PromptFor(const Definitions& definitions, std::string_view line,
                                StatementKind kind);

// Whether punctuation typed now may replace the prompt's word by an item. Never in a string: that
// is free text, which may hold punctuation and may differ from a listed one only in its capitals.
bool MayComplete(const Prompt& prompt, std::string_view textBeforeCaret);

struct TextSpan {
  int From;
  int To;
};

// The name or argument at a position, with the blanks around it. Lines end with LF.
TextSpan WordAround(const QString& text, int position);

}  // namespace quorvane
