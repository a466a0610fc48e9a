// What the unit and the sprite properties dialog share: boxes that edit all selected objects.
#pragma once

#include <climits>
#include <functional>
#include <limits>
#include <vector>

#include "common/dialog.h"
#include "common/number_box.h"
#include "main/dialogs/flag_boxes.h"
#include "main/workspace.h"

namespace quorvane {

// A field on which the objects differ shows blank or grayed, and is then left as it is.
template <typename Record>
class PropertyDialog : public Dialog {
 protected:
  PropertyDialog(const QString& name, const QString& caption, QWidget* owner)
      : Dialog(name, caption, owner) {
    SetDefaultButton(cmdOk_);
    OnClick(cmdCancel_, [this] { hide(); });
    OnClick(cmdOk_, [this] {
      Store();
      hide();
    });
  }

  // Each of these makes the control for a field of the record.
  template <typename Field>
  NumberBox* Number(const QString& name, Field Record::*field,
                    double max = std::numeric_limits<Field>::max()) {
    return Bind(new NumberBox(name, 0, max), field, std::numeric_limits<Field>::max(), 0);
  }

  NumberBox* Byte(const QString& name, std::uint32_t Record::*field, int byte) {
    return Bind(new NumberBox(name, 0, UCHAR_MAX), field, UCHAR_MAX, byte * CHAR_BIT);
  }

  // Players are shown counted from 1.
  NumberBox* Owner() { return Bind(numOwner_, &Record::Owner, UCHAR_MAX, 0); }

  QLayout* Flags(const QString& name, std::uint16_t Record::*field, const QStringList& captions) {
    flagWords_.push_back({FlagBoxes(name, captions), field});
    return flagWords_.back().Boxes.LayOut();
  }

  QBoxLayout* Buttons() { return Row({Button("cmdHelp", "Help"), Stretch, cmdCancel_, cmdOk_}); }
  void CancelOnEscape() { SetCancelButton(cmdCancel_); }

  void ShowFields(const Record& values, const Record& mask) {
    for (const NumberField& field : numbers_) {
      field.Box->SetValue(field.Box->Min() + field.Get(values));
      field.Box->SetShowValue(field.Get(mask) == 1);
    }
    for (const FlagWord& word : flagWords_) word.Boxes.Show(values.*word.Field, mask.*word.Field);
    numOwner_->setFocus();
  }

  // Gives the fields that the mask names to all selected objects.
  virtual void Apply(const Record& values, const Record& mask) = 0;

 private:
  // The least number of the box stands for 0.
  struct NumberField {
    NumberBox* Box;
    std::function<std::uint32_t(const Record&)> Get;
    std::function<void(Record&, std::uint32_t)> Put;  // Into a field that is still 0.
  };

  struct FlagWord {
    FlagBoxes Boxes;
    std::uint16_t Record::*Field;
  };

  template <typename Field>
  NumberBox* Bind(NumberBox* box, Field Record::*field, std::uint32_t bits, int shift) {
    numbers_.push_back(
        {box, [=](const Record& record) { return (record.*field >> shift) & bits; },
         [=](Record& record, std::uint32_t value) { record.*field |= value << shift; }});
    return box;
  }

  void Store() {
    Record values{};
    Record mask{};
    for (const NumberField& field : numbers_) {
      // An untouched box may be showing the nearest number that it can, not the stored one.
      const NumberBox* box = field.Box;
      if (!box->Edited() || !box->ShowValue()) continue;
      field.Put(values, box->Whole<std::uint32_t>() - Round(box->Min()));
      field.Put(mask, 1);
    }
    for (const FlagWord& word : flagWords_) {
      values.*word.Field = word.Boxes.Checked();
      mask.*word.Field = word.Boxes.Known();
    }
    Apply(values, mask);
  }

  NumberBox* numOwner_ = new NumberBox("numOwner", 1, UCHAR_MAX + 1);
  QPushButton* cmdOk_ = Button("cmdOk", "OK");
  QPushButton* cmdCancel_ = Button("cmdCancel", "Cancel");
  std::vector<NumberField> numbers_;
  std::vector<FlagWord> flagWords_;
};

}  // namespace quorvane
