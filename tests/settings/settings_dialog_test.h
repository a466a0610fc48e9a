// The fixture for the player, unit, upgrade and technology windows.
#pragma once

#include <QCheckBox>
#include <QTabBar>

#include "common/number_box.h"
#include "driver/window_test.h"
#include "settings/settings_windows.h"
#include "triggers/trigger_windows.h"

namespace quorvane {

class SettingsDialogTest : public WindowTest {
 protected:
  using Use = std::function<void(QWidget&)>;
  enum Tab { PropertiesTab, UnitsTab, UpgradesTab, TechsTab };

  // Each runs a window on hMap, uses it, and ends it with a button.
  void Players(const Use& use, const QString& button = "cmdOK") {
    RunWindow(
        "frmPlayerSettings", [this] { windows.EditPlayers(hMap); }, use, button);
  }
  void Units(int preSelect, const Use& use, const QString& button = "cmdOK") {
    RunWindow(
        "frmUnitSettings", [&] { windows.EditUnits(hMap, preSelect); }, use, button);
  }
  void Upgrades(const Use& use, const QString& button = "cmdOK") {
    RunWindow(
        "frmUpgradeSettings", [this] { windows.EditUpgrades(hMap); }, use, button);
  }
  void Techs(const Use& use, const QString& button = "cmdOK") {
    RunWindow(
        "frmTechSettings", [this] { windows.EditTechs(hMap); }, use, button);
  }

  // Gives a shortcut whose file dialog is answered with this file of the work folder.
  void WithFile(QWidget& window, Qt::Key key, const Path& name) {
    host.FilesToChoose = {sandbox / name};
    Press(window, key, Qt::ControlModifier);
  }

  static void Pick(QWidget& window, const QString& tree, int item) {
    ClickItem(Find<TreeView>(window, tree), item);
  }

  static void ChooseTab(QWidget& window, Tab tab) {
    auto& bar = *Find(window, "tabSection").findChild<QTabBar*>();
    Click(bar, bar.tabRect(tab).center());
  }

  // Nothing for a blank box.
  static std::optional<int> Number(QWidget& window, const QString& name) {
    const auto& box = Find<NumberBox>(window, name);
    return box.ShowValue() ? std::optional(box.Whole()) : std::nullopt;
  }

  static bool Enabled(QWidget& window, const QString& name) {
    return Find(window, name).isEnabled();
  }

  static bool Checked(QWidget& window, const QString& name) {
    return Find<QAbstractButton>(window, name).isChecked();
  }

  TriggerWindows triggers{host};
  SettingsWindows windows{host, triggers};

 private:
  static void RunWindow(const QString& name, const std::function<void()>& open, const Use& use,
                        const QString& button) {
    WhileModal(name, open, [&](QWidget& window) {
      use(window);
      if (window.isVisible()) Click(window, button);
    });
  }
};

}  // namespace quorvane
