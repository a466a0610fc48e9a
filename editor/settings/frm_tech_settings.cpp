/*
 * Sets up the window for technology costs. The constructor hands CostSettingsDialog the window's
 * names, tree list and file functions, while the template arguments in the class declaration
 * supply the record and the engine calls that get and set it.
 */
#include "settings/frm_tech_settings.h"

namespace quorvane {

frmTechSettings::frmTechSettings(Host& host)
    : CostSettingsDialog({.Name = "frmTechSettings",
                          .Captions = {.Window = "Tech Settings",
                                       .Copy = "&Copy Settings",
                                       .Paste = "&Paste Settings",
                                       .OKButton = "OK"},
                          .Tree = "tvwTech",
                          .TreeList = "techs.lst",
                          .UseDefaultsBox = "chkDefault",
                          .File = {"Tech Settings", "qva", SaveTechSettings, LoadTechSettings}},
                         host) {
  using Record = TechSettingsRecord;
  // Each CostBox call ties a control's name to the record member it edits.
  auto* fields = Form({{"Mineral Cost:", CostBox("numMinCost", &Record::MineralCost)},
                       {"Gas Cost:", CostBox("numGasCost", &Record::GasCost)},
                       {"Time Cost:", CostBox("numTimeCost", &Record::TimeCost)},
                       {"Energy Cost:", CostBox("numEnergyCost", &Record::EnergyCost)}});
  SetFields(fields, {464, 280});
}

}  // namespace quorvane
