/*
 * Converts between map bytes and the text that a plain text edit holds, and paints hex badges over
 * the characters that stand for raw bytes. Bytes come in through SetText or Replace, are decoded
 * and pass ToBox, which brings in carrier characters and paragraph separators; they leave through
 * FromBox, which writes CR LF and encodes. Typed, composed and pasted text must pass Accepts
 * first. Whether the box counts as edited is found by comparing the document with what SetText put
 * there, so undoing every change makes it unedited again.
 */
#include "common/map_text_box.h"

#include <QApplication>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QSyntaxHighlighter>
#include <QTextBlock>

#include "common/code_page.h"

namespace quorvane {
namespace {

constexpr int DefaultRows = 6;
constexpr int PreferredColumns = 24;
constexpr int LeastColumns = 8;
constexpr double BadgeTextScale = 0.55;  // Of the height of a line.

// Widens each carrier character, so that its badge has room.
class BadgeSpacer : public QSyntaxHighlighter {
 public:
  using QSyntaxHighlighter::QSyntaxHighlighter;

 protected:
  // The added spacing is the line height less the character's own advance: with a height of 16 and
  // an advance of 6 it adds 10, and the cell becomes 16 wide. The character is transparent because
  // PaintBadges draws over that cell.
  void highlightBlock(const QString& text) override {
    const QFontMetricsF metrics(document()->defaultFont());
    for (int at = 0; at < text.size(); ++at) {
      if (!CarriedByte(text[at])) continue;
      QTextCharFormat format;
      format.setForeground(Qt::transparent);
      format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
      format.setFontLetterSpacing(metrics.height() - metrics.horizontalAdvance(text[at]));
      setFormat(at, 1, format);
    }
  }
};

void PaintBadges(QPainter& painter, const QTextBlock& block, QPointF origin,
                 const QPalette& palette) {
  const QString text = block.text();
  for (int at = 0; at < text.size(); ++at) {
    const auto byte = CarriedByte(text[at]);
    if (!byte) continue;
    // A character in a block that is not laid out yet has no line, and so no place for a badge.
    const QTextLine line = block.layout()->lineForTextPosition(at);
    if (!line.isValid()) continue;
    const QRectF cell(QPointF(line.cursorToX(at), line.y()),
                      QPointF(line.cursorToX(at + 1), line.y() + line.height()));
    const QRectF badge = cell.translated(origin).adjusted(1, 1, -0.5, -1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.shadow());
    painter.drawRoundedRect(badge, 2, 2);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter | Qt::TextDontClip, QString::asprintf("%02X", *byte));
  }
}

// Expects raw document text, in which blocks end in a paragraph separator. Both separators become
// CR LF, so one character of the box leaves as two.
std::string FromBox(QString text) {
  text.replace(QChar::ParagraphSeparator, "\r\n").replace(QChar::LineSeparator, "\r\n");
  return EncodeMapText(text);
}

// Beeps when it answers false.
bool Accepts(const QString& text) {
  if (CanEncode(text)) return true;
  QApplication::beep();
  return false;
}

}  // namespace

MapTextBox::MapTextBox(const QString& name, Lines lines)
    : lines_(lines), rows_(lines == SingleLine ? 1 : DefaultRows) {
  setObjectName(name);
  setTabChangesFocus(true);
  // The document owns the highlighter and deletes it.
  new BadgeSpacer(document());
  if (lines == SingleLine) {
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  // Qt also reports a change of formatting as a change of the text.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    // The new text is stored before Change is emitted, so a slot that alters the text again is
    // compared with the right state.
    const QString before = std::exchange(lastSeen_, document()->toRawText());
    if (before != lastSeen_) emit Change();
  });
}

// In a multi-line box CR LF is replaced before a lone CR, or the pair would give two line ends:
// "a\r\nb\rc" becomes three lines. In a single-line box CR and LF are control characters like the
// rest and become carriers, so the text stays one block and no byte of it is lost.
QString MapTextBox::ToBox(QString text) const {
  if (lines_ == MultiLine) text.replace("\r\n", "\n").replace('\r', '\n');
  for (QChar& character : text) {
    if (character == '\n' && lines_ == MultiLine) {
      character = QChar::ParagraphSeparator;
    } else if (character.category() == QChar::Other_Control && character != '\t') {
      character = CarrierOf(character.cell());
    }
  }
  return text;
}

std::string MapTextBox::Text() const {
  return Edited() ? FromBox(document()->toRawText()) : given_;
}

// Both copies are set before setPlainText, which emits Change: a slot that then calls Text or
// Edited must already find the new text in them.
void MapTextBox::SetText(std::string_view bytes) {
  given_ = bytes;
  givenInBox_ = ToBox(DecodeMapText(bytes));
  setPlainText(givenInBox_);
}

bool MapTextBox::Edited() const { return document()->toRawText() != givenInBox_; }

// With a selection this is its start, which is why InsertCode puts its code in front of the
// selected text instead of over it.
int MapTextBox::Caret() const { return textCursor().selectionStart(); }

std::string MapTextBox::TextBetween(int from, int to) const {
  return FromBox(document()->toRawText().mid(from, to - from));
}

// Inserting over the selection from..to replaces it, and equal positions only insert. Replacing 3
// to 5 with one character leaves the caret at 4. The cursor is separate from the box's own, so it
// has to be set at the end to move the caret.
void MapTextBox::Replace(int from, int to, std::string_view bytes) {
  QTextCursor cursor(document());
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  cursor.insertText(ToBox(DecodeMapText(bytes)));
  setTextCursor(cursor);
}

void MapTextBox::InsertCode(char code) {
  Replace(Caret(), Caret(), {&code, 1});
  setFocus();
}

void MapTextBox::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && lines_ == SingleLine) {
    event->ignore();  // It is meant for the window's default button.
  } else if (event->text().isEmpty() || event->text()[0].isNull() || Accepts(event->text())) {
    QPlainTextEdit::keyPressEvent(event);
  }
}

void MapTextBox::inputMethodEvent(QInputMethodEvent* event) {
  // The event still goes on with an empty commit string, so that the composition in progress is
  // brought to its end.
  if (!Accepts(event->commitString())) event->setCommitString({});
  QPlainTextEdit::inputMethodEvent(event);
}

void MapTextBox::insertFromMimeData(const QMimeData* source) {
  // One character that cannot be encoded refuses the whole paste; nothing is inserted in part.
  if (Accepts(source->text())) insertPlainText(ToBox(source->text()));
}

void MapTextBox::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  emit GotFocus();
}

void MapTextBox::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  emit LostFocus();
}

void MapTextBox::paintEvent(QPaintEvent* event) {
  // The text has to be painted first, since the badges go on top, and the base class must be done
  // with the viewport before another painter opens on it.
  QPlainTextEdit::paintEvent(event);
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::Antialiasing);
  QFont small = font();
  small.setPixelSize(qRound(fontMetrics().height() * BadgeTextScale));
  painter.setFont(small);
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QPointF origin = blockBoundingGeometry(block).topLeft() + contentOffset();
    // Blocks run downwards, so the first one that starts below the area to repaint ends the work.
    if (origin.y() > event->rect().bottom()) break;
    PaintBadges(painter, block, origin, palette());
  }
}

void MapTextBox::SetRows(int rows) {
  rows_ = rows;
  updateGeometry();
}

// With a line spacing of 15, six rows ask for 6 * (15 + 1) = 96 pixels plus the frame and document
// margins on both sides.
QSize MapTextBox::SizeFor(int columns, int rows) const {
  const int margins = 2 * (frameWidth() + qRound(document()->documentMargin()));
  return {columns * fontMetrics().averageCharWidth() + margins,
          rows * (fontMetrics().lineSpacing() + 1) + margins};
}

QSize MapTextBox::sizeHint() const { return SizeFor(PreferredColumns, rows_); }

// A multi-line box may shrink to two lines, a box of one row never below that row.
QSize MapTextBox::minimumSizeHint() const { return SizeFor(LeastColumns, std::min(rows_, 2)); }

}  // namespace quorvane
