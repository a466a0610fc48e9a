/*
 * Reads text files in three layers: trimmed lines, words, and rows whose cells are found by column
 * name. Faults are thrown as exceptions that name the file. Comment lines are dropped at the word
 * layer, so callers that read plain lines still see those that begin with '#'.
 */
#include "table.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace quorvane {

std::vector<std::string> ReadLines(const Path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot read " + file.string());
  std::vector<std::string> lines;
  // Skipping white space also swallows line ends, which is how blank lines vanish. At the end of
  // the file nothing is left and getline fails.
  for (std::string line; std::getline(stream >> std::ws, line);) {
    if (line.ends_with('\r')) line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::vector<std::string>> ReadWords(const Path& file) {
  using Words = std::istream_iterator<std::string>;
  std::vector<std::vector<std::string>> lines;
  for (const std::string& line : ReadLines(file)) {
    if (line.starts_with('#')) continue;
    std::istringstream stream(line);
    lines.emplace_back(Words(stream), Words());
  }
  return lines;
}

const std::string& Row::Text(std::string_view column) const {
  const auto cell = cells_.find(column);
  if (cell == cells_.end()) throw std::runtime_error(file_ + ": no " + std::string(column));
  return cell->second;
}

int Row::Number(std::string_view column, int base) const {
  const std::string& text = Text(column);
  const char* end = text.data() + text.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number, base);
  // The whole cell must be used up, so "12x" is refused. Base 16 takes bare digits, without "0x".
  if (error != std::errc() || stop != end) Refuse(column);
  return number;
}

void Row::Refuse(std::string_view column) const {
  throw std::runtime_error(file_ + ": \"" + Text(column) + "\" is no " + std::string(column));
}

Table ReadTable(const Path& sources, const std::string& name) {
  const Path file = sources / "tables" / (name + ".txt");
  const auto lines = ReadWords(file);
  Table table;
  for (std::size_t line = 1; line < lines.size(); ++line) {
    if (lines[line].size() != lines[0].size()) {
      throw std::runtime_error(file.string() + ": row " + std::to_string(line) +
                               " does not have one word for each column");
    }
    Row::Cells cells;
    for (std::size_t i = 0; i < lines[0].size(); ++i) cells[lines[0][i]] = lines[line][i];
    table.emplace_back(file, std::move(cells));
  }
  return table;
}

}  // namespace quorvane
