// The window in which players are dragged between the forces, and the forces get names and flags.
#pragma once

#include <array>
#include <cstdint>

#include "common/dialog.h"
#include "common/host.h"
#include "common/map_text_box.h"

namespace quorvane {

class PlayerLabel;

// Made anew for each use. Nothing reaches the map before OK.
class frmForceSettings : public Dialog {
 public:
  explicit frmForceSettings(Host& host);

  void Load(MapHandle hMap);

 private:
  static constexpr int FlagCount = 8;

  struct ForceControls {
    MapTextBox* Name;
    QWidget* PlayerBox;
    std::array<PlayerLabel*, PlayableCount> Players;
    std::array<QCheckBox*, FlagCount> Flags;
  };

  QWidget* MakeFrame(int force);
  QWidget* MakePlayerBox(int force);

  void ShowPlayers();
  void Highlight(const PlayerLabel* pressed);
  void Drop(int player, QPoint point);
  void MovePlayerToForce(int player, int force);

  void Store();
  void StoreName(int force);
  void WriteForces();

  MapHandle hMap_ = NoMap;
  std::array<std::uint8_t, PlayableCount> playerForce_{};
  std::array<std::uint16_t, ForceCount> forceName_{};
  std::array<std::uint8_t, ForceCount> forceFlags_{};
  std::array<ForceControls, ForceCount> forces_{};
};

}  // namespace quorvane
