// The box in which map text is edited.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <string_view>

namespace quorvane {

// Qt rewrites line ends and no-break spaces, so the box keeps the bytes it was given and returns
// them untouched unless the text was edited; edited text has CR LF line ends. Colour codes, and
// bytes of another code page, show as small badges and count as one character each. A character
// that the code page lacks is refused with a beep.
class MapTextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  enum Lines { SingleLine, MultiLine };

  MapTextBox(const QString& name, Lines lines);

  std::string Text() const;
  void SetText(std::string_view bytes);
  // Whether the text differs from what SetText was given.
  bool Edited() const;

  // Positions count the box's characters, in which a line end is one.
  int Caret() const;
  std::string TextBetween(int from, int to) const;
  // Leaves the caret behind the new text.
  void Replace(int from, int to, std::string_view bytes);
  // Inserts at the caret, keeps any selected text, and takes the focus.
  void InsertCode(char code);

  // Makes a multi-line box ask for the height of this many lines.
  void SetRows(int rows);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The text changed, by the user or by code.
  void Change();
  void GotFocus();
  void LostFocus();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString ToBox(QString text) const;
  QSize SizeFor(int columns, int rows) const;

  Lines lines_;
  int rows_;
  std::string given_;
  QString givenInBox_;
  QString lastSeen_;
};

}  // namespace quorvane
