/*
 * Edits one item's restrictions at a time in arrays_, a working copy read from the map and written
 * back on commit. Column 0 says which players use the defaults, and the columns after it hold the
 * kind's values. A box's handler changes the arrays and then has the rows shown anew, which also
 * copies the defaults to the players who use them. The handlers and the methods that show or
 * compare values need currentItem_ to be set.
 */
#include "settings/restriction_tab.h"

#include <utility>

namespace quorvane {
namespace {

enum GridRow { HeadingRow, AllRow, FirstPlayerRow };

constexpr int RowGap = 1;

// A map made elsewhere may hold any byte where a flag belongs.
int AsShown(RestrictionType type, std::uint8_t stored) {
  // A flag stored as 7 counts as 1, while a level of 7 stays 7.
  return type == RestrictionType::Flag ? stored != 0 : stored;
}

}  // namespace

// columns_ gets its final length here and must keep it, because the boxes' handlers hold
// references to its elements.
RestrictionTab::RestrictionTab(RestrictionKind kind)
    : kind_(std::move(kind)),
      columns_(kind_.Columns.size() + 1),
      tree_(new TreeView("tvw" + kind_.Key)) {
  // The sizes are fixed before any reading, since kind_.Get hands out bare pointers to these
  // arrays.
  const Bytes perPlayer(PlayerCount * kind_.ItemCount);
  arrays_.UsesDefault = perPlayer;
  arrays_.Values.assign(kind_.Columns.size(), {perPlayer, Bytes(kind_.ItemCount)});

  QBoxLayout* const defaults = Row({});
  QGridLayout* const grid = MakeGrid();
  // This column edits UsesDefault itself. Its Defaults stays null, which exempts it from following
  // a default.
  columns_[0].Players = &arrays_.UsesDefault;
  AddBoxes(grid, 0, kind_.UsesDefaultHeading, "chk" + kind_.Key + "Default");
  for (int value = 0; value < std::ssize(kind_.Columns); ++value) {
    const RestrictionColumn& names = kind_.Columns[value];
    BoxColumn& column = columns_[value + 1];
    column.Type = names.Type;
    // These pointers stay valid as long as arrays_.Values is not resized; reading a map fills it
    // in place.
    column.Players = &arrays_.Values[value].Players;
    column.Defaults = &arrays_.Values[value].Defaults;
    defaults->addLayout(Row({MakeDefaultBox(column, names)}));
    AddBoxes(grid, value + 1, names.Heading, names.PlayerBoxes);
  }
  frame_ = Frame("fra" + kind_.Key, kind_.FrameCaption, Column({defaults, Grow(grid)}));
  SetPanes(tree_, frame_);

  connect(tree_, &TreeView::NodeClick, this, [this](QTreeWidgetItem* node) {
    // A node without a number gives an empty optional, which compares as less than 0 and so ends
    // up as no item.
    const auto item = TreeView::NumberOf(node);
    // The list is a file that users edit, so it may name an item that maps do not have.
    ShowItem(item >= 0 && item < kind_.ItemCount ? item : std::nullopt);
    emit NodeShown(currentItem_.has_value());
  });
}

QGridLayout* RestrictionTab::MakeGrid() {
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(RowGap);
  grid->addWidget(Label("All Players"), AllRow, 0);
  for (int player = 0; player < PlayerCount; ++player) {
    grid->addWidget(Label(PlayerCaption(player)), FirstPlayerRow + player, 0);
  }
  for (int row = 0; row < grid->rowCount(); ++row) grid->setRowStretch(row, 1);
  return grid;
}

void RestrictionTab::AddBoxes(QGridLayout* grid, int index, const QString& heading,
                              const QString& name) {
  const auto place = [&](QWidget* widget, int row) {
    // Grid column 0 holds the captions, so the boxes start one further right.
    grid->addWidget(widget, row, index + 1, Qt::AlignCenter);
  };
  BoxColumn& column = columns_[index];
  place(Label(heading), HeadingRow);

  // The top row keeps what the user chose, even where some players did not take it.
  column.All = {column.Type, name + "All", [this, &column](int value) {
                  for (int player = 0; player < PlayerCount; ++player) {
                    // Players on the default are skipped, because ShowRows would put the default
                    // back at once.
                    if (!FollowsDefault(column, player)) SetValue(column, player, value);
                  }
                  ShowRows();
                }};
  place(column.All.Widget(), AllRow);

  for (int player = 0; player < PlayerCount; ++player) {
    column.Rows[player] = {column.Type, Indexed(name, player), [this, &column, player](int value) {
                             SetValue(column, player, value);
                             // In column 0 this can turn a player over to the defaults, which
                             // changes that player's row in the other columns too, so all the rows
                             // are shown again.
                             ShowValues();
                           }};
    place(column.Rows[player].Widget(), FirstPlayerRow + player);
  }
}

Cell RestrictionTab::MakeDefaultBox(BoxColumn& column, const RestrictionColumn& names) {
  column.Default = {column.Type, names.DefaultBox, [this, &column](int value) {
                      (*column.Defaults)[*currentItem_] = value;
                      ShowValues();
                    }};
  return column.Default.Captioned(names.DefaultCaption);
}

void RestrictionTab::ReadSection(MapHandle hMap) {
  kind_.Get(hMap, arrays_);
  // An item copied before this reading can no longer be pasted.
  copiedItem_.reset();
  tree_->SelectFirst();
  // Comes after SelectFirst, so that the tab ends up without an item whatever that selection sets
  // off.
  ShowItem({});
}

void RestrictionTab::CommitSection(MapHandle hMap) {
  // The copy serves to give `stored` arrays of the right size for Get to fill.
  Restrictions stored = arrays_;
  kind_.Get(hMap, stored);
  // Even unchanged arrays would overwrite the StarCraft restrictions, which may differ.
  if (arrays_ != stored) kind_.Set(hMap, arrays_);
}

bool RestrictionTab::Copy() {
  // Keeps the item's number and not its values, so Paste takes them as they are at that moment.
  if (currentItem_) copiedItem_ = currentItem_;
  return currentItem_.has_value();
}

void RestrictionTab::Paste() {
  if (!copiedItem_ || !currentItem_) return;
  // Column 0 is included, so who uses the defaults is pasted along with the values.
  for (const BoxColumn& column : columns_) {
    if (column.Defaults) (*column.Defaults)[*currentItem_] = (*column.Defaults)[*copiedItem_];
    Bytes& players = *column.Players;
    for (int player = 0; player < PlayerCount; ++player) {
      players[Element(player, *currentItem_)] = players[Element(player, *copiedItem_)];
    }
  }
  ShowValues();
}

// The boxes are disabled without an item, so their handlers can count on one.
void RestrictionTab::ShowItem(std::optional<int> item) {
  // Set before ShowValues, which reads it. Without an item the boxes keep their last values,
  // disabled.
  currentItem_ = item;
  frame_->setEnabled(item.has_value());
  if (item) ShowValues();
}

void RestrictionTab::ShowValues() {
  ShowRows();
  UpdateAllRow();
}

// Also hands the defaults to the players who use them.
void RestrictionTab::ShowRows() {
  for (const BoxColumn& column : columns_) {
    const int byDefault =
        column.Defaults ? AsShown(column.Type, (*column.Defaults)[*currentItem_]) : 0;
    if (column.Defaults) column.Default.Show(byDefault);
    for (int player = 0; player < PlayerCount; ++player) {
      const bool follows = FollowsDefault(column, player);
      // Column 0 never follows, so UsesDefault does not change while this loop relies on it.
      if (follows) SetValue(column, player, byDefault);
      column.Rows[player].Show(Value(column, player));
      column.Rows[player].Widget()->setDisabled(follows);
    }
  }
}

void RestrictionTab::UpdateAllRow() {
  for (const BoxColumn& column : columns_) {
    // Once reset, `common` differs from every value and stays empty, so the top box shows that the
    // players differ.
    std::optional<int> common = Value(column, 0);
    for (int player = 1; player < PlayerCount; ++player) {
      if (Value(column, player) != common) common.reset();
    }
    column.All.Show(common);
  }
}

bool RestrictionTab::FollowsDefault(const BoxColumn& column, int player) const {
  return column.Defaults && arrays_.UsesDefault[Element(player, *currentItem_)] != 0;
}

int RestrictionTab::Value(const BoxColumn& column, int player) const {
  // The arrays go player by player: with 100 items, player 2's byte for item 5 is at 205.
  return AsShown(column.Type, (*column.Players)[Element(player, *currentItem_)]);
}

// A byte that shows as this value already stays as it was stored.
void RestrictionTab::SetValue(const BoxColumn& column, int player, int value) {
  // Setting 1 on a flag stored as 7 leaves the 7, whereas setting 0 writes 0.
  if (Value(column, player) != value) (*column.Players)[Element(player, *currentItem_)] = value;
}

}  // namespace quorvane
