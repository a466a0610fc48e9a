#include "triggers/language/origins.h"

#include <algorithm>
#include <tuple>

#include "triggers/language/words.h"

namespace quorvane {
namespace {

// Scores of likeness. One unchanged statement outweighs any number of similar ones, so the pairs
// of those form the longest common run of the two texts.
constexpr int Unrelated = 0;
constexpr int SameFunction = 2;  // Plus one for each argument that is the same.
constexpr int Unchanged = (ActionsPerTrigger + 1) * (SameFunction + MaxParams) + 1;

constexpr int Unpaired = -1;

using Scores = std::vector<std::vector<int>>;  // By statement, then by printed statement.

// `repeated` is the printed statement that an unchanged one repeats, and null for an edited one.
int Likeness(const Statement& statement, const PrintedStatement* repeated,
             const PrintedStatement& printed) {
  if (repeated && repeated->Text == printed.Text) return Unchanged;
  const auto argument = [&](std::size_t index) -> std::string_view {
    if (!repeated) return statement.Argument(index);
    if (index >= repeated->Arguments.size()) return {};
    return repeated->Arguments[index].Text;
  };
  const std::string_view name = repeated ? std::string_view(repeated->Name) : statement.Name();
  if (Folded(name) != Folded(printed.Name)) return Unrelated;
  int score = SameFunction;
  for (std::size_t i = 0; i < printed.Arguments.size(); ++i) {
    if (argument(i) == printed.Arguments[i].Text) ++score;
  }
  return score;
}

// The pairing with the highest total that keeps both in order, as a comparison of files finds it.
// Of equal ones it takes the earliest pairs, so of two equal lines the first is the one kept.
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

// The printed statement whose values one that was copied or moved most likely has: a free one if
// there is any.
int Likeliest(const std::vector<int>& likeness, const std::vector<bool>& taken) {
  const auto rank = [&](int column) { return std::tuple(!taken[column], likeness[column]); };
  int found = Unpaired;
  for (int column = 0; column < std::ssize(likeness); ++column) {
    if (likeness[column] == Unrelated) continue;
    if (found == Unpaired || rank(column) > rank(found)) found = column;
  }
  return found;
}

class Pairing {
 public:
  Pairing(std::span<const Statement> statements, std::span<const PrintedStatement> printed)
      : printed_(printed), origins_(statements.size()), taken_(printed.size()) {
    for (std::size_t row = 0; row < statements.size(); ++row) {
      const Statement& statement = statements[row];
      if (!statement.Printed.empty()) {
        origins_[row].Printed =
            &*std::ranges::find(printed, statement.Printed, &PrintedStatement::Text);
      }
      auto& scores = likeness_.emplace_back();
      for (const PrintedStatement& candidate : printed) {
        scores.push_back(Likeness(statement, origins_[row].Printed, candidate));
      }
    }
  }

  std::vector<Origin> Find() {
    const int rows = std::ssize(origins_);
    const int columns = std::ssize(printed_);
    // First the unchanged statements that kept their order. Of the ways to choose them, the pairing
    // in order prefers the one that leaves the most alike statements between the same neighbours.
    std::vector<int> kept = PairInOrder(likeness_, columns);
    for (int row = 0; row < rows; ++row) {
      if (kept[row] != Unpaired && likeness_[row][kept[row]] != Unchanged) kept[row] = Unpaired;
      if (kept[row] != Unpaired) Pair(row, kept[row]);
    }

    // Then those moved elsewhere, each to an entry with its text that is still free. A second copy
    // of a line finds none.
    for (int row = 0; row < rows; ++row) {
      if (!origins_[row].Printed || origins_[row].Replaced) continue;
      for (int column = 0; column < columns; ++column) {
        if (!taken_[column] && likeness_[row][column] == Unchanged) {
          Pair(row, column);
          break;
        }
      }
    }

    // Then the others, to an entry of the same function between the same kept neighbours.
    for (int row = 0, column = 0; row <= rows;) {
      const int end = std::find_if(kept.begin() + row, kept.end(),
                                   [](int partner) { return partner != Unpaired; }) -
                      kept.begin();
      const int columnEnd = end < rows ? kept[end] : columns;
      PairBetween(row, end, column, columnEnd);
      row = end + 1;
      column = columnEnd + 1;
    }

    // The rest start from zero, an edited one still preferring the values of a like call.
    for (int row = 0; row < rows; ++row) {
      if (origins_[row].Printed) continue;
      if (const int column = Likeliest(likeness_[row], taken_); column != Unpaired) {
        origins_[row].Printed = &printed_[column];
      }
    }
    return std::move(origins_);
  }

 private:
  void Pair(int row, int column) {
    Origin& origin = origins_[row];
    origin.Replaced = &printed_[column];
    // Of entries that print alike, the one that it stands for.
    if (!origin.Printed || likeness_[row][column] == Unchanged) origin.Printed = origin.Replaced;
    taken_[column] = true;
  }

  // Pairs the statements and entries that are still free between two kept pairs, in order, where
  // they call the same function.
  void PairBetween(int row, int rowEnd, int column, int columnEnd) {
    std::vector<int> rows;
    std::vector<int> columns;
    for (; row < rowEnd; ++row) {
      if (!origins_[row].Replaced) rows.push_back(row);
    }
    for (; column < columnEnd; ++column) {
      if (!taken_[column]) columns.push_back(column);
    }
    Scores likeness;
    for (const int free : rows) {
      auto& scores = likeness.emplace_back();
      for (const int candidate : columns) scores.push_back(likeness_[free][candidate]);
    }
    const std::vector<int> partners = PairInOrder(likeness, std::ssize(columns));
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (partners[i] != Unpaired && likeness[i][partners[i]] != Unrelated) {
        Pair(rows[i], columns[partners[i]]);
      }
    }
  }

  std::span<const PrintedStatement> printed_;
  Scores likeness_;
  std::vector<Origin> origins_;
  std::vector<bool> taken_;
};

}  // namespace

std::vector<Origin> FindOrigins(std::span<const Statement> statements,
                                std::span<const PrintedStatement> printed) {
  return Pairing(statements, printed).Find();
}

}  // namespace quorvane
