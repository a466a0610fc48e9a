/*
 * Builds the dialog that edits the selected units of a map. NumberRow and FlagRow bind the boxes
 * to fields of UnitRecord through PropertyDialog, which fills and reads them. Load must come
 * first: it keeps the map handle that the Settings button and Apply use, and has the engine fill a
 * record of values and a mask of the fields on which the units agree. On OK, the base class passes
 * Apply a mask that names the fields to change.
 */
#include "main/dialogs/frm_unit_properties.h"

#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr int SerialBytes = sizeof(UnitRecord::Serial);

}  // namespace

frmUnitProperties::frmUnitProperties(Workspace& workspace)
    : PropertyDialog("frmUnitProperties", "Unit Properties", workspace.Window()),
      workspace_(workspace) {
  QBoxLayout* buttons = Buttons();
  // Index 1 lies between Help and the stretch, so the button stays on the left, away from Cancel
  // and OK.
  buttons->insertWidget(1, cmdUnitSettings_);
  SetFixedContent(Column({NumberRow(), FlagRow(), buttons}));
  OnClick(cmdUnitSettings_, [this] {
    // Load sets the enabled state before the dialog opens, so the click checks again: a blank box
    // gives no single type to open the settings for.
    if (numUnitType_->ShowValue()) workspace_.EditUnitSettings(hMap_, numUnitType_->Whole());
  });
}

QLayout* frmUnitProperties::NumberRow() {
  QBoxLayout* serial = Row({});
  for (int byte = 0; byte < SerialBytes; ++byte) {
    // Each byte of the serial has its own box: 0x0201 shows 1 in the box for byte 0 and 2 in the
    // one for byte 1.
    serial->addWidget(Byte(Indexed("numUnknown", byte), &UnitRecord::Serial, byte));
  }
  QLayout* general =
      Form({{"Owner:", Owner()},
            {"X Coord:", Number("numXCoord", &UnitRecord::X)},
            {"Y Coord:", Number("numYCoord", &UnitRecord::Y)},
            {"Unknown:", serial},
            {"Unit Type:", numUnitType_},
            {"Unknown:", Number(Indexed("numUnknown", SerialBytes), &UnitRecord::RelationFlags)}});
  QLayout* data = Form({{"Hit Points %:", Number("numHitPoints", &UnitRecord::HitPoints)},
                        {"Shield %:", Number("numShield", &UnitRecord::Shield)},
                        {"Energy %:", Number("numEnergy", &UnitRecord::Energy)},
                        {"Hangar:", Number("numHangarCount", &UnitRecord::Hangar)},
                        {"Resources:", Number("numResourceAmount", &UnitRecord::Resources)}});
  return Row({Grow(general), Grow(Frame("fraUnitData", "Unit Data", data))});
}

QLayout* frmUnitProperties::FlagRow() {
  const QStringList states = NumberTheRest({"Cloaked", "Burrowed", "In Transit", "Hallucinated",
                                            "Invincible", "Property 6", "Property 7", "Property 8"},
                                           "Prop. %1");
  const QStringList properties =
      NumberTheRest({"Cloak", "Burrow", "Transit", "Halluc.", "Invinc."}, "Flag %1");
  const QStringList data =
      NumberTheRest({"Owner", "HP", "Shield", "Energy", "Resrc.", "Hangar"}, "Data %1");
  return Row(
      {Frame("fraProperties", "Unit Properties",
             Flags("chkProperties", &UnitRecord::StateFlags, states)),
       Frame("fraValidProperties", "Valid Properties",
             Flags("chkValidProperties", &UnitRecord::ValidProperties, properties)),
       Frame("fraValidData", "Valid Data", Flags("chkValidData", &UnitRecord::ValidData, data))});
}

void frmUnitProperties::Load(MapHandle hMap) {
  hMap_ = hMap;
  UnitRecord values{};
  UnitRecord mask{};
  if (!UnitGetProperties(hMap, &values, &mask)) return;
  ShowFields(values, mask);
  // Comes after ShowFields, which decides whether the type box shows a value.
  cmdUnitSettings_->setEnabled(numUnitType_->ShowValue());
  ShowModal();
}

void frmUnitProperties::Apply(const UnitRecord& values, const UnitRecord& mask) {
  UnitSetProperties(hMap_, &values, &mask);
  workspace_.RedrawMap();
  workspace_.MiniMapUpdate();
}

}  // namespace quorvane
