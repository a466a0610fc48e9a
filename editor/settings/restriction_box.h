// A control of the restriction tabs that edits one byte: a check box or a number box.
#pragma once

#include <functional>
#include <optional>

#include "common/controls.h"
#include "common/number_box.h"

namespace quorvane {

enum class RestrictionType { Flag, Level };

class RestrictionBox {
 public:
  RestrictionBox() = default;
  // `edited` is given the value that the user chose; Show does not call it.
  RestrictionBox(RestrictionType type, const QString& name, const std::function<void(int)>& edited);

  QWidget* Widget() const;
  // The box with a caption, for a layout.
  Cell Captioned(const QString& caption) const;
  // Nothing stands for players that differ.
  void Show(std::optional<int> value) const;

 private:
  QCheckBox* flag_ = nullptr;
  NumberBox* level_ = nullptr;
};

}  // namespace quorvane
