// The plain text tables of the source folder: a line of column names, then one row a line.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/files.h"

namespace quorvane {

// The lines of a text file, without their indentation. Empty lines are dropped.
std::vector<std::string> ReadLines(const Path& file);
// The words of each line that is not a comment.
std::vector<std::vector<std::string>> ReadWords(const Path& file);

// Every accessor throws, naming the file, when the cell is missing or is not what was asked for.
class Row {
 public:
  using Cells = std::map<std::string, std::string, std::less<>>;

  Row(std::string file, Cells cells) : file_(std::move(file)), cells_(std::move(cells)) {}

  const std::string& Text(std::string_view column) const;
  int Number(std::string_view column, int base = 10) const;

  // What `choices` holds for the word in a cell.
  template <typename Choices>
  const auto& Choice(std::string_view column, const Choices& choices) const {
    const auto found = choices.find(Text(column));
    if (found == choices.end()) Refuse(column);
    return found->second;
  }

 private:
  [[noreturn]] void Refuse(std::string_view column) const;

  std::string file_;
  Cells cells_;
};

using Table = std::vector<Row>;

// Reads tables/<name>.txt of the source folder.
Table ReadTable(const Path& sources, const std::string& name);

}  // namespace quorvane
