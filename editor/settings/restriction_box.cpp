/*
 * Puts a check box and a number box behind one interface: the constructor creates one of the two,
 * and the other pointer stays null, which is how the methods tell them apart. A
 * default-constructed box has neither and must be assigned before use.
 */
#include "settings/restriction_box.h"

namespace quorvane {

RestrictionBox::RestrictionBox(RestrictionType type, const QString& name,
                               const std::function<void(int)>& edited) {
  if (type == RestrictionType::Flag) {
    flag_ = CheckBox(name);
    // The handler captures the control's pointer rather than `this`, so it still works after the
    // RestrictionBox is copied elsewhere.
    OnClick(flag_, [edited, box = flag_] { edited(box->isChecked()); });
  } else {
    level_ = new NumberBox(name);
    QObject::connect(level_, &NumberBox::Change, [edited, box = level_] { edited(box->Whole()); });
  }
}

QWidget* RestrictionBox::Widget() const { return flag_ ? static_cast<QWidget*>(flag_) : level_; }

Cell RestrictionBox::Captioned(const QString& caption) const {
  if (level_) return Row({Label(caption), level_});
  flag_->setText(caption);
  return flag_;
}

void RestrictionBox::Show(std::optional<int> value) const {
  // Without this, setting the number could come back as an edit by the user.
  const QSignalBlocker quiet(Widget());
  if (flag_) {
    flag_->setCheckState(!value ? Qt::PartiallyChecked : *value ? Qt::Checked : Qt::Unchecked);
  } else if (!value) {
    level_->SetShowValue(false);
  } else if (!level_->hasFocus() || !level_->ShowValue() || level_->Whole() != *value) {
    level_->SetValue(*value);  // But a number that is being typed is left as it is.
  }
}

}  // namespace quorvane
