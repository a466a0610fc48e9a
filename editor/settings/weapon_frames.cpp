/*
 * Shows and edits the base and bonus damage of a unit's ground and air weapon. Show looks up the
 * unit's two weapons in a table read from unitweap.dat and fills the boxes from the map; Commit
 * compares the boxes with the map again and writes what differs. When both targets use one weapon,
 * the frames mirror each other. Show must come first, since every other step depends on the
 * weapons it picked.
 */
#include "settings/weapon_frames.h"

#include <limits>
#include <optional>

#include "common/controls.h"
#include "common/settings_store.h"
#include "quorvane/engine.h"

namespace quorvane {

WeaponFrames::WeaponFrames() : weaponTable_(ReadFile(DataFile("unitweap.dat")).value_or(Bytes())) {
  // A missing file gives an empty table and a short one lacks its end; padding with NoWeapon lets
  // Show index any known unit type.
  weaponTable_.resize(TargetCount * UnitTypeCount, NoWeapon);

  // The limit of 65535 keeps a box's number within the 16 bits of a Damage figure.
  constexpr int Most = std::numeric_limits<std::uint16_t>::max();
  const auto frame = [this](Target target, const QString& caption) {
    boxes_[target] = {new NumberBox(Indexed("numWeaponBase", target), 0, Most),
                      new NumberBox(Indexed("numWeaponBonus", target), 0, Most)};
    return Frame(
        Indexed("fraWeapon", target), caption,
        Form({{"Base Damage:", boxes_[target][Base]}, {"Bonus Damage:", boxes_[target][Bonus]}}));
  };
  fraWeapon_ = {frame(Ground, "Ground Weapon"), frame(Air, "Air Weapon")};

  // The boxes must exist by now: the two calls of frame above filled boxes_.
  for (const Figure figure : {Base, Bonus}) {
    Follow(boxes_[Ground][figure], boxes_[Air][figure]);
    Follow(boxes_[Air][figure], boxes_[Ground][figure]);
  }
}

void WeaponFrames::Follow(const NumberBox* leader, NumberBox* follower) {
  // Whether the twins share a weapon is asked at each change, not when connecting, because Show
  // can pick another unit's weapons at any time.
  connect(leader, &NumberBox::Change, this, [=, this] {
    if (!OneWeapon()) return;
    // Each box leads and follows its twin, so without the blocker the follower's change would come
    // back to the leader.
    const QSignalBlocker noEcho(follower);
    follower->SetValue(leader->Whole());
  });
}

void WeaponFrames::Show(MapHandle hMap, int unitType) {
  const bool known = unitType >= 0 && unitType < UnitTypeCount;
  for (const Target target : {Ground, Air}) {
    // Ground is 0 and Air is 1, so unit type 5 has its ground weapon at index 5 and its air weapon
    // at UnitTypeCount + 5.
    const int weapon = known ? weaponTable_[target * UnitTypeCount + unitType] : NoWeapon;
    // Any table value above NoWeapon becomes NoWeapon, so Has needs just one comparison.
    weapons_[target] = std::min(weapon, NoWeapon);
  }
  // A second loop, since OneWeapon reads both entries of weapons_ and they must be settled before
  // a box changes.
  for (const Target target : {Ground, Air}) {
    ShowDamage(target, StoredDamage(hMap, target));
    for (NumberBox* box : boxes_[target]) box->SetShowValue(Has(target));
  }
}

void WeaponFrames::Commit(MapHandle hMap) const {
  for (const Target target : {Ground, Air}) {
    const Damage damage = ReadDamage(target);
    if (Has(target) && damage != StoredDamage(hMap, target)) {
      SetWeaponSettings(hMap, weapons_[target], damage[Base], damage[Bonus]);
    }
  }
}

void WeaponFrames::EnableBoxes(bool enabled) {
  for (const Target target : {Ground, Air}) {
    for (NumberBox* box : boxes_[target]) box->setEnabled(enabled && Has(target));
  }
}

void WeaponFrames::Copy() {
  for (const Target target : {Ground, Air}) {
    const Damage damage = ReadDamage(target);
    for (const Figure figure : {Base, Bonus}) {
      const bool shown = Has(target) && boxes_[target][figure]->ShowValue();
      copiedWeapons_[target][figure] = shown ? std::optional(damage[figure]) : std::nullopt;
    }
  }
}

// The zeros of a blank box would be written over the damage of the weapon that the unit has, and
// so over every unit that shares it. A box of a weapon that the unit lacks stays blank: the value
// shown there would be copied on to a unit that has such a weapon.
void WeaponFrames::Paste() {
  for (const Target target : {Ground, Air}) {
    if (!Has(target)) continue;
    for (const Figure figure : {Base, Bonus}) {
      if (const auto copied = copiedWeapons_[target][figure]) {
        boxes_[target][figure]->SetValue(*copied);
      }
    }
  }
}

WeaponFrames::Damage WeaponFrames::StoredDamage(MapHandle hMap, Target target) const {
  Damage damage{};
  GetWeaponSettings(hMap, weapons_[target], &damage[Base], &damage[Bonus]);
  return damage;
}

WeaponFrames::Damage WeaponFrames::ReadDamage(Target target) const {
  Damage damage{};
  for (const Figure figure : {Base, Bonus}) {
    // An emptied box counts as 0, but raises no Change for its twin to follow.
    const bool twinEmptied = OneWeapon() && !boxes_[Air - target][figure]->ShowValue();
    // Air - target is the other target: 1 - 0 gives Air, 1 - 1 gives Ground. If a shared weapon's
    // ground base is emptied while the air box still shows 6, both frames read 0.
    damage[figure] = twinEmptied ? 0 : boxes_[target][figure]->Whole<std::uint16_t>();
  }
  return damage;
}

void WeaponFrames::ShowDamage(Target target, const Damage& damage) {
  for (const Figure figure : {Base, Bonus}) boxes_[target][figure]->SetValue(damage[figure]);
}

}  // namespace quorvane
