// The unit window's two frames for the damage of a unit's ground and air weapon.
#pragma once

#include <QGroupBox>
#include <array>
#include <optional>

#include "common/number_box.h"
#include "platform/files.h"
#include "quorvane/records.h"

namespace quorvane {

// Damage belongs to the weapon, which several unit types may share, and which a unit may use both
// on the ground and in the air. The two frames then follow one another.
class WeaponFrames : public QObject {
 public:
  enum Target { Ground, Air, TargetCount };

  WeaponFrames();

  // To be laid out in the window, which then owns it.
  QGroupBox* FrameOf(Target target) const { return fraWeapon_[target]; }

  void Show(MapHandle hMap, int unitType);
  // Writes only a weapon whose damage was changed.
  void Commit(MapHandle hMap) const;
  // The boxes of a weapon that the unit lacks stay disabled.
  void EnableBoxes(bool enabled);
  void Copy();
  void Paste();

 private:
  enum Figure { Base, Bonus, FigureCount };
  using Damage = std::array<std::uint16_t, FigureCount>;

  static constexpr int NoWeapon = WeaponCount;

  bool Has(Target target) const { return weapons_[target] != NoWeapon; }
  bool OneWeapon() const { return Has(Ground) && weapons_[Ground] == weapons_[Air]; }
  void Follow(const NumberBox* leader, NumberBox* follower);
  Damage StoredDamage(MapHandle hMap, Target target) const;
  Damage ReadDamage(Target target) const;
  void ShowDamage(Target target, const Damage& damage);

  // The ground weapon of every unit type, then the air weapon of every unit type.
  Bytes weaponTable_;
  std::array<int, TargetCount> weapons_{NoWeapon, NoWeapon};
  std::array<QGroupBox*, TargetCount> fraWeapon_{};
  std::array<std::array<NumberBox*, FigureCount>, TargetCount> boxes_{};
  // What Copy found in each box; nothing for a blank one, which Paste leaves alone.
  std::array<std::array<std::optional<std::uint16_t>, FigureCount>, TargetCount> copiedWeapons_{};
};

}  // namespace quorvane
