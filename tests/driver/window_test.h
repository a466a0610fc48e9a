// The fixture for windows below the main window: the real engine, and a stand-in for their host.
#pragma once

#include <QWidget>
#include <deque>
#include <map>
#include <set>

#include "common/host.h"
#include "common/member_folder.h"
#include "common/settings_store.h"
#include "common/tree_view.h"
#include "driver/input.h"
#include "support/engine_test.h"

namespace quorvane {

class FakeHost : public Host {
 public:
  FakeHost() { LoadTreeFromList(*this, units_, "units.lst"); }

  QWidget* Window() override { return &window_; }
  void Close() override { Closed = true; }
  Path CDLOpen(const FileRequest& request) override { return Choose(request); }
  Path CDLSave(const FileRequest& request) override { return Choose(request); }
  void RedrawMap() override { ++Redraws; }
  void MarkChanged(MapHandle hMap) override { Changed.insert(hMap); }
  void EditLocation(MapHandle /*hMap*/, int index) override { EditedLocations.push_back(index); }

  MemberFolder& Members(MapHandle hMap) override {
    // As the main window does, a map opened without a data folder has no member folder.
    const Path location = HasDataFolder() ? GetDataPath() / std::to_string(hMap) : Path();
    auto& folder = members_.try_emplace(hMap, location).first->second;
    folder.Create();
    return folder;
  }

  std::optional<std::string> UnitName(int unitType) const override {
    const QTreeWidgetItem* item = units_.Item(unitType);
    return item ? std::optional(TreeView::TextOf(item)) : std::nullopt;
  }

  std::deque<Path> FilesToChoose;  // With none left, a file dialog is cancelled.
  std::vector<FileRequest> FileRequests;
  std::set<MapHandle> Changed;
  std::vector<int> EditedLocations;
  int Redraws = 0;
  bool Closed = false;

 private:
  Path Choose(const FileRequest& request) {
    FileRequests.push_back(request);
    if (FilesToChoose.empty()) return {};
    Path file = FilesToChoose.front();
    FilesToChoose.pop_front();
    return file;
  }

  QWidget window_;
  TreeView units_{"tvwUnits"};
  std::map<MapHandle, MemberFolder> members_;
};

class WindowTest : public EngineTest {
 protected:
  FakeHost host;
  MapHandle hMap = NewMap();
};

// Leaves a map without a free string.
inline void FillStringTable(MapHandle hMap) {
  for (StringId id = 1; id <= 1024; ++id) {
    if (StringOf(hMap, id).empty()) StringSetString(hMap, id, "taken");
  }
}

}  // namespace quorvane
