#include "triggers/player_list.h"

#include <QStyledItemDelegate>

#include "triggers/language/arguments.h"

namespace quorvane {
namespace {

constexpr int ColumnCount = 4;
constexpr int RowCount = PlayerSlotCount / ColumnCount;
constexpr int LeastRowHeight = 16;
constexpr int TextMargins = 10;
// Qt starts a new column, or scrolls, when the cells fill the list to the last pixel.
constexpr int Slack = 2;

// Makes an item as large as its cell, so that a click anywhere in the cell hits it.
class CellFiller : public QStyledItemDelegate {
 public:
  explicit CellFiller(QListView* list) : QStyledItemDelegate(list), list_(list) {}

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return list_->gridSize();
  }

 private:
  const QListView* list_;
};

}  // namespace

PlayerList::PlayerList(Style style) : style_(style) {
  setObjectName("lstPlayers");
  setWrapping(true);
  setItemDelegate(new CellFiller(this));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize PlayerList::LeastCell() const {
  int width = 0;
  for (PlayerSlot slot = 0; slot < PlayerSlotCount; ++slot) {
    const QString label = QString::fromStdString(PlayerListName(slot));
    width = std::max(width, fontMetrics().horizontalAdvance(label));
  }
  if (style_ == Checkable) width += style()->pixelMetric(QStyle::PM_IndicatorWidth) + TextMargins;
  return {width + TextMargins, std::max(fontMetrics().height() + 2, LeastRowHeight)};
}

QSize PlayerList::minimumSizeHint() const {
  const QSize cell = LeastCell();
  const int margins = 2 * frameWidth() + Slack;
  return {ColumnCount * cell.width() + margins, RowCount * cell.height() + margins};
}

void PlayerList::resizeEvent(QResizeEvent* event) {
  setGridSize({(viewport()->width() - Slack) / ColumnCount, LeastCell().height()});
  QListWidget::resizeEvent(event);
}

}  // namespace quorvane
