// The scenario's settings windows, which the main window opens and which open one another.
#pragma once

#include <memory>

#include "common/host.h"

namespace quorvane {

class frmScenarioProperties;

// Each function runs a modal window, which is created on its first use.
class SettingsWindows {
 public:
  explicit SettingsWindows(Host& host);
  ~SettingsWindows();

  void EditScenarioProperties(MapHandle hMap);

 private:
  Host& host_;
  std::unique_ptr<frmScenarioProperties> scenarioProperties_;
};

}  // namespace quorvane
