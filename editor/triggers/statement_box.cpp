/*
 * A text box that keeps the item lists in step with the word being typed. After typing or a mouse
 * click, Refresh asks PromptFor what fits the line up to the caret and updates the lists. A comma
 * or bracket first tries Complete, which swaps the typed word for the selected item. Items and
 * colors from outside go through Put.
 */
#include "triggers/statement_box.h"

#include "common/code_page.h"

namespace quorvane {
namespace {

constexpr double FontPoints = 9.75;

}  // namespace

StatementBox::StatementBox(const QString& name, StatementKind kind, const Definitions& definitions,
                           ItemLists& lists)
    : MapTextBox(name, MultiLine), kind_(kind), definitions_(definitions), lists_(lists) {
  QFont courier("Courier");
  courier.setStyleHint(QFont::TypeWriter);
  courier.setPointSizeF(FontPoints);
  setFont(courier);
  setLineWrapMode(NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  connect(this, &MapTextBox::GotFocus, this, &StatementBox::Refresh);
  connect(this, &MapTextBox::LostFocus, this, [this] { caretPos_ = Caret(); });
}

void StatementBox::ReplaceWord(std::string_view item) {
  Put(WordAround(toPlainText(), RememberedCaret()), item);
}

void StatementBox::InsertColor(char code) {
  // An empty span, so the code is inserted and nothing is replaced.
  Put({RememberedCaret(), RememberedCaret()}, {&code, 1});
}

int StatementBox::RememberedCaret() const {
  // Qt counts one character more than the text has, so "abc" gives 4 and a remembered caret of 10
  // becomes 3.
  return hasFocus() ? Caret() : std::min(caretPos_, document()->characterCount() - 1);
}

void StatementBox::Put(TextSpan span, std::string_view text) {
  Replace(span.From, span.To, text);
  setFocus();
  // Needed even though gaining the focus refreshes too, since a box that already has the focus
  // sends no such signal.
  Refresh();
}

void StatementBox::keyPressEvent(QKeyEvent* event) {
  // By the character rather than the key, which differs between keyboard layouts.
  const bool endsWord = event->text() == "," || event->text() == "(" || event->text() == ")";
  // Completes before the character is inserted, so that it lands behind the item. If nothing was
  // completed, the lists stay as they are.
  const bool refresh = !endsWord || Complete();
  MapTextBox::keyPressEvent(event);
  if (refresh) Refresh();
}

void StatementBox::inputMethodEvent(QInputMethodEvent* event) {
  MapTextBox::inputMethodEvent(event);
  Refresh();
}

void StatementBox::mouseReleaseEvent(QMouseEvent* event) {
  MapTextBox::mouseReleaseEvent(event);
  Refresh();
}

std::string StatementBox::LineBeforeCaret() const {
  // Without a line break lastIndexOf gives -1, and the line starts at 0. In "ab\ncd" with the
  // caret at the end it gives 2, so the line starts at 3.
  const int lineStart = toPlainText().left(Caret()).lastIndexOf('\n') + 1;
  return TextBetween(lineStart, Caret());
}

void StatementBox::Refresh() {
  if (const auto prompt = PromptFor(definitions_, LineBeforeCaret(), kind_)) {
    lists_.UpdateItemList(*prompt);
  }
}

bool StatementBox::Complete() {
  const std::string line = LineBeforeCaret();
  const auto prompt = PromptFor(definitions_, line, kind_);
  if (!prompt || !MayComplete(*prompt, TextBetween(0, Caret()))) return false;
  const auto item = lists_.SelectedItem(*prompt->List);
  // The selection may be left over from an earlier word.
  if (!item || !FirstMatch({*item}, prompt->Word)) return false;
  // Blanks typed behind the word go with it.
  const int typed = DecodeMapText(line.substr(line.rfind(prompt->Word))).size();
  // The length is in decoded characters, as positions in the box are, rather than in bytes. "Mar"
  // and two blanks make 5.
  Replace(Caret() - typed, Caret(), *item);
  return true;
}

}  // namespace quorvane
