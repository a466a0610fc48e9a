#include "main/view/side_column.h"

#include <QMouseEvent>
#include <functional>

#include "common/controls.h"

namespace quorvane {
namespace {

constexpr int MinimapSide = 132;
constexpr int Gap = 4;

// Reports where the left button was pressed and released, relative to the bar.
class SplitterBar : public QWidget {
 public:
  using Dropped = std::function<void(QPoint pressed, QPoint released)>;

  SplitterBar(QWidget* parent, Qt::CursorShape cursor, Dropped dropped)
      : QWidget(parent), dropped_(std::move(dropped)) {
    setCursor(cursor);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override { pressed_ = event->pos(); }
  void mouseReleaseEvent(QMouseEvent* event) override { dropped_(pressed_, event->pos()); }

 private:
  Dropped dropped_;
  QPoint pressed_;
};

}  // namespace

QLayout* Flush(QLayout* layout) {
  layout->setContentsMargins({});
  layout->setSpacing(Gap);
  return layout;
}

QWidget* Panel(const QString& name, QLayout* content) {
  auto* panel = Named<QWidget>(name);
  panel->setLayout(Flush(content));
  content->setContentsMargins(Gap, 0, 0, 0);
  return panel;
}

SideColumnLayout::SideColumnLayout(QWidget* minimap, std::initializer_list<QWidget*> panels,
                                   QWidget* view)
    : minimap_(minimap), panels_(new QStackedWidget(this)), view_(view) {
  minimap->setParent(this);
  minimap->resize(MinimapSide, MinimapSide);
  for (QWidget* panel : panels) panels_->addWidget(panel);
  view->setParent(this);

  lblSideBar_ =
      Named<SplitterBar>("lblSideBar", this, Qt::SizeHorCursor, [this](QPoint, QPoint to) {
        const int newWidth = lblSideBar_->x() + to.x();
        if (newWidth < 0 || newWidth > width()) return;
        minimap_->resize(newWidth, minimap_->height());
        Arrange();
      });
  lblMinimap_ =
      Named<SplitterBar>("lblMinimap", this, Qt::SizeVerCursor, [this](QPoint from, QPoint to) {
        const int newHeight = lblMinimap_->y() + to.y() - from.y();
        if (newHeight < 0 || newHeight + Gap > height()) return;
        minimap_->resize(minimap_->width(), newHeight);
        Arrange();
      });
}

void SideColumnLayout::ShowPanel(QWidget* panel) {
  panels_->setCurrentWidget(panel);
  Arrange();
}

void SideColumnLayout::resizeEvent(QResizeEvent* /*event*/) { Arrange(); }

// By hand rather than by a Qt layout: the user may drag the column down to nothing.
void SideColumnLayout::Arrange() {
  // A splitter that a shrinking window has left outside could never be dragged back.
  const int column = std::clamp(width() - Gap, 0, minimap_->width());
  const int top = std::clamp(height() - Gap, 0, minimap_->height());
  lblMinimap_->setGeometry(0, top, column, Gap);
  // Short of room, a panel is cut off at the bottom; squeezed, its controls would overlap.
  const int needed = panels_->currentWidget()->minimumSizeHint().height();
  panels_->setGeometry(0, top + Gap, column, std::max(height() - top - Gap, needed));
  lblSideBar_->setGeometry(column, 0, Gap, height());
  view_->setGeometry(column + Gap, 0, std::max(width() - column - Gap, 0), height());
}

}  // namespace quorvane
