/*
 * Sets up the window for upgrade costs on top of CostSettingsDialog, which gets the names, tree
 * list and file functions here and the record type from the class declaration. Time, minerals and
 * gas each have a base and a factor.
 */
#include "settings/frm_upgrade_settings.h"

namespace quorvane {

frmUpgradeSettings::frmUpgradeSettings(Host& host)
    : CostSettingsDialog(
          {.Name = "frmUpgradeSettings",
           .Captions = {.Window = "Upgrade Settings"},
           .Tree = "tvwUpgrade",
           .TreeList = "upgrades.lst",
           .UseDefaultsBox = "chkDefault",
           .File = {"Upgrade Settings", "qvg", SaveUpgradeSettings, LoadUpgradeSettings}},
          host) {
  using Record = UpgradeSettingsRecord;
  // Builds one row from two record members; the prefix "numGas" yields the boxes numGasCost and
  // numGasFactor.
  const auto pair = [this](const QString& prefix, auto base, auto factor) {
    return Row({Label("Base:"), Grow(CostBox(prefix + "Cost", base)), Label("Factor:"),
                Grow(CostBox(prefix + "Factor", factor))});
  };
  auto* fields = Column(
      {Frame("fraTime", "Time Cost",
             pair("numTime", &Record::TimeCostBase, &Record::TimeCostFactor)),
       Frame("fraMinerals", "Mineral Cost",
             pair("numMin", &Record::MineralCostBase, &Record::MineralCostFactor)),
       Frame("Frame2", "Gas Cost", pair("numGas", &Record::GasCostBase, &Record::GasCostFactor))});
  SetFields(fields, {448, 280});
}

}  // namespace quorvane
