/*
 * Lets the pointer create, move and resize locations, and the keys edit or delete them. Hovering
 * asks the engine which location and which part of it lie under the pointer, and keeps both in the
 * shared editing state; a press copies the hovered index to LClicked, on which the double click
 * and the keys act. Drag and Release both get their box from Outcome, so the blue frame shows what
 * a release would store.
 */
#include "main/layers/location_layer.h"

#include "common/map_strings.h"
#include "main/layers/geometry.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr int PenWidth = 2;

// Nothing for opposite edges together, as on a very thin location.
std::optional<Qt::CursorShape> PointerFor(int hit) {
  switch (hit) {
    case HitNone:
      return Qt::ArrowCursor;
    case HitLeft:
    case HitRight:
      return Qt::SizeHorCursor;
    case HitTop:
    case HitBottom:
      return Qt::SizeVerCursor;
    case HitLeft | HitTop:
    case HitRight | HitBottom:
      return Qt::SizeFDiagCursor;
    case HitRight | HitTop:
    case HitLeft | HitBottom:
      return Qt::SizeBDiagCursor;
    case HitInside:
      return Qt::SizeAllCursor;
    default:
      return std::nullopt;
  }
}

// All zero for a location that was deleted, or never was.
LocationRecord LocationAt(MapHandle hMap, int index) {
  LocationRecord location{};
  GetLocation(hMap, index, &location);
  return location;
}

}  // namespace

void LocationLayer::Hover(QPoint position) {
  LocationGetCursor(Map(), position.x(), position.y(), &state_.SelectedObject, &state_.LCursor);
  if (const auto pointer = PointerFor(state_.LCursor)) view_.setCursor(*pointer);
}

bool LocationLayer::Press(const Gesture& gesture) {
  // The map may have scrolled or changed under a pointer that has not moved since.
  Hover(gesture.Start);
  state_.LClicked = state_.SelectedObject;
  main_.RedrawMap();
  return false;
}

Box LocationLayer::Outcome(const Gesture& gesture) const {
  const GridOptions& grid = main_.Grid();
  if (state_.SelectedObject != NoObject) {
    // The stored record stays as it was until Release, so each step starts from the original edges
    // and the moves do not add up.
    return DraggedLocation(LocationAt(Map(), state_.SelectedObject), state_.LCursor, gesture.Start,
                           gesture.Position, grid);
  }
  const QPoint start = grid.Snap(gesture.Start);
  return BoxBetween(start, NewLocationEnd(start, gesture.Position, grid));
}

void LocationLayer::Drag(const Gesture& gesture) {
  MarkChanged();
  view_.Erase();
  view_.DrawLocations();
  view_.DrawFrame(Outcome(gesture), Qt::blue, PenWidth);
}

void LocationLayer::Release(const Gesture& gesture) {
  const Box box = Outcome(gesture);
  if (state_.SelectedObject == NoObject) {
    Create(box);
  } else {
    const LocationRecord old = LocationAt(Map(), state_.SelectedObject);
    // SetLocation takes a whole record, so the name and the elevation flags are carried over.
    const LocationRecord moved{box.Left,   box.Top,        box.Right,
                               box.Bottom, old.NameString, old.ElevationFlags};
    SetLocation(Map(), state_.SelectedObject, &moved);
  }
  MarkChanged();
  main_.RedrawMap();
}

void LocationLayer::Create(const Box& box) {
  const StringId name = AddMapString(Map(), "No Name");
  // The location needs the string's number, so the string is added first and taken out again if
  // the location cannot be added.
  if (!LocationAdd(Map(), box.Left, box.Top, box.Right, box.Bottom, name, 0,
                   &state_.SelectedObject)) {
    StringDelete(Map(), name);
  }
  main_.LocFillList();
}

bool LocationLayer::DoubleClick() {
  if (state_.LClicked != NoObject) main_.EditLocation(Map(), state_.LClicked);
  return true;
}

bool LocationLayer::Cancel() {
  if (state_.SelectedObject == NoObject) return false;
  state_.SelectedObject = NoObject;
  main_.RedrawMap();
  return true;
}

bool LocationLayer::KeyDown(const KeyStroke& key) {
  if (state_.LClicked == NoObject) return false;
  if (key.Key == Qt::Key_Return || key.Key == Qt::Key_Enter) {
    main_.EditLocation(Map(), state_.LClicked);
  } else if (key.Key == Qt::Key_Delete) {
    LocationDelete(Map(), state_.LClicked);
    // This has to follow the deletion: only then does the clicked index read as an all-zero
    // record, which clears LClicked.
    ForgetStaleLocations();
    main_.RedrawMap();
    main_.LocFillList();
    MarkChanged();
  }
  return false;
}

void LocationLayer::ForgetStaleLocations() {
  state_.SelectedObject = NoObject;
  view_.unsetCursor();
  if (LocationAt(Map(), state_.LClicked) == LocationRecord{}) state_.LClicked = NoObject;
}

}  // namespace quorvane
