/*
 * Drives the shared controls with simulated keys and clicks, and compares what they show, report
 * and hold. Most tests walk a table of cases, with a fresh control where state could carry over.
 * The message box tests act on the box from a second function while the first waits for its
 * answer.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "common/code_page.h"
#include "common/controls.h"
#include "common/map_text_box.h"
#include "common/messages.h"
#include "common/number_box.h"
#include "common/text_colors.h"
#include "driver/input.h"

namespace quorvane {
namespace {

TEST(NumberBox, KeepsTypedTextANumberInItsRange) {
  const struct {
    double Min, Max;
    const char* Typed;
    const char* Shown;
    // A correction counts as a change of its own: 300 takes three keys and then becomes 255, which
    // makes four.
    int Changes;
  } cases[] = {
      {0, 255, "300", "255", 4},
      {0, 255, "12x", "12", 3},
      {0, 255, "x", "", 0},
      {-9, 9, "-", "-", 1},
      {1, 256, "-", "1", 2},
      {0, 255, "2.5", "2.5", 3},
      {0, 4294967295, "4294967294", "4294967294", 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    NumberBox box("num", c.Min, c.Max);
    int changes = 0;
    QObject::connect(&box, &NumberBox::Change, [&changes] { ++changes; });
    box.show();
    Type(box, c.Typed);  // The focus selected the old text.
    EXPECT_EQ(Find<QLineEdit>(box, "txtNum").text(), c.Shown);
    EXPECT_EQ(changes, c.Changes);
    EXPECT_TRUE(box.Edited());
  }
}

TEST(NumberBox, IsExactAndKnowsBlankFromZero) {
  NumberBox box("num", 1, 4294967295);
  // This is 2^24 + 1, the first whole number that a float cannot hold.
  box.SetValue(16777217);
  EXPECT_EQ(box.Whole<std::uint32_t>(), 16777217u);
  box.SetValue(2.5);
  EXPECT_EQ(box.Whole(), 2);
  box.SetShowValue(false);
  EXPECT_FALSE(box.ShowValue());
  // A blank box reads as 0 even though its range begins at 1. Shown again, it holds the minimum.
  EXPECT_EQ(box.Value(), 0);
  box.SetShowValue(true);
  EXPECT_EQ(box.Value(), 1);
  // Values set by the program do not count as edits.
  EXPECT_FALSE(box.Edited());
}

TEST(CodePage, EveryPairOfBytesComesBackUnderEitherLocale) {
  std::string bytes;
  for (int first = 1; first < 256; ++first) {
    // The blank keeps the second byte of one pair from joining the first byte of the next. Zero is
    // left out of both loops.
    for (int second = 1; second < 256; ++second) bytes += {char(first), char(second), ' '};
  }
  const struct {
    QLocale::Language Language;
    const char* Text;
  } cases[] = {{QLocale::Korean, "한글<03>"}, {QLocale::English, "ÇÑ±Û<03>"}};
  for (const auto& c : cases) {
    QLocale::setDefault(c.Language);
    EXPECT_EQ(ShownText("\xC7\xD1\xB1\xDB\x03"), c.Text);
    // A plain comparison, so that a failure does not print 255 * 255 * 3 = 195075 bytes.
    EXPECT_TRUE(EncodeMapText(DecodeMapText(bytes)) == bytes);
  }
}

TEST(MapTextBox, ChangesOnlyWhatTheUserEdits) {
  // Holds a control code, bytes beyond ASCII, and a lone line feed and carriage return. A text box
  // would not keep these by itself.
  const std::string odd = "\x03one\xA0\x81\ntwo\rthree";
  const struct {
    MapTextBox::Lines Lines;
    std::string Edited;
  } cases[] = {{MapTextBox::SingleLine, "\xE9" + odd},
               {MapTextBox::MultiLine, "\xE9\x03one\xA0\x81\r\ntwo\r\nthree"}};
  for (const auto& c : cases) {
    MapTextBox box("txt", c.Lines);
    box.SetText(odd);
    box.show();

    // The western code page has no Hangul.
    Type(box, "한");
    QApplication::clipboard()->setText("a한");
    Press(box, Qt::Key_V, Qt::ControlModifier);
    // The paste is refused whole, including its 'a'. Until an edit succeeds, the text comes back
    // byte for byte.
    EXPECT_FALSE(box.Edited());
    EXPECT_EQ(box.Text(), odd);

    Type(box, "é");
    // The first real edit goes in at the front. It turns both lone line ends into pairs in the
    // multi-line box, while the single-line box keeps them.
    EXPECT_EQ(box.Text(), c.Edited);
  }
}

TEST(TextColors, OffersTheSetAndArrangementAskedFor) {
  SCTextColors bar("bar");
  std::string chosen;
  QObject::connect(&bar, &SCTextColors::ColorChoose, [&chosen](char code) { chosen += code; });
  bar.show();
  EXPECT_EQ(bar.size(), QSize(81, 33));
  // Aims at the middle of each 16-pixel cell: k = 7 clicks at (40, 24), the third cell of the
  // second row. The bar is one pixel larger than its cells, 5 * 16 + 1 by 2 * 16 + 1.
  for (int k = 0; k < 10; ++k) Click(bar, QPoint(k % 5 * 16 + 8, k / 5 * 16 + 8));
  // The exchange also empties the string for the second round.
  EXPECT_EQ(std::exchange(chosen, {}), "\x01\x02\x03\x04\x05\x06\x07\x08\x13\x12");

  bar.SetTextMode(SCTextColors::BriefingSet);
  bar.SetOrientation(SCTextColors::OneColumn);
  EXPECT_EQ(bar.size(), QSize(17, 161));
  for (int k = 0; k < 10; ++k) Click(bar, QPoint(8, k * 16 + 8));
  EXPECT_EQ(chosen, "\x01\x03\x04\x05\x06\x07\x08\x20\x13\x12");
}

TEST(CheckBox, AClickNeverGraysIt) {
  const std::unique_ptr<QCheckBox> box(CheckBox("chk", "Flag"));
  box->setCheckState(Qt::PartiallyChecked);
  box->show();
  // The first click leaves the grey state, and the next two must not come back to it.
  for (const auto expected : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
    Click(*box);
    EXPECT_EQ(box->checkState(), expected);
  }
}

TEST(MessageBox, TypingMeantForAnotherWindowNeverSaysYes) {
  const Message question{"<b>Sure?", "Test", MessageIcon::Exclamation, MessageButtons::YesNoCancel,
                         Answer::No};
  // The letters must not pick Yes, and the line end then closes the box with No.
  WhileModal(
      "MessageBox", [&] { EXPECT_EQ(PresentMessageBox(question), Answer::No); },
      [](QWidget& box) { Type(box, "yes\n"); });
}

// The window manager cuts short a title that is wider than its window.
TEST(MessageBox, IsWideEnoughForItsTitle) {
  for (const char* title : {"MapSave - Could not open archive", "A", "Save Warning"}) {
    WhileModal(
        "MessageBox",
        [&] {
          // The text is a single letter, so it cannot be what makes the box wide enough.
          PresentMessageBox({"x", title});
        },
        [title](QWidget& box) {
          EXPECT_GE(box.width(), box.fontMetrics().horizontalAdvance(title) +
                                     TitleBarAllowance(box.fontMetrics()))
              << title;
          // Closes the box, so that the waiting call returns.
          Press(box, Qt::Key_Return);
        });
  }
}

}  // namespace
}  // namespace quorvane
