/*
 * Shows a map's player properties and its unit, upgrade and technology restrictions on four tabs,
 * of which section_ is the one being edited. Showing a tab reads its part from the map, and
 * leaving it commits that part. Cancel therefore gives up only what the shown tab still holds.
 * Copy, Paste and the choice of settings file depend on whether that tab is a restriction tab.
 */
#include "settings/frm_player_settings.h"

#include <algorithm>

#include "quorvane/engine.h"
#include "settings/player_properties_tab.h"
#include "settings/restriction_tab.h"
#include "settings/settings_windows.h"

namespace quorvane {
namespace {

// The values are tab positions. This order, the order of the addTab calls and that of JumpCaptions
// must stay the same.
enum Section { PropertiesSection, UnitSection, UpgradeSection, TechSection };

constexpr const char* JumpCaptions[] = {"Forces...", "Units...", "Upgrades...", "Techs..."};

constexpr SettingsFile PlayerSettingFile{"Player Settings", "qvp", SavePlayerSettings,
                                         LoadPlayerSettings};
constexpr SettingsFile RestrictionSettingFile{"Restriction Settings", "qvr", SaveRestrictions,
                                              LoadRestrictions};

}  // namespace

frmPlayerSettings::frmPlayerSettings(Host& host, SettingsWindows& windows)
    : SettingsDialog("frmPlayerSettings",
                     {.Window = "Player Settings",
                      .RestoreDefault = "Restore &Defaults",
                      .DefaultAllButton = "&All Defaults",
                      .HelpButton = "&Help",
                      .PasteKey = Qt::CTRL | Qt::Key_W},
                     host),
      windows_(windows) {
  const auto addRestrictions = [&](RestrictionKind kind, const QString& caption) {
    auto* tab = new RestrictionTab(std::move(kind));
    tabSection_->addTab(tab, caption);
    connect(tab, &RestrictionTab::NodeShown, this, [this](bool isItem) { EnableEditMenu(isItem); });
  };
  tabSection_->addTab(new PlayerPropertiesTab, "Properties");
  addRestrictions(UnitRestrictionKind(), "Units");
  addRestrictions(UpgradeRestrictionKind(), "Upgrades");
  addRestrictions(TechRestrictionKind(), "Technologies");
  auto* content =
      Column({Grow(tabSection_), Row({cmdDefault_, cmdSave_, cmdCopy_, cmdHelp_, cmdJump_}),
              Row({cmdDefaultAll_, cmdLoad_, cmdPaste_, cmdCancel_, cmdOK_})});
  SetFixedContent(WithMenuBar(content), {456, 384});

  // Connected after the tabs are added, because adding the first one already changes the current
  // index, and there is no map to read yet. In the handler section_ is still the tab being left,
  // so Commit must run before ShowSection moves it on.
  connect(tabSection_, &QTabWidget::currentChanged, this, [this] {
    Commit();
    ShowSection();
  });
  OnClick(cmdJump_, [this] { Jump(); });
}

void frmPlayerSettings::Load(MapHandle hMap) {
  hMap_ = hMap;
  // The trees are filled once and kept for later uses. After a failure the window stays closed,
  // and the next Load tries again.
  treesFilled_ = treesFilled_ || FillTrees();
  if (!treesFilled_) return;
  // What the last use left in a tab was cancelled, or belongs to another map.
  section_ = nullptr;
  tabSection_->setCurrentIndex(PropertiesSection);
  // Called directly too, since no signal comes when the first tab was already current.
  ShowSection();
  section_->setFocus();
  ShowModal();
}

bool frmPlayerSettings::FillTrees() {
  return std::ranges::all_of(findChildren<RestrictionTab*>(),
                             [this](RestrictionTab* tab) { return tab->FillTree(host_); });
}

void frmPlayerSettings::ShowSection() {
  section_ = static_cast<PlayerTab*>(tabSection_->currentWidget());
  section_->ReadSection(hMap_);
  // Copy is enabled only on a restriction tab, and Paste stays off until something allows it.
  // Copy() and Paste() rely on this, as they use ShownRestrictions() without a test for null.
  EnableCopy(ShownRestrictions() != nullptr);
  EnablePaste(false);
  cmdJump_->setText(JumpCaptions[tabSection_->currentIndex()]);
}

// Null on the Properties tab, and also while section_ is null.
RestrictionTab* frmPlayerSettings::ShownRestrictions() const {
  return qobject_cast<RestrictionTab*>(section_);
}

void frmPlayerSettings::Commit() {
  if (section_) section_->CommitSection(hMap_);
}

void frmPlayerSettings::Confirm() {
  // Comes before the redraw, so that the map is drawn with the new settings.
  Commit();
  host_.RedrawMap();
  hide();
}

bool frmPlayerSettings::Copy() { return ShownRestrictions()->Copy(); }

void frmPlayerSettings::Paste() { ShownRestrictions()->Paste(); }

const SettingsFile& frmPlayerSettings::File() const {
  return ShownRestrictions() ? RestrictionSettingFile : PlayerSettingFile;
}

// None of these windows edits what a tab holds, so the working copy stays good meanwhile.
void frmPlayerSettings::Jump() {
  switch (static_cast<Section>(tabSection_->currentIndex())) {
    case PropertiesSection:
      return windows_.EditForces(hMap_);
    case UnitSection:
      return windows_.EditUnits(hMap_);
    case UpgradeSection:
      return windows_.EditUpgrades(hMap_);
    case TechSection:
      return windows_.EditTechs(hMap_);
  }
}

}  // namespace quorvane
