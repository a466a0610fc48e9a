/*
 * Wraps a line edit so that its text stays a number within the range. Each change of the text,
 * typed or set by code, reaches CheckText, which takes back a key that spoils the number, clamps
 * the value and emits Change. The event filter sees a key before the line edit does, so lastKey_
 * is current when CheckText needs it. The edited mark comes from textEdited, which Qt emits for
 * the user's changes but not for setText.
 */
#include "common/number_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <utility>

#include "common/controls.h"

namespace quorvane {
namespace {

constexpr int LeastDigits = 4;
constexpr int FramePadding = 14;

// Enough digits for every 32-bit integer, too few for the noise of binary fractions.
QString TextOf(double value) { return QString::number(value, 'g', 12); }

}  // namespace

NumberBox::NumberBox(const QString& name, double min, double max, double value)
    : txtNum_(Named<QLineEdit>("txtNum", this)), min_(min), max_(max) {
  setObjectName(name);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setFocusProxy(txtNum_);
  txtNum_->setAlignment(Qt::AlignRight);
  txtNum_->installEventFilter(this);
  connect(txtNum_, &QLineEdit::textEdited, this, [this] { edited_ = true; });
  connect(txtNum_, &QLineEdit::textChanged, this, &NumberBox::CheckText);
  // This comes after the connections, so that the initial value is clamped as well.
  SetValue(value);
}

double NumberBox::Value() const { return LeadingNumber(txtNum_->text()); }

void NumberBox::SetValue(double value) {
  edited_ = false;
  // Setting the same text emits no textChanged, so the check is run by hand to raise Change all
  // the same.
  if (txtNum_->text() == TextOf(value)) {
    CheckText();
  } else {
    Show(value);
  }
}

bool NumberBox::ShowValue() const { return !txtNum_->text().isEmpty(); }

void NumberBox::SetShowValue(bool show) {
  if (show) {
    // A blank box has the value 0, so showing it again writes 0, or the nearest bound when 0 is
    // out of range.
    SetValue(Value());
  } else {
    txtNum_->setText({});
    edited_ = false;
  }
}

void NumberBox::Show(double value) { txtNum_->setText(TextOf(value)); }

// A change made in here runs this again before it goes on, so a clamped edit raises Change twice.
void NumberBox::CheckText() {
  const QString text = txtNum_->text();
  if (text.isEmpty()) return;
  // A lone "-" is let through as the start of a negative number, and reads as 0 meanwhile.
  if (text != "-" && !IsNumber(text)) {
    QApplication::beep();
    RemoveLastKey();
    return;
  }
  // In the range 0 to 255, "300" is replaced by "255" before Change goes out.
  const double bounded = std::max(min_, std::min(Value(), max_));
  if (bounded != Value()) Show(bounded);
  emit Change();
}

// Removes every occurrence of the key's text. After "x" is typed into "12" behind the 1, "1x2"
// with the caret at 2 becomes "12" with the caret at 1. The caret is read first, because setText
// moves it.
void NumberBox::RemoveLastKey() {
  const int caret = txtNum_->cursorPosition();
  const QString text = txtNum_->text();
  if (lastKey_.isEmpty() || !text.contains(lastKey_)) return;
  txtNum_->setText(QString(text).remove(lastKey_));
  txtNum_->setCursorPosition(static_cast<int>(text.left(caret).remove(lastKey_).size()));
}

bool NumberBox::eventFilter(QObject* /*watched*/, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      lastKey_ = static_cast<QKeyEvent*>(event)->text();
      break;
    case QEvent::FocusIn:
      focusedByClick_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
      txtNum_->selectAll();
      break;
    case QEvent::MouseButtonRelease:
      // The press that brought the focus has since cleared the selection.
      if (std::exchange(focusedByClick_, false) && !txtNum_->hasSelectedText())
        txtNum_->selectAll();
      break;
    case QEvent::FocusOut:
      emit LostFocus();
      break;
    default:
      break;
  }
  // The filter only watches; the line edit still gets each event.
  return false;
}

QSize NumberBox::sizeHint() const {
  // The range 0 to 255 needs three digits and gets the least width of four, while -32768 to 32767
  // needs six characters.
  const auto digits = std::max<qsizetype>(
      {LeastDigits, TextOf(std::trunc(min_)).size(), TextOf(std::trunc(max_)).size()});
  return {fontMetrics().horizontalAdvance(QString(digits, '0')) + FramePadding,
          txtNum_->sizeHint().height()};
}

void NumberBox::resizeEvent(QResizeEvent* /*event*/) { txtNum_->setGeometry(rect()); }

}  // namespace quorvane
