/*
 * Shows a bar of swatches for the codes that colour or place text, and emits ColorChoose with the
 * byte of the one clicked. Two strips, for briefings and for triggers, are built once; the text
 * mode picks the visible one, and the orientation lays out both. InsertColorsInto ties a bar to a
 * group of text boxes, and sends each code to the box that had the focus last.
 */
#include "common/text_colors.h"

#include <QPainter>
#include <array>
#include <memory>

#include "common/controls.h"
#include "common/map_text_box.h"

namespace quorvane {
namespace {

constexpr int CodesPerSet = 10;
constexpr int SwatchSize = 17;
// Ten swatches in a line take 9 * 16 + 17 = 161 pixels.
constexpr int SwatchPitch = SwatchSize - 1;  // Neighbours share a border line.

struct Code {
  TextColorCode Byte;
  const char* Name;
  QRgb Color;
  // Null for a swatch that shows its colour alone.
  const char* Picture = nullptr;
};
using CodeSet = std::array<Code, CodesPerSet>;

constexpr QRgb White = 0xFFFFFF;
constexpr Code Invisible{0x08, "Invisible*", White, "CodeInvisible"};
constexpr Code OverlapBack{0x13, "Overlap Back", White, "CodeBack"};
constexpr Code OverlapFront{0x12, "Overlap Front", White, "CodeFront"};

// The same byte can mean another colour in the other set: 0x03 is dark green here and yellow for
// triggers. An entry left out would still give a swatch, with byte 0 and no name.
constexpr CodeSet BriefingCodes{{{0x01, "Light Blue", 0x8080FF},
                                 {0x03, "Dark Green", 0x008000},
                                 {0x04, "Light Green", 0x00FF00},
                                 {0x05, "Gray*", 0x808080},
                                 {0x06, "White", White},
                                 {0x07, "Red", 0xFF0000},
                                 Invisible,
                                 {0x20, "Square", White, "CodeSquare"},
                                 OverlapBack,
                                 OverlapFront}};

constexpr CodeSet TriggerCodes{{{0x01, "Light Blue", 0x8080FF},
                                {0x02, "Light Blue", 0x8080FF},
                                {0x03, "Yellow", 0xFFFF00},
                                {0x04, "White", White},
                                {0x05, "Gray*", 0x808080},
                                {0x06, "Red", 0xFF0000},
                                {0x07, "Green", 0x00FF00},
                                Invisible,
                                OverlapBack,
                                OverlapFront}};

class Swatch : public QAbstractButton {
 public:
  Swatch(const Code& code, QWidget* strip) : QAbstractButton(strip), color_(code.Color) {
    setFixedSize(SwatchSize, SwatchSize);
    setFocusPolicy(Qt::NoFocus);  // The text box keeps its caret.
    setToolTip(code.Name);
    if (code.Picture) setIcon(Icon(code.Picture));
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    // Painted from the outside in: a black square of 17 pixels, the colour in the 15 within it,
    // and the picture in the inner 13. A null icon paints nothing.
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), color_);
    icon().paint(&painter, rect().adjusted(2, 2, -2, -2));
  }

 private:
  QColor color_;
};

QWidget* MakeStrip(SCTextColors* bar, const QString& name, const CodeSet& codes, int firstIndex) {
  auto* strip = Named<QWidget>(name, bar);
  int index = firstIndex;
  for (const Code& code : codes) {
    // The briefing swatches are numbered 0 to 9 and the trigger swatches 10 to 19, so no number
    // occurs twice in a bar.
    OnClick(Named<Swatch>(Indexed("picColor", index++), code, strip),
            [bar, byte = code.Byte] { emit bar->ColorChoose(byte); });
  }
  return strip;
}

}  // namespace

SCTextColors::SCTextColors(const QString& name, int textMode, Arrangement orientation)
    : picBriefing_(MakeStrip(this, "picBriefing", BriefingCodes, 0)),
      picTrigger_(MakeStrip(this, "picTrigger", TriggerCodes, CodesPerSet)) {
  setObjectName(name);
  // This and the next call work on both strips, which the initialiser list has made by now.
  SetTextMode(textMode);
  SetOrientation(orientation);
}

void SCTextColors::SetTextMode(int mode) {
  textMode_ = mode;
  picBriefing_->setHidden(mode != BriefingSet);
  // Any mode but BriefingSet shows the trigger codes, so exactly one strip is in view.
  picTrigger_->setHidden(mode == BriefingSet);
}

void SCTextColors::SetOrientation(Arrangement orientation) {
  orientation_ = orientation;
  const int perLine =
      orientation == OneRow || orientation == OneColumn ? CodesPerSet : CodesPerSet / 2;
  const bool upright = orientation == OneColumn || orientation == TwoColumns;
  for (QWidget* strip : {picBriefing_, picTrigger_}) {
    // Found in the order in which MakeStrip created them, which is the order of the codes.
    const auto swatches = strip->findChildren<QAbstractButton*>();
    for (int k = 0; k < swatches.size(); ++k) {
      const QPoint cell(k % perLine, k / perLine);
      // With five to a line, swatch 7 is at cell (2, 1) and goes to (32, 16); upright, the cell
      // becomes (1, 2) and it goes to (16, 32).
      swatches[k]->move((upright ? cell.transposed() : cell) * SwatchPitch);
    }
    strip->resize(strip->childrenRect().size());
  }
  // Both strips hold ten swatches in the same layout, so the size of one fits the other, and a
  // change of mode needs no new layout.
  setFixedSize(picTrigger_->size());
}

void InsertColorsInto(SCTextColors* bar, const std::vector<MapTextBox*>& boxes, MapTextBox* first) {
  // Shared by the connections below, since it must outlive this call. `first` is the target until
  // a box gets the focus; if it is null, clicks before that do nothing.
  const auto last = std::make_shared<MapTextBox*>(first);
  for (MapTextBox* box : boxes) {
    QObject::connect(box, &MapTextBox::GotFocus, bar, [last, box] { *last = box; });
  }
  QObject::connect(bar, &SCTextColors::ColorChoose, bar, [last](TextColorCode code) {
    if (*last && (*last)->isEnabled()) (*last)->InsertCode(code);
  });
}

}  // namespace quorvane
