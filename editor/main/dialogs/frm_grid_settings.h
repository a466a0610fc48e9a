// The dialog for the spacing, offset and colour of the main window's grid.
#pragma once

#include "common/dialog.h"
#include "common/number_box.h"
#include "main/workspace.h"

namespace quorvane {

class frmGridSettings : public Dialog {
 public:
  explicit frmGridSettings(Workspace& workspace);

  void Load();

 private:
  // The two boxes of one direction. The spacing limits the offset.
  struct Axis {
    explicit Axis(const QString& letter);

    void Show(int spacing, int offset) const;
    // A blank box leaves its value alone.
    void Store(int& spacing, int& offset) const;

    NumberBox* Spacing;
    NumberBox* Offset;
  };

  QColor LineColor() const;
  void SetLineColor(const QColor& color);
  void ChooseLineColor();

  Workspace& workspace_;
  Axis x_{"X"};
  Axis y_{"Y"};
  QAbstractButton* picColor_;
};

}  // namespace quorvane
