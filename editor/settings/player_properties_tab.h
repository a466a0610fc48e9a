// The tab for the controller, race and colour of each player.
#pragma once

#include <QButtonGroup>
#include <QListWidget>
#include <array>
#include <optional>
#include <span>

#include "common/controls.h"
#include "common/number_box.h"
#include "settings/player_tab.h"

namespace quorvane {

class PlayerPropertiesTab : public PlayerTab {
 public:
  PlayerPropertiesTab();

  void ReadSection(MapHandle hMap) override;
  void CommitSection(MapHandle hMap) override;

 private:
  QLayout* MakeSwatches();
  void ShowSelectedPlayers();
  void ShowPlayers();
  void MarkSwatch(std::optional<int> color);

  // `values` has a byte for each player, or for the first few.
  std::optional<int> CommonValue(std::span<const std::uint8_t> values) const;
  void SetForSelected(std::span<std::uint8_t> values, int value) const;

  std::array<std::uint8_t, PlayerCount> controllers_{};
  std::array<std::uint8_t, PlayerCount> races_{};
  std::array<std::uint8_t, PlayableCount> colors_{};
  QListWidget* lstPlayers_ = Named<QListWidget>("lstPlayers");
  QGroupBox* fraProperties_ = nullptr;
  NumberBox* numColor_ = new NumberBox("numColor");
  // The number of an option is the byte that it stores, and that of a swatch its colour.
  QButtonGroup optController_;
  QButtonGroup optRace_;
  QButtonGroup lblColor_;
};

}  // namespace quorvane
