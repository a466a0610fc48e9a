// The design of the upgrade and technology windows, whose items are records of 16-bit costs.
#pragma once

#include <limits>
#include <vector>

#include "common/number_box.h"
#include "settings/item_settings_dialog.h"

namespace quorvane {

template <typename Record, auto GetSettings, auto SetSettings>
class CostSettingsDialog : public ItemSettingsDialog {
 public:
  void Load(MapHandle hMap) { Run(hMap); }

 protected:
  using ItemSettingsDialog::ItemSettingsDialog;

  // Makes the box that edits a field.
  NumberBox* CostBox(const QString& name, std::uint16_t Record::*field) {
    auto* box = new NumberBox(name, 0, std::numeric_limits<std::uint16_t>::max());
    costs_.push_back({box, field});
    return box;
  }

  // The window can be enlarged, but its controls keep their places.
  void SetFields(QLayout* fields, QSize least) {
    SetResizableContent(WithMenuBar(Column({Row({Around(fields), Stretch}), Stretch})), least);
    setWindowFlag(Qt::CustomizeWindowHint);  // Leaves out the buttons to minimise and maximise.
  }

 private:
  struct Cost {
    NumberBox* Box;
    std::uint16_t Record::*Field;
  };

  void ShowItem(int item) override {
    Record record{};
    GetSettings(hMap_, item, &record);
    ShowFields(record);
  }

  void CommitItem(int item) override {
    const Record record = ReadFields();
    Record stored{};
    GetSettings(hMap_, item, &stored);
    // Even an unchanged record would overwrite the item's StarCraft settings, which may differ.
    if (record != stored) SetSettings(hMap_, item, &record);
  }

  void EnableFields(bool enabled) override {
    for (const Cost& cost : costs_) cost.Box->setEnabled(enabled);
  }

  bool Copy() override {
    copiedSettings_ = ReadFields();
    return true;
  }

  void Paste() override { ShowFields(copiedSettings_); }

  void ShowFields(const Record& record) {
    for (const Cost& cost : costs_) cost.Box->SetValue(record.*cost.Field);
    ShowUseDefault(record.UseDefault);
  }

  Record ReadFields() const {
    Record record{};
    record.UseDefault = UseDefault();
    for (const Cost& cost : costs_) record.*cost.Field = cost.Box->template Whole<std::uint16_t>();
    return record;
  }

  std::vector<Cost> costs_;
  Record copiedSettings_{};
};

}  // namespace quorvane
