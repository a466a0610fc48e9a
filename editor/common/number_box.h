// A text box that keeps its text a number within a range, or blank.
#pragma once

#include <QWidget>
#include <algorithm>

#include "common/numbers.h"

class QLineEdit;

namespace quorvane {

class NumberBox : public QWidget {
  Q_OBJECT

 public:
  explicit NumberBox(const QString& name, double min = 0, double max = 255, double value = 0);

  // A new range applies from the next change of the text.
  double Min() const { return min_; }
  double Max() const { return max_; }
  void SetMin(double min) { min_ = min; }
  void SetMax(double max) { max_ = max; }

  // The leading number of the text; 0 for a blank box.
  double Value() const;
  // Clamps the value and raises Change, just as typing it would.
  void SetValue(double value);

  // The value rounded. Unless the box is blank it lies in the range, even after a stray paste.
  template <typename Integer = int>
  Integer Whole() const {
    return ShowValue() ? Round<Integer>(std::max(min_, std::min(Value(), max_))) : 0;
  }

  // False while the box is blank. Blanking it raises no Change.
  bool ShowValue() const;
  void SetShowValue(bool show);

  // Whether the user has changed the text since code last set it.
  bool Edited() const { return edited_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  // Raised for every number that is accepted, from the user or from code.
  void Change();
  void LostFocus();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Show(double value);
  void CheckText();
  void RemoveLastKey();

  QLineEdit* txtNum_;
  double min_;
  double max_;
  QString lastKey_;
  bool edited_ = false;
  bool focusedByClick_ = false;
};

}  // namespace quorvane
