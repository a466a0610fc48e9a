/*
 * Edits the grid options that the workspace holds, in a modal window. Load copies them into the
 * controls, and only OK writes them back and redraws the map, so Cancel has nothing to undo. Until
 * then a newly chosen line color lives in the swatch's palette. Each axis keeps its offset below
 * its spacing.
 */
#include "main/dialogs/frm_grid_settings.h"

#include <qdrawutil.h>

#include <QColorDialog>
#include <QPainter>

namespace quorvane {
namespace {

constexpr int LargestSpacing = 65536;

// Shows its background colour. Being a button, it can be reached with the keys too.
class Swatch : public QAbstractButton {
 public:
  QSize sizeHint() const override { return {48, 22}; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), true, 1, &palette().window());
    if (hasFocus()) qDrawPlainRect(&painter, rect(), palette().highlight().color(), 2);
  }
};

}  // namespace

frmGridSettings::Axis::Axis(const QString& letter)
    : Spacing(new NumberBox("numSpacing" + letter, 1, LargestSpacing)),
      Offset(new NumberBox("numOffset" + letter, 0, LargestSpacing)) {
  // An offset of a whole spacing would give the same lines as 0, so a spacing of 32 allows 0 to
  // 31.
  connect(Spacing, &NumberBox::Change, Offset, [this] { Offset->SetMax(Spacing->Value() - 1); });
}

void frmGridSettings::Axis::Show(int spacing, int offset) const {
  // The spacing goes first, because its Change signal sets the limit of the offset.
  Spacing->SetValue(spacing);
  Offset->SetValue(offset);
}

void frmGridSettings::Axis::Store(int& spacing, int& offset) const {
  // When ShowValue answers false the stored spacing is kept, and the offset's limit below is taken
  // from that one.
  if (Spacing->ShowValue()) spacing = Spacing->Whole();
  // A spacing that was erased digit by digit has left too low a limit behind.
  Offset->SetMax(spacing - 1);
  if (Offset->ShowValue()) offset = Offset->Whole();
}

// The swatch is created here because its type is local to this file.
frmGridSettings::frmGridSettings(Workspace& workspace)
    : Dialog("frmGridSettings", "Grid Settings", workspace.Window()),
      workspace_(workspace),
      picColor_(Named<Swatch>("picColor")) {
  auto* cmdCancel = Button("cmdCancel", "Cancel");
  auto* cmdOK = Button("cmdOK", "OK");
  SetFixedContent(Column({Form({{"Spacing X:", x_.Spacing},
                                {"Spacing Y:", y_.Spacing},
                                {"Offset X:", x_.Offset},
                                {"Offset Y:", y_.Offset},
                                {"Line Color:", picColor_}}),
                          Row({Stretch, cmdCancel, cmdOK})}),
                  {240, 0});
  SetDefaultButton(cmdOK);
  SetCancelButton(cmdCancel);

  OnClick(picColor_, [this] { ChooseLineColor(); });
  OnClick(cmdCancel, [this] { hide(); });
  OnClick(cmdOK, [this] {
    // A reference, so that Store writes straight into the workspace's options.
    GridOptions& grid = workspace_.Grid();
    x_.Store(grid.GridX, grid.GridOffsetX);
    y_.Store(grid.GridY, grid.GridOffsetY);
    grid.GridColor = LineColor();
    workspace_.RedrawMap();
    hide();
  });
}

void frmGridSettings::Load() {
  const GridOptions& grid = workspace_.Grid();
  x_.Show(grid.GridX, grid.GridOffsetX);
  y_.Show(grid.GridY, grid.GridOffsetY);
  SetLineColor(grid.GridColor);
  x_.Spacing->setFocus();
  ShowModal();
}

QColor frmGridSettings::LineColor() const { return picColor_->palette().window().color(); }

void frmGridSettings::SetLineColor(const QColor& color) {
  QPalette colors = picColor_->palette();
  colors.setColor(QPalette::Window, color);
  picColor_->setPalette(colors);
}

void frmGridSettings::ChooseLineColor() {
  QColorDialog chooser(LineColor(), this);
  chooser.setObjectName("cdlMain");
  // Leaving the chooser without accepting keeps the swatch's color.
  if (chooser.exec() == Accepted) SetLineColor(chooser.selectedColor());
}

}  // namespace quorvane
