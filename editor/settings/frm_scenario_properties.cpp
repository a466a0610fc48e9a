/*
 * Shows a map's title and description in two text boxes and writes them back when OK is pressed.
 * Load reads both texts through their string ids and opens the window; OK runs Store before hiding
 * it, while Cancel hides it without storing.
 */
#include "settings/frm_scenario_properties.h"

#include "common/map_strings.h"
#include "common/text_colors.h"
#include "quorvane/engine.h"
#include "settings/box_text.h"

namespace quorvane {

frmScenarioProperties::frmScenarioProperties(Host& host)
    : Dialog("frmScenarioProperties", "Scenario Properties", host.Window()) {
  auto* colors = new SCTextColors("SCTextColors1", SCTextColors::BriefingSet, SCTextColors::OneRow);
  auto* cmdCancel = Button("cmdCancel", "Cancel");
  auto* cmdOK = Button("cmdOK", "OK");
  txtName_->SetRows(2);
  txtDesc_->SetRows(9);
  SetFixedContent(Column({Label("Name:"), txtName_, Label("맵 설명:"), Grow(txtDesc_),
                          Row({cmdCancel, Stretch, colors, Stretch, cmdOK})}),
                  {320, 272});

  InsertColorsInto(colors, {txtName_, txtDesc_}, txtName_);
  OnClick(cmdCancel, [this] { hide(); });
  OnClick(cmdOK, [this] {
    Store();
    hide();
  });
}

void frmScenarioProperties::Load(MapHandle hMap) {
  hMap_ = hMap;
  StringId name = 0;
  StringId description = 0;
  GetScenarioProperties(hMap, &name, &description);
  txtName_->SetText(GetMapString(hMap, name));
  txtDesc_->SetText(GetMapString(hMap, description));
  txtName_->selectAll();
  txtName_->setFocus();
  ShowModal();
}

void frmScenarioProperties::Store() {
  StringId name = 0;
  StringId description = 0;
  GetScenarioProperties(hMap_, &name, &description);
  // Both ids are set in one call, so each store must pass the other's latest id. The lambda
  // updates name through its reference: if the title moves from string 5 to 9, the description's
  // store then passes 9, not 5.
  const auto store = [&](const MapTextBox* box, StringId& id, std::string_view what) {
    StoreBoxText(hMap_, id, *box, what, [&](StringId newId) {
      id = newId;
      SetScenarioProperties(hMap_, name, description);
    });
  };
  store(txtName_, name, "The title");
  store(txtDesc_, description, "The description");
}

}  // namespace quorvane
