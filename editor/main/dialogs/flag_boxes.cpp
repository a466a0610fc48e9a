/*
 * Keeps check boxes in bit order and translates between them and flag words, with the grayed state
 * standing for a bit whose value is not known. The constructor reads a caption for every bit, so a
 * shorter list has to go through NumberTheRest first.
 */
#include "main/dialogs/flag_boxes.h"

#include "common/controls.h"

namespace quorvane {

FlagBoxes::FlagBoxes(const QString& name, const QStringList& captions) {
  for (int bit = 0; bit < Count; ++bit) boxes_[bit] = CheckBox(Indexed(name, bit), captions[bit]);
}

QLayout* FlagBoxes::LayOut() const {
  constexpr int rows = Count / 2;
  auto* grid = new QGridLayout;
  // Fills downwards: bit 9 lands in row 1 of column 1.
  for (int bit = 0; bit < Count; ++bit) grid->addWidget(boxes_[bit], bit % rows, bit / rows);
  return grid;
}

void FlagBoxes::Show(std::uint16_t checked, std::uint16_t known) const {
  for (int bit = 0; bit < Count; ++bit) {
    const Qt::CheckState state = (checked >> bit & 1) != 0 ? Qt::Checked : Qt::Unchecked;
    boxes_[bit]->setCheckState((known >> bit & 1) != 0 ? state : Qt::PartiallyChecked);
  }
}

std::uint16_t FlagBoxes::BitsIn(Qt::CheckState state) const {
  std::uint16_t bits = 0;
  for (int bit = 0; bit < Count; ++bit) {
    if (boxes_[bit]->checkState() == state) bits |= 1 << bit;
  }
  return bits;
}

QStringList NumberTheRest(QStringList captions, const QString& pattern, int firstNumber) {
  while (captions.size() < FlagBoxes::Count) captions << pattern.arg(captions.size() + firstNumber);
  return captions;
}

}  // namespace quorvane
