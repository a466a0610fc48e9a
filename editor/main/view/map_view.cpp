/*
 * Draws the part of the map at which the two scroll bars stand. A resize, a moved bar and
 * ScrollTo() all lead to OnMoved(), which redraws the map and then emits ViewMoved() for those
 * that follow the view. RedrawMap() paints terrain, grid and locations, copies the result to the
 * back buffer, and adds the marks of the current layer afterwards, so that Erase() can take them
 * off again. The methods that draw over the map take map pixels and subtract the scroll position
 * themselves.
 */
#include "main/view/map_view.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QScopedValueRollback>

#include "common/controls.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

const QColor WorkspaceGrey(128, 128, 128);
constexpr int LocationPenWidth = 2;

// The edges of a location from a damaged map can lie anywhere.
int Shifted(int edge, int scroll) { return Round(static_cast<double>(edge) - scroll); }

// The style's own look, painted sooner. Qt blends a line that is not opaque pixel by pixel, hands
// the pixels to its pool of threads and waits for them, unless the painter has a clip of its own:
// painting the two bars took some 90 such handovers, 0.5 ms on an idle machine and several on a
// busy one. With a clip round the bar, its lines are drawn at once and the same; only the shading
// of the vertical bar still goes to the pool, in some 20.
class ScrollBarStyle : public QProxyStyle {
 public:
  // Created by name, the proxy gets a base style of its own; handed the application's style
  // object, it would take ownership of it.
  explicit ScrollBarStyle(QObject* owner) : QProxyStyle(QApplication::style()->name()) {
    // A widget does not take ownership of the style it is given, so the owner has to delete this
    // one.
    setParent(owner);
  }

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    // A painter that has a clip already is left as it is, since setClipRect() would replace that
    // clip.
    const bool clip = control == CC_ScrollBar && !painter->hasClipping();
    if (clip) {
      painter->save();
      painter->setClipRect(option->rect);
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (clip) painter->restore();
  }
};

}  // namespace

MapView::MapView(Workspace& workspace)
    : PictureBox("picMap", WorkspaceGrey),
      workspace_(workspace),
      hsbMap_(Named<QScrollBar>("hsbMap", Qt::Horizontal, this)),
      vsbMap_(Named<QScrollBar>("vsbMap", Qt::Vertical, this)),
      corner_(new QWidget(this)) {
  setFocusPolicy(Qt::StrongFocus);
  for (QWidget* part : std::initializer_list<QWidget*>{hsbMap_, vsbMap_, corner_}) {
    part->setAutoFillBackground(true);
    part->setCursor(Qt::ArrowCursor);
    // A click on a disabled bar would otherwise edit the map beneath it.
    part->setAttribute(Qt::WA_NoMousePropagation);
  }
  auto* const barStyle = new ScrollBarStyle(this);
  for (QScrollBar* bar : {hsbMap_, vsbMap_}) {
    bar->setStyle(barStyle);
    bar->setSingleStep(TileSize);
    connect(bar, &QScrollBar::valueChanged, this, &MapView::OnMoved);
  }
  connect(this, &PictureBox::Resized, this, [this] {
    // In a view 500 wide the horizontal bar gets 484, and the corner widget fills the square
    // between the bars. A view smaller than a bar gives 0 rather than a negative length.
    const int right = std::max(width() - ScrollBarThickness, 0);
    const int bottom = std::max(height() - ScrollBarThickness, 0);
    hsbMap_->setGeometry(0, bottom, right, ScrollBarThickness);
    vsbMap_->setGeometry(right, 0, ScrollBarThickness, bottom);
    corner_->setGeometry(right, bottom, ScrollBarThickness, ScrollBarThickness);
    ShowMap();
  });
}

QSize MapView::MapSize() const {
  QSize tiles(0, 0);
  GetDimensions(workspace_.CurrentMap(), &tiles.rwidth(), &tiles.rheight());
  return tiles;
}

void MapView::ShowMap() {
  const auto fit = [](QScrollBar* bar, int mapLength, int viewLength) {
    // The bars cover part of the view, so the map has to scroll further by their thickness. A map
    // of 2048 pixels in a view of 516 shows 500 at a time and scrolls up to 1548. A map that fits
    // gives 0 or less, and its bar is disabled.
    const int max = mapLength * TileSize - (viewLength - ScrollBarThickness);
    bar->setRange(0, std::max(max, 0));
    bar->setPageStep(std::max(viewLength, 1));
    bar->setEnabled(max > 0);
  };
  {
    // A new range can change a bar's value, and each bar would then redraw the map by itself. The
    // block ends before OnMoved() is called, which would do nothing while the flag is set.
    const QScopedValueRollback quiet(noScrollRedraw_, true);
    fit(hsbMap_, MapSize().width(), width());
    fit(vsbMap_, MapSize().height(), height());
  }
  OnMoved();
}

void MapView::ScrollTo(QPoint corner) {
  const QPoint before = Scroll();
  {
    const QScopedValueRollback quiet(noScrollRedraw_, true);
    hsbMap_->setValue(corner.x());
    vsbMap_->setValue(corner.y());
  }
  // Compares the positions the bars really took, not the one asked for: a request beyond the edge,
  // with the view there already, costs no redraw.
  if (Scroll() != before) OnMoved();
}

void MapView::OnMoved() {
  if (noScrollRedraw_) return;
  RedrawMap();
  emit ViewMoved();
}

void MapView::SetShowLocations(bool show) {
  showLocations_ = show;
  RedrawMap();
}

void MapView::RedrawMap() {
  const MapHandle hMap = workspace_.CurrentMap();
  const EditingState& state = workspace_.Editing();
  const bool editingLocations = state.CurrentLayer == Layer::Locations;

  Clear();
  if (hMap != NoMap) {
    Render(TerrainRender);
    if (workspace_.Grid().GridOn) DrawGrid();
    // On the Locations layer they are drawn after the copy below instead, so that Erase() removes
    // them and DrawLocations() can put them back.
    if (showLocations_ && !editingLocations) DrawLocations();
  }
  // Everything drawn from here on is missing from the back buffer, so the order of these steps
  // decides what survives Erase().
  backBuffer_.Resize(size());
  backBuffer_.Copy(Context());

  if (EditsObjects(state.CurrentLayer)) DrawSelection();
  if (!editingLocations) return;
  DrawLocations();
  // Drawn last, so that the blue frame lies over the white one of the same location.
  if (LocationRecord clicked{}; GetLocation(hMap, state.LClicked, &clicked)) {
    DrawFrame({clicked.Left, clicked.Top, clicked.Right, clicked.Bottom}, Qt::blue,
              LocationPenWidth);
  }
}

void MapView::Render(std::int32_t (*render)(MapHandle, DeviceContext*, int, int, int, int)) {
  render(workspace_.CurrentMap(), &Context(), Scroll().x(), Scroll().y(), width(), height());
  update();
}

void MapView::DrawGrid() {
  const GridOptions& grid = workspace_.Grid();
  const auto forEachLine = [](int offset, int scroll, int spacing, int length, auto draw) {
    // Starts at or before the edge of the view: with offset 0, scroll 100 and spacing 32 the first
    // line is at -4, then come 28 and 60, which are map pixels 96, 128 and 160. The 64-bit counter
    // keeps a very large spacing from overflowing in the last step.
    for (qint64 at = offset - scroll % spacing; at <= length; at += spacing) draw(at);
  };
  forEachLine(grid.GridOffsetX, Scroll().x(), grid.GridX, width(), [&](int x) {
    Context().Fill({x, 0, x + 1, height()}, grid.GridColor);
  });
  forEachLine(grid.GridOffsetY, Scroll().y(), grid.GridY, height(), [&](int y) {
    Context().Fill({0, y, width(), y + 1}, grid.GridColor);
  });
}

void MapView::Erase() {
  // Replaces the whole view, so a caller that wants to keep the selection marks has to draw them
  // again.
  Context().Copy(backBuffer_);
  update();
}

void MapView::DrawSelection() {
  Context().SetPen(SelectionGreen);
  Render(TerrainRenderSelection);
}

void MapView::DrawLocations() {
  Context().SetPen(Qt::white, LocationPenWidth);
  Render(TerrainRenderLocations);
}

void MapView::DrawFrame(const Box& box, const QColor& color, int penWidth) {
  const QPoint scroll = Scroll();
  Context().SetPen(color, penWidth);
  Context().Rectangle({Shifted(box.Left, scroll.x()), Shifted(box.Top, scroll.y()),
                       Shifted(box.Right, scroll.x()), Shifted(box.Bottom, scroll.y())});
  update();
}

void MapView::DrawOutline(const QPolygon& corners, const QColor& color, int penWidth) {
  Context().SetPen(color, penWidth);
  Context().Polygon(corners.translated(-Scroll()));
  update();
}

void MapView::DrawPicture(const ImageContext& picture, QPoint corner) {
  Context().Copy(picture, corner - Scroll());
  update();
}

void MapView::DrawGhost(const ObjectChoice& object, QPoint centre) {
  object.Draw(workspace_.CurrentMap(), Context(), centre - Scroll());
  update();
}

void MapView::DrawPlaced(const ObjectChoice& object, QPoint centre) {
  // Draws nothing on the view itself, hence no update(); the object shows there once Erase()
  // copies the back buffer.
  object.Draw(workspace_.CurrentMap(), backBuffer_, centre - Scroll());
}

}  // namespace quorvane
