// One tab of the player settings window.
#pragma once

#include <QWidget>

#include "common/controls.h"
#include "quorvane/records.h"

namespace quorvane {

// A tab edits a working copy of its part of the map.
class PlayerTab : public QWidget {
 public:
  // Replaces the working copy, and starts with nothing selected.
  virtual void ReadSection(MapHandle hMap) = 0;
  virtual void CommitSection(MapHandle hMap) = 0;

 protected:
  // Only the frame grows, so that the panes stay in place from tab to tab.
  void SetPanes(QWidget* picker, QWidget* frame) {
    setLayout(Row({picker, Grow(frame)}));
    setFocusProxy(picker);
  }
};

}  // namespace quorvane
