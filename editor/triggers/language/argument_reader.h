// Finding the value that an argument's text stands for.
#pragma once

#include <QHash>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "platform/message_box.h"
#include "triggers/language/printer.h"

namespace quorvane {

// Ends a compile. It is thrown within the compiler, and never leaves it.
struct CompileFault {
  // An error box that quotes the text at fault.
  static CompileFault In(std::string_view text, const std::string& what, const char* title);
  static CompileFault InArgument(std::string_view text, const std::string& what);
  static CompileFault OutOfRange(std::string_view text);

  Message Box;
};

// Serves one compile. The strings that it adds to the map go again with it, unless they are kept.
class ArgumentReader {
 public:
  explicit ArgumentReader(const Vocabulary& vocabulary) : vocabulary_(vocabulary) {}
  ~ArgumentReader();
  ArgumentReader(const ArgumentReader&) = delete;
  ArgumentReader& operator=(const ArgumentReader&) = delete;

  // Makes the values in these statements the first choice for a text that fits several.
  void Prefer(std::span<const PrintedStatement> statements);
  // `before` is the argument that stood in this place, if any; it comes before all others.
  std::int32_t TextToParam(std::string_view text, ArgumentType type, const PrintedArgument* before);
  void KeepNewStrings() { newStrings_.clear(); }

 private:
  StringId ReadString(std::string_view text, const PrintedArgument* before);
  const QHash<QString, std::int32_t>& AliasesOf(ArgumentType type);

  Vocabulary vocabulary_;
  std::vector<PrintedArgument> preferred_;
  std::map<ArgumentType, QHash<QString, std::int32_t>> aliases_;
  std::vector<StringId> newStrings_;
};

}  // namespace quorvane
