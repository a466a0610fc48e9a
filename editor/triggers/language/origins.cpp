#include "triggers/language/origins.h"

#include <algorithm>
#include <tuple>

#include "triggers/language/words.h"

namespace quorvane {
namespace {

// Scores of likeness. Even unrelated statements gain from being paired, since one may have been
// typed over the other; and one unchanged statement outweighs any number of similar ones.
constexpr int Unrelated = 1;
constexpr int SameFunction = 2;  // Plus one for each argument that is the same.
constexpr int Unchanged = ActionsPerTrigger * (SameFunction + MaxParams);

constexpr int Unpaired = -1;

using Scores = std::vector<std::vector<int>>;  // By statement, then by printed statement.

int Likeness(const Statement& statement, const PrintedStatement& printed) {
  if (!statement.Printed.empty()) return statement.Printed == printed.Text ? Unchanged : Unrelated;
  if (Folded(statement.Name()) != Folded(printed.Name)) return Unrelated;
  int score = SameFunction;
  for (std::size_t i = 0; i < printed.Arguments.size(); ++i) {
    if (statement.Argument(i) == printed.Arguments[i].Text) ++score;
  }
  return score;
}

// The pairing with the highest total that keeps both in order, as a comparison of files finds it.
std::vector<int> PairInOrder(const Scores& likeness, int columns) {
  const int rows = std::ssize(likeness);
  Scores best(rows + 1, std::vector<int>(columns + 1));
  const auto paired = [&](int row, int column) {
    return likeness[row][column] + best[row + 1][column + 1];
  };
  for (int row = rows - 1; row >= 0; --row) {
    for (int column = columns - 1; column >= 0; --column) {
      best[row][column] =
          std::max({paired(row, column), best[row + 1][column], best[row][column + 1]});
    }
  }

  std::vector<int> partners(rows, Unpaired);
  for (int row = 0, column = 0; row < rows && column < columns;) {
    if (best[row][column] == paired(row, column)) {
      partners[row++] = column++;
    } else if (best[row][column] == best[row + 1][column]) {
      ++row;
    } else {
      ++column;
    }
  }
  return partners;
}

// The printed statement that one which was moved or copied came from: a free one if there is any.
int Likeliest(const std::vector<int>& likeness, const std::vector<bool>& taken) {
  const auto rank = [&](int column) { return std::tuple(!taken[column], likeness[column]); };
  int found = Unpaired;
  for (int column = 0; column < std::ssize(likeness); ++column) {
    if (likeness[column] == Unrelated) continue;
    if (found == Unpaired || rank(column) > rank(found)) found = column;
  }
  return found;
}

}  // namespace

std::vector<Origin> FindOrigins(std::span<const Statement> statements,
                                std::span<const PrintedStatement> printed) {
  Scores likeness;
  for (const Statement& statement : statements) {
    auto& row = likeness.emplace_back();
    for (const PrintedStatement& candidate : printed) row.push_back(Likeness(statement, candidate));
  }
  const std::vector<int> partners = PairInOrder(likeness, std::ssize(printed));

  std::vector<Origin> origins(statements.size());
  std::vector<bool> taken(printed.size());
  // The unchanged statements choose first; of each sort, first those that stayed in their place.
  for (const bool unchanged : {true, false}) {
    for (const bool inPlace : {true, false}) {
      for (std::size_t row = 0; row < statements.size(); ++row) {
        if (origins[row].Printed || statements[row].Printed.empty() == unchanged) continue;
        const int column = inPlace ? partners[row] : Likeliest(likeness[row], taken);
        if (column == Unpaired || likeness[row][column] == Unrelated) continue;
        if (inPlace && taken[column]) continue;
        origins[row] = {&printed[column], inPlace};
        taken[column] = true;
      }
    }
  }
  return origins;
}

}  // namespace quorvane
