/*
 * Edits one unit type at a time: its figures, its custom name and its weapons. ShowItem moves the
 * map's settings into the controls, and CommitItem moves them back, both by way of a Fields value.
 * The state read back after showing is kept in unedited_, and a unit whose controls still match it
 * is not rewritten. WeaponFrames shows and commits the weapons separately. Copy and Paste work on
 * the controls through copiedSettings_.
 */
#include "settings/frm_unit_settings.h"

#include <QGridLayout>
#include <limits>

#include "common/map_strings.h"
#include "common/text_colors.h"
#include "quorvane/engine.h"

namespace quorvane {
namespace {

// Hit points are signed, and their low byte is a fraction.
constexpr int FractionBits = 8;
constexpr int FractionMask = (1 << FractionBits) - 1;

// The box accepts the range of Integer without its lowest droppedBits bits: std::int32_t with 8
// dropped gives -8388608 to 8388607.
template <typename Integer>
NumberBox* BoxFor(const QString& name, int droppedBits = 0) {
  using Limits = std::numeric_limits<Integer>;
  return new NumberBox(name, Limits::min() >> droppedBits, Limits::max() >> droppedBits);
}

}  // namespace

frmUnitSettings::frmUnitSettings(Host& host)
    : ItemSettingsDialog({.Name = "frmUnitSettings",
                          .Captions = {.Window = "Unit Settings",
                                       .Copy = "&Copy Settings",
                                       .Paste = "&Paste Settings"},
                          .Tree = "tvwUnit",
                          .TreeList = "units.lst",
                          .UseDefaultsBox = "chkUseDefaults",
                          .File = {"Unit Settings", "qvu", SaveUnitSettings, LoadUnitSettings}},
                         host),
      numHPByte_(BoxFor<std::uint8_t>("numHPByte")),
      numHitPoints_(BoxFor<std::int32_t>("numHitPoints", FractionBits)),
      numShields_(BoxFor<std::int16_t>("numShields")),
      numArmor_(BoxFor<std::uint8_t>("numArmor")),
      numTime_(BoxFor<std::uint16_t>("numTime")),
      numMinerals_(BoxFor<std::uint16_t>("numMinerals")),
      numGas_(BoxFor<std::uint16_t>("numGas")) {
  auto* colors = new SCTextColors("SCTextColors1", SCTextColors::TriggerSet, SCTextColors::OneRow);
  auto* fraName = Frame("fraName", "Custom Name",
                        Column({Row({chkDefaultName_, Grow(txtName_)}), Row({Stretch, colors})}));
  auto* fraProperties = Frame("fraProperties", "Properties",
                              Form({{"HP:", Row({numHPByte_, numHitPoints_})},
                                    {"Shields:", numShields_},
                                    {"Armor:", numArmor_}}));
  auto* fraCosts =
      Frame("fraCosts", "Build Costs",
            Form({{"Time:", numTime_}, {"Minerals:", numMinerals_}, {"Gas:", numGas_}}));
  auto* figures = new QGridLayout;
  for (QGroupBox* frame : {fraProperties, fraCosts, weapons_.FrameOf(WeaponFrames::Ground),
                           weapons_.FrameOf(WeaponFrames::Air)}) {
    figures->addWidget(frame, figures->count() / 2, figures->count() % 2);
  }
  SetFixedContent(WithMenuBar(Around(Column({fraName, figures}))), {536, 400});

  InsertColorsInto(colors, {txtName_}, txtName_);
  OnClick(chkDefaultName_, [this] { txtName_->setDisabled(chkDefaultName_->isChecked()); });
}

void frmUnitSettings::ShowItem(int unitType) {
  Fields fields;
  GetUnitSettings(hMap_, unitType, &fields.Settings);
  fields.DefaultName = fields.Settings.NameString == 0;
  fields.Name = GetMapString(hMap_, fields.Settings.NameString);
  weapons_.Show(hMap_, unitType);
  ShowUnitFields(fields);
  // Read back from the controls instead of keeping the local fields, because showing can change
  // them: a unit on defaults with name string 12 ends up with the default name checked, which must
  // not count as an edit.
  unedited_ = ReadUnitFields();
}

void frmUnitSettings::CommitItem(int unitType) {
  // Weapon values are not part of Fields, so they are committed before the comparison that may
  // return early.
  weapons_.Commit(hMap_);
  // A unit that uses its defaults shows the default name as checked even when it has a name of its
  // own, which a mere look must not cost it.
  const Fields fields = ReadUnitFields();
  if (fields == unedited_) return;
  unedited_ = fields;
  CommitUnit(unitType, fields);
}

// The stored record is read only for its name string. The figures are written first, with that
// string or with 0 for an empty name box; StoreMapText then gets storeWithName to set the id when
// the name itself changes. Nothing is written if the record can't be read.
void frmUnitSettings::CommitUnit(int unitType, const Fields& fields) {
  UnitSettingsRecord stored{};
  if (!GetUnitSettings(hMap_, unitType, &stored)) return;
  const StringId currentName = stored.NameString;
  const auto storeWithName = [&](StringId name) {
    UnitSettingsRecord settings = fields.Settings;
    settings.NameString = name;
    SetUnitSettings(hMap_, unitType, &settings);
  };

  // Only "Use Default" frees the old string; emptying the box leaves it in the table.
  storeWithName(fields.Name.empty() ? 0 : currentName);
  if (fields.DefaultName) {
    StoreMapText(hMap_, currentName, {}, {}, storeWithName);
  } else if (!fields.Name.empty() && fields.Name != GetMapString(hMap_, currentName)) {
    StoreMapText(hMap_, currentName, fields.Name, "The unit's name", storeWithName);
  }
}

void frmUnitSettings::EnableFields(bool enabled) {
  for (NumberBox* box :
       {numHPByte_, numHitPoints_, numShields_, numArmor_, numTime_, numMinerals_, numGas_}) {
    box->setEnabled(enabled);
  }
  // Turning the unit's own settings on again leaves this checked, so the name box stays disabled
  // until the user unchecks it.
  if (!enabled) chkDefaultName_->setChecked(true);
  chkDefaultName_->setEnabled(enabled);
  txtName_->setDisabled(chkDefaultName_->isChecked());
  weapons_.EnableBoxes(enabled);
}

bool frmUnitSettings::Copy() {
  copiedSettings_ = ReadUnitFields();
  // Makes the flag and the text agree: a checked box drops the name, and an empty name counts as
  // the default.
  if (copiedSettings_.DefaultName) copiedSettings_.Name.clear();
  copiedSettings_.DefaultName = copiedSettings_.Name.empty();
  weapons_.Copy();
  return true;
}

// Fills the controls but leaves unedited_ alone, so pasted values that differ are written at the
// next commit.
void frmUnitSettings::Paste() {
  weapons_.Paste();
  ShowUnitFields(copiedSettings_);
}

void frmUnitSettings::ShowUnitFields(const Fields& fields) {
  const UnitSettingsRecord& settings = fields.Settings;
  numHPByte_->SetValue(settings.HitPoints & FractionMask);
  // The cast keeps the sign through the shift. A stored 10368 shows as 40 whole points and a byte
  // of 128, and ReadUnitFields joins them again as 40 << 8 | 128.
  numHitPoints_->SetValue(static_cast<std::int32_t>(settings.HitPoints) >> FractionBits);
  numShields_->SetValue(static_cast<std::int16_t>(settings.Shields));
  numArmor_->SetValue(settings.Armor);
  numTime_->SetValue(settings.BuildTime);
  numMinerals_->SetValue(settings.MineralCost);
  numGas_->SetValue(settings.GasCost);
  chkDefaultName_->setChecked(fields.DefaultName);
  txtName_->SetText(fields.Name);
  // Comes last because it ends in EnableFields, which checks the default name for a unit on
  // defaults; setting the check box after it could undo that.
  ShowUseDefault(settings.UseDefault);
}

frmUnitSettings::Fields frmUnitSettings::ReadUnitFields() const {
  UnitSettingsRecord settings{};
  settings.UseDefault = UseDefault();
  settings.HitPoints = numHitPoints_->Whole() << FractionBits | numHPByte_->Whole();
  settings.Shields = numShields_->Whole();
  settings.Armor = numArmor_->Whole();
  settings.BuildTime = numTime_->Whole();
  settings.MineralCost = numMinerals_->Whole();
  settings.GasCost = numGas_->Whole();
  return {settings, chkDefaultName_->isChecked(), txtName_->Text()};
}

}  // namespace quorvane
