// One open map: its scenario, its terrain pages and its history. The operations live in one file
// per topic, and each is behind the export of the same name.
#pragma once

#include "quorvane/records.h"
#include "scenario/scenario.h"

namespace quorvane {

class MapClass {
 public:
  // Opening, creating and saving

  // Strings

  // Players, forces and settings

  // Triggers and briefings

  // Units and sprites

  // Locations

  // Terrain

  // Undo and redo

  // Drawing

 private:
  Scenario scenario_;
};

}  // namespace quorvane
