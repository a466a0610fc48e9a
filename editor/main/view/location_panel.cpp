/*
 * Lists the named locations of the current map by name and brings the chosen one into view. As
 * sorting separates a row from its location's index, each row carries that index as user data,
 * which LocationOf() reads back. Choosing a row leads to Reveal(), which records the location in
 * the shared editing state, scrolls the view and redraws it; a double click opens the location for
 * editing.
 */
#include "main/view/location_panel.h"

#include <algorithm>

#include "common/code_page.h"
#include "common/controls.h"
#include "common/map_strings.h"
#include "common/number_box.h"
#include "main/view/side_column.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr int QuickMoveRange = 32768;

int LocationOf(const QListWidgetItem* row) { return row->data(Qt::UserRole).toInt(); }

// None of its controls has an action.
QWidget* QuickMovePanel() {
  auto* chkLocGrid = CheckBox("chkLocGrid", "Grid Units");
  chkLocGrid->setChecked(true);
  return Panel("picLocations",
               Column({Label("QuickMove"),
                       Row({new NumberBox("numLocHor", -QuickMoveRange, QuickMoveRange),
                            new NumberBox("numLocVert", -QuickMoveRange, QuickMoveRange)}),
                       chkLocGrid, Button("cmdLocMoveGo", "Go")}));
}

}  // namespace

LocationPanel::LocationPanel(Workspace& workspace, EditingState& state, MapView& view)
    : workspace_(workspace),
      state_(state),
      view_(view),
      lstLocations_(Named<QListWidget>("lstLocations")) {
  setLayout(Flush(Column({QuickMovePanel(), Grow(lstLocations_)})));
  RevealClippedRows(lstLocations_);
  // Both a press on the row that is chosen already and the arrow keys count as a click.
  connect(lstLocations_, &QListWidget::itemPressed, this, &LocationPanel::Reveal);
  // With nothing selected, value(0) gives a null pointer, which Reveal() ignores.
  connect(lstLocations_, &QListWidget::itemSelectionChanged, this,
          [this] { Reveal(lstLocations_->selectedItems().value(0)); });
  connect(lstLocations_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* row) {
    // The dialog refills the list, which Qt does not expect in the middle of its own event.
    QMetaObject::invokeMethod(
        this,
        [this, index = LocationOf(row)] {
          // Works from the index taken at the time of the click, because the row may have been
          // deleted before the queued call runs.
          workspace_.EditLocation(workspace_.CurrentMap(), index);
        },
        Qt::QueuedConnection);
  });
}

void LocationPanel::LocFillList() {
  const MapHandle hMap = workspace_.CurrentMap();
  std::vector<std::pair<QString, int>> named;
  for (int index = 0; index < MaxLocations; ++index) {
    LocationRecord location{};
    // A name number of 0 means that the location has no name, and such a location is not listed.
    if (GetLocation(hMap, index, &location) && location.NameString != 0 &&
        index != AnywhereLocation) {
      named.emplace_back(ShownText(GetMapString(hMap, location.NameString)), index);
    }
  }
  // Names that differ only in case count as equal and stay in the order of their indexes, so
  // "Base" at 3 comes before "base" at 7.
  std::ranges::stable_sort(named, [](const auto& a, const auto& b) {
    return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
  });

  lstLocations_->clear();
  for (const auto& [name, index] : named) {
    (new QListWidgetItem(name, lstLocations_))->setData(Qt::UserRole, index);
  }
}

void LocationPanel::Reveal(const QListWidgetItem* row) {
  LocationRecord location{};
  if (!row || !GetLocation(workspace_.CurrentMap(), LocationOf(row), &location)) return;
  // Set before the view is drawn, as RedrawMap() takes the location to frame from here.
  state_.LClicked = LocationOf(row);
  const auto centred = [](double from, double to, int viewLength) {
    // Gives the scroll position that puts the middle of the location in the middle of the view:
    // edges 100 and 300 in a view of 200 give 100, so map pixel 200 lies halfway. Working in
    // double keeps extreme edges from overflowing the sum.
    return Round((from + to - viewLength) / 2);
  };
  view_.ScrollTo({centred(location.Left, location.Right, view_.width()),
                  centred(location.Top, location.Bottom, view_.height())});
  // ScrollTo() draws only if the view moves, but the frame has to change even when it stays put.
  view_.RedrawMap();
}

}  // namespace quorvane
