// The side panel of the Locations layer: the named locations of the current map.
#pragma once

#include <QListWidget>

#include "main/view/map_view.h"

namespace quorvane {

class LocationPanel : public QWidget {
 public:
  LocationPanel(Workspace& workspace, EditingState& state, MapView& view);

  void LocFillList();

 private:
  void Reveal(const QListWidgetItem* row);

  Workspace& workspace_;
  EditingState& state_;
  MapView& view_;
  QListWidget* lstLocations_;
};

}  // namespace quorvane
