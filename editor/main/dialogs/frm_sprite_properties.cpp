/*
 * Shows the fields of the selected sprites and writes changes back through the base class. Each
 * control is tied to a SpriteRecord member by a pointer to member, so one ShowFields call fills
 * them all. A mask goes with the values in both directions, and Load keeps the map handle because
 * Apply needs it later.
 */
#include "main/dialogs/frm_sprite_properties.h"

#include "quorvane/engine.h"

namespace quorvane {
namespace {

constexpr int LastSprite = 516;

}  // namespace

frmSpriteProperties::frmSpriteProperties(Workspace& workspace)
    : PropertyDialog("frmSpriteProperties", "Sprite Properties", workspace.Window()),
      workspace_(workspace) {
  QLayout* numbers =
      Form({{"Owner:", Owner()},
            {"Sprite:", Number("numSpriteNumber", &SpriteRecord::Number, LastSprite)},
            {"Unknown:", Number("numUnknown", &SpriteRecord::Unused)},
            {"XCoord:", Number("numXCoord", &SpriteRecord::X)},
            {"YCoord:", Number("numYCoord", &SpriteRecord::Y)}});
  QLayout* flags = Flags("chkFlags", &SpriteRecord::SpriteFlags,
                         {"Gun??", "Flag 2", "Flag 3", "Flag 4", "Provides cover?", "Flag 6",
                          "Flag 7", "Blocks view??", "Single frame??", "Flag 10", "Flag 11",
                          "Flag 12", "Draw as sprite", "Two states??", "Flag 15", "Disabled??"});
  SetFixedContent(Column({Row({numbers, Frame("fraFlags", "Flags", flags)}), Buttons()}));
  CancelOnEscape();
}

void frmSpriteProperties::Load(MapHandle hMap) {
  hMap_ = hMap;
  SpriteRecord values{};
  SpriteRecord mask{};
  if (!SpriteGetProperties(hMap, &values, &mask)) return;
  // The fields are filled first because ShowModal returns only when the dialog is closed.
  ShowFields(values, mask);
  ShowModal();
}

void frmSpriteProperties::Apply(const SpriteRecord& values, const SpriteRecord& mask) {
  SpriteSetProperties(hMap_, &values, &mask);
  workspace_.RedrawMap();
}

}  // namespace quorvane
