/*
 * Turns the text of one argument back into the number that a record stores. Numbers are parsed,
 * strings are looked up in the map or added to it, and the other types are found by printing their
 * values with ParamToText and comparing folded texts. Except for numbers, a match with the
 * argument that stood there before wins, then one given to Prefer, then the order of ValuesOf.
 * Prefer has to run before the first lookup of a type, since AliasesOf keeps each table it has
 * built.
 */
#include "triggers/language/argument_reader.h"

#include <cmath>
#include <limits>

#include "common/code_page.h"
#include "common/map_strings.h"
#include "common/numbers.h"
#include "quorvane/engine.h"
#include "triggers/language/words.h"

namespace quorvane {
namespace {

// A name as it comes out of a statement, which drops line ends and the blanks around arguments.
QString AliasKey(std::string_view text) {
  std::string name(text);
  std::erase_if(name, [](char character) { return character == '\r' || character == '\n'; });
  return Folded(Trimmed(name));
}

// The 32 bits may be given with or without a sign.
std::int32_t ReadNumber(std::string_view text) {
  const QString decoded = DecodeMapText(text);
  if (!IsNumber(decoded)) throw CompileFault::InArgument(text, "Expected numeric value.");
  // Halves go to the even neighbour in the default rounding mode, so 2.5 reads as 2.
  const double number = std::nearbyint(LeadingNumber(decoded));
  if (number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::uint32_t>::max()) {
    throw CompileFault::OutOfRange(text);
  }
  // Going through 64 bits wraps the upper half, so 4294967295 becomes -1. A direct cast from
  // double would be undefined for it.
  return static_cast<std::int32_t>(static_cast<std::int64_t>(number));
}

}  // namespace

CompileFault CompileFault::In(std::string_view text, const std::string& what, const char* title) {
  return {{ShownText(text).toStdString() + LineBreak + what, title, MessageIcon::Error}};
}

CompileFault CompileFault::InArgument(std::string_view text, const std::string& what) {
  return In(text, what, "Parameter Parse Error");
}

CompileFault CompileFault::OutOfRange(std::string_view text) {
  return InArgument(text, "Value out of range for this parameter.");
}

ArgumentReader::~ArgumentReader() {
  // Ids still listed here belong to a compile that failed, as KeepNewStrings empties the list
  // after a success.
  for (const StringId id : newStrings_) StringDelete(vocabulary_.CurMap, id);
}

void ArgumentReader::Prefer(std::span<const PrintedStatement> statements) {
  for (const PrintedStatement& statement : statements) {
    for (const PrintedArgument& argument : statement.Arguments) {
      // Arguments without a value are left out, so the lookups below can dereference Value without
      // a test.
      if (argument.Value) preferred_.push_back(argument);
    }
  }
}

std::int32_t ArgumentReader::TextToParam(std::string_view text, ArgumentType type,
                                         const PrintedArgument* before) {
  // From here on, a `before` that is not null has the right type and a value.
  if (before && (before->Type != type || !before->Value)) before = nullptr;
  if (type == ArgumentType::Number) return ReadNumber(text);
  if (type == ArgumentType::String) return ReadString(text, before);
  if (before && AliasKey(before->Text) == AliasKey(text)) return *before->Value;
  const auto& aliases = AliasesOf(type);
  const auto alias = aliases.find(AliasKey(text));
  if (alias == aliases.end()) {
    throw CompileFault::InArgument(text, "Parameter alias not recognized.");
  }
  return *alias;
}

StringId ArgumentReader::ReadString(std::string_view text, const PrintedArgument* before) {
  if (!text.starts_with('"') || !(text.ends_with('"') || text.find("\",") != text.npos)) {
    throw CompileFault::InArgument(text, "Expected \" or \",");
  }
  const MapHandle hMap = vocabulary_.CurMap;
  const std::string content(text.substr(1, text.size() - 2));
  // The box cannot tell one kind of line end from another, and gives CR LF for each.
  const auto holds = [&](StringId id) { return WithLineBreaks(GetMapString(hMap, id)) == content; };
  const auto fits = [&](const PrintedArgument& used) {
    return used.Type == ArgumentType::String && holds(*used.Value);
  };
  if (before && fits(*before)) return *before->Value;
  // The empty string is id 0, so nothing is searched or added. An empty string that already had
  // another id has kept it through the check above.
  if (content.empty()) return 0;
  if (const auto used = std::ranges::find_if(preferred_, fits); used != preferred_.end()) {
    return *used->Value;
  }
  // An equal string that the map already holds is shared, and the lowest id wins.
  for (StringId id = 1; id <= LastEditorString; ++id) {
    if (holds(id)) return id;
  }
  const StringId added = AddMapString(hMap, content);
  if (added == 0) throw CompileFault::InArgument(text, "The map has no free string left.");
  return newStrings_.emplace_back(added);
}

const QHash<QString, std::int32_t>& ArgumentReader::AliasesOf(ArgumentType type) {
  auto& aliases = aliases_[type];
  if (!aliases.empty()) return aliases;
  const auto add = [&](std::string_view text, std::int32_t value) {
    // The first value to claim a text keeps it. If locations 3 and 5 share a name, the name means
    // 3, unless a preferred argument used 5.
    if (const QString key = AliasKey(text); !aliases.contains(key)) aliases.insert(key, value);
  };
  for (const PrintedArgument& used : preferred_) {
    if (used.Type == type) add(used.Text, *used.Value);
  }
  for (const std::int32_t value : ValuesOf(type)) add(ParamToText(vocabulary_, type, value), value);
  return aliases;
}

}  // namespace quorvane
