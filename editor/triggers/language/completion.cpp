/*
 * Works out what to offer at the caret and which text a completion would replace. PromptFor reads
 * the line up to the caret and names a list, the word typed so far and the function's prototype;
 * ItemsOf fills such a list, and FirstMatch finds the word in it. The lists share one numbering,
 * argument types first and then the kinds of function name, on which NameListOf and TextsOf must
 * agree. The search is binary, so it depends on the folded order that ItemsOf makes.
 */
#include "triggers/language/completion.h"

#include <algorithm>
#include <map>

#include "triggers/language/statements.h"
#include "triggers/language/words.h"

namespace quorvane {
namespace {

constexpr StatementKind NamedKinds[] = {StatementKind::Condition, StatementKind::Action,
                                        StatementKind::BriefingAction};

std::vector<std::string> TextsOf(const Vocabulary& vocabulary, int list) {
  std::vector<std::string> texts;
  if (list < ArgumentTypeCount) {
    const auto type = static_cast<ArgumentType>(list);
    for (const auto value : ValuesOf(type)) texts.push_back(ParamToText(vocabulary, type, value));
    if (type == ArgumentType::String) std::erase(texts, EmptyStringText);
  } else {
    const auto table = vocabulary.Functions.Table(NamedKinds[list - ArgumentTypeCount]);
    for (const FunctionDef& function : table) texts.push_back(function.Name);
  }
  // Values without a text, such as unnamed locations, have nothing to offer.
  std::erase(texts, "");
  return texts;
}

std::string PrototypeOf(const FunctionDef& function) {
  const auto names = function.ParamName.begin();
  return CallText(function.Name, {names, names + function.ParamCount});
}

// Writes over what the line's strings hold, so that their punctuation separates nothing.
std::string WithStringsMasked(std::string_view line) {
  constexpr char Mask = '_';
  // The length stays the same, so offsets found in the copy also hold in the line. ("a,b", becomes
  // ("____, with the opening quote kept and the closing one masked.
  std::string masked(line);
  bool inString = false;
  bool escaped = false;
  char previous = '\0';  // Outside strings, and not a blank.
  for (char& character : masked) {
    if (inString) {
      inString = escaped || character != '"';
      escaped = !escaped && character == '\\';
      character = Mask;
    } else if (character != ' ') {
      // A quote opens a string only where an argument begins. Inside a name it is an ordinary
      // character.
      inString = character == '"' && (previous == '(' || previous == ',');
      previous = character;
    }
  }
  return masked;
}

}  // namespace

int NameListOf(StatementKind kind) {
  return ArgumentTypeCount + (std::ranges::find(NamedKinds, kind) - NamedKinds);
}

std::vector<std::string> ItemsOf(const Vocabulary& vocabulary, int list) {
  std::multimap<QString, std::string> sorted;
  for (const std::string& text : TextsOf(vocabulary, list)) sorted.emplace(Folded(text), text);
  std::vector<std::string> items;
  items.reserve(sorted.size());
  for (auto& [key, text] : sorted) items.push_back(std::move(text));
  return items;
}

std::optional<int> FirstMatch(const std::vector<std::string>& items, std::string_view word) {
  if (word.empty()) return std::nullopt;
  const QString start = Folded(word);
  const auto item = std::ranges::lower_bound(items, start, std::less<>(), Folded);
  // Items with this beginning stand together from here on, so if this one lacks it, none has it.
  if (item == items.end() || !Folded(*item).startsWith(start)) return std::nullopt;
  return item - items.begin();
}

std::optional<Prompt> PromptFor(const Definitions& definitions, std::string_view line,
                                StatementKind kind) {
  const auto open = line.find('(');
  if (open == line.npos) return Prompt{NameListOf(kind), std::string(line), PrototypeOf({})};
  const std::string arguments = WithStringsMasked(line.substr(open));
  if (arguments.find(");") != arguments.npos) return std::nullopt;
  const auto slot = definitions.Find(kind, line.substr(0, open));
  if (!slot && kind != StatementKind::BriefingAction) return std::nullopt;

  // In a briefing, an unknown function counts as one that takes numbers.
  const FunctionDef function = slot ? definitions.Table(kind)[*slot] : FunctionDef();
  // In `F(1, 2` one comma precedes the caret, so the position is 1, the second parameter, and the
  // word is what follows that comma, 2.
  const auto position = std::ranges::count(arguments, ',');
  const auto separator = open + (position > 0 ? arguments.rfind(',') : 0);
  Prompt prompt{std::nullopt, std::string(Trimmed(line.substr(separator + 1))),
                PrototypeOf(function)};
  // For an unknown briefing function the limit is MaxParams, which keeps the index inside
  // ParamType.
  if (position < (slot ? function.ParamCount : MaxParams)) {
    prompt.List = static_cast<int>(function.ParamType[position]);
  }
  return prompt;
}

bool MayComplete(const Prompt& prompt, std::string_view textBeforeCaret) {
  if (!prompt.List || *prompt.List == static_cast<int>(ArgumentType::String)) return false;
  // A string may have begun on an earlier line, which the prompt knows nothing of.
  const auto statements = SplitStatements(textBeforeCaret, {}, textBeforeCaret.size());
  return statements.empty() || statements.back().End != Statement::OpenQuote;
}

// A position past the end counts as the end. In `F(ab, cd)` position 3 gives From 2 and To 4, the
// span of `ab`.
TextSpan WordAround(const QString& text, int position) {
  int to = std::min<int>(position, text.size());
  while (to < text.size() && !QStringView(u"(,)\n").contains(text[to])) ++to;
  int from = to;
  while (from > 0 && !QStringView(u"(,\n").contains(text[from - 1])) --from;
  return {from, to};
}

}  // namespace quorvane
