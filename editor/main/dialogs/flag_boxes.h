// Sixteen check boxes that stand for the bits of a flag word.
#pragma once

#include <QCheckBox>
#include <QLayout>
#include <QStringList>
#include <array>
#include <cstdint>

namespace quorvane {

class FlagBoxes {
 public:
  static constexpr int Count = 16;
  static constexpr std::uint16_t AllBits = 0xFFFF;

  FlagBoxes(const QString& name, const QStringList& captions);

  // Two columns of eight. Call it once, and put the layout into a window.
  QLayout* LayOut() const;

  // The boxes of the bits that are not `known` are grayed.
  void Show(std::uint16_t checked, std::uint16_t known = AllBits) const;
  std::uint16_t Checked() const { return BitsIn(Qt::Checked); }
  std::uint16_t Known() const { return AllBits ^ BitsIn(Qt::PartiallyChecked); }

 private:
  std::uint16_t BitsIn(Qt::CheckState state) const;

  std::array<QCheckBox*, Count> boxes_{};
};

// Fills a list of captions up with `pattern`, in which "%1" is the bit plus `firstNumber`.
QStringList NumberTheRest(QStringList captions, const QString& pattern, int firstNumber = 1);

}  // namespace quorvane
