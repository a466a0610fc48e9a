/*
 * Builds named widgets and arranges them in box and form layouts. The factories return widgets
 * without a parent; Qt gives them one when their layout is installed on a widget, so a control
 * that is never laid out stays with the caller. Row and Column both pass their cells to Fill,
 * which chooses by the pointer that is set in each cell.
 */
#include "common/controls.h"

#include <QHelpEvent>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace quorvane {
namespace {

class TwoWayCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  // Once a box has been grayed, Qt would cycle through that state on every third click.
  void nextCheckState() override {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
};

class ClippedRowTips : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override {
    // The full size hint is placed at the row's own corner, so clipping on either side is noticed.
    // A row 200 wide that is scrolled to -40 in a viewport 300 wide ends at 159, yet gets a
    // tooltip because its left is negative.
    const QRect needed(option.rect.topLeft(), sizeHint(option, index));
    if (!index.isValid() || (needed.left() >= 0 && needed.right() < view->viewport()->width())) {
      return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    // A tooltip guesses at rich text, and the row may hold a map's.
    QToolTip::showText(event->globalPos(),
                       "<p style='white-space:pre'>" + index.data().toString().toHtmlEscaped(),
                       view->viewport(), option.rect);
    return true;
  }
};

QBoxLayout* Fill(QBoxLayout* layout, std::initializer_list<Cell> cells) {
  for (const Cell& cell : cells) {
    if (cell.Widget) {
      layout->addWidget(cell.Widget, cell.Share);
    } else if (cell.Layout) {
      layout->addLayout(cell.Layout, cell.Share);
    } else {
      // Stretch has neither pointer. Its share is not read here, so Grow has no effect on it.
      layout->addStretch(1);
    }
  }
  return layout;
}

}  // namespace

QString Indexed(const QString& name, int index) { return name + '_' + QString::number(index); }

QString PlayerCaption(int player) { return "Player " + QString::number(player + 1); }

QIcon Icon(const QString& key) {
  // This matches the empty position between two letters, so the replacement inserts "_" without
  // removing anything. A run of capitals stays together: "MapXY" becomes "map_xy".
  static const QRegularExpression wordStart("(?<=[a-z])(?=[A-Z])");
  return QIcon(":/icons/" + QString(key).replace(wordStart, "_").toLower() + ".svg");
}

QPushButton* Button(const QString& name, const QString& caption) {
  auto* button = Named<QPushButton>(name, caption);
  // Otherwise a window without a default button makes its first button one.
  button->setAutoDefault(false);
  return button;
}

QCheckBox* CheckBox(const QString& name, const QString& caption) {
  return Named<TwoWayCheckBox>(name, caption);
}

QLabel* Label(const QString& text, QWidget* buddy) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setBuddy(buddy);
  return label;
}

QGroupBox* Frame(const QString& name, const QString& caption, QLayout* content) {
  auto* frame = Named<QGroupBox>(name, caption);
  frame->setLayout(content);
  return frame;
}

// A view does not own its delegate, so the view is made its parent, to delete it.
void RevealClippedRows(QAbstractItemView* view) { view->setItemDelegate(new ClippedRowTips(view)); }

Cell Grow(Cell cell, int share) {
  cell.Share = share;
  return cell;
}

QBoxLayout* Row(std::initializer_list<Cell> cells) { return Fill(new QHBoxLayout, cells); }

QBoxLayout* Column(std::initializer_list<Cell> cells) { return Fill(new QVBoxLayout, cells); }

// Each cell must hold a widget or a layout, and shares are ignored. A label beside a layout has no
// buddy, so "&" marks no key there.
QFormLayout* Form(std::initializer_list<std::pair<QString, Cell>> rows) {
  auto* form = new QFormLayout;
  for (const auto& [caption, cell] : rows) {
    if (cell.Widget) {
      form->addRow(Label(caption, cell.Widget), cell.Widget);
    } else {
      form->addRow(Label(caption), cell.Layout);
    }
  }
  return form;
}

}  // namespace quorvane
