// The tab for the restrictions of units, of upgrades or of technologies.
#pragma once

#include <QGridLayout>
#include <array>
#include <optional>
#include <vector>

#include "common/tree_view.h"
#include "settings/player_tab.h"
#include "settings/restriction_kinds.h"

namespace quorvane {

// Shows one item at a time: its defaults, a row for all players, and a row for each. A player who
// uses the defaults holds their values as its own too.
class RestrictionTab : public PlayerTab {
  Q_OBJECT

 public:
  explicit RestrictionTab(RestrictionKind kind);

  bool FillTree(Host& host) { return LoadTreeFromList(host, *tree_, kind_.TreeList); }
  void ReadSection(MapHandle hMap) override;
  void CommitSection(MapHandle hMap) override;
  // False when no item is shown.
  bool Copy();
  void Paste();

 signals:
  // The user picked an item, or a folder.
  void NodeShown(bool isItem);

 private:
  // The boxes that edit one of the players' arrays.
  struct BoxColumn {
    RestrictionType Type = RestrictionType::Flag;
    Bytes* Players = nullptr;
    Bytes* Defaults = nullptr;  // Null in the column that says who uses them.
    RestrictionBox Default;
    RestrictionBox All;
    std::array<RestrictionBox, PlayerCount> Rows;
  };

  QGridLayout* MakeGrid();
  void AddBoxes(QGridLayout* grid, int index, const QString& heading, const QString& name);
  Cell MakeDefaultBox(BoxColumn& column, const RestrictionColumn& names);

  void ShowItem(std::optional<int> item);
  void ShowValues();
  void ShowRows();
  void UpdateAllRow();

  int Element(int player, int item) const { return player * kind_.ItemCount + item; }
  bool FollowsDefault(const BoxColumn& column, int player) const;
  int Value(const BoxColumn& column, int player) const;
  void SetValue(const BoxColumn& column, int player, int value);

  RestrictionKind kind_;
  Restrictions arrays_;
  std::vector<BoxColumn> columns_;
  std::optional<int> currentItem_;
  std::optional<int> copiedItem_;
  TreeView* tree_;
  QGroupBox* frame_ = nullptr;
};

}  // namespace quorvane
