// The bar of swatches from which the user picks the game's text codes.
#pragma once

#include <QWidget>
#include <vector>

namespace quorvane {

class MapTextBox;

using TextColorCode = char;

class SCTextColors : public QWidget {
  Q_OBJECT

 public:
  // The same code is one colour in the briefing and the menus, and another during play.
  enum Mode { BriefingSet, TriggerSet };
  enum Arrangement { OneRow, TwoRows, OneColumn, TwoColumns };

  explicit SCTextColors(const QString& name, int textMode = TriggerSet,
                        Arrangement orientation = TwoRows);

  // Any value but BriefingSet shows the trigger set.
  int TextMode() const { return textMode_; }
  void SetTextMode(int mode);
  Arrangement Orientation() const { return orientation_; }
  void SetOrientation(Arrangement orientation);

 signals:
  void ColorChoose(quorvane::TextColorCode code);

 private:
  QWidget* picBriefing_;
  QWidget* picTrigger_;
  int textMode_ = TriggerSet;
  Arrangement orientation_ = TwoRows;
};

// Inserts each code chosen on the bar into whichever of the boxes had the focus last, unless that
// box is disabled. Until one has had the focus the code goes to `first`, which may be null.
void InsertColorsInto(SCTextColors* bar, const std::vector<MapTextBox*>& boxes, MapTextBox* first);

}  // namespace quorvane
