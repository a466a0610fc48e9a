// A text box for statements, which prompts and completes from the editor's lists.
#pragma once

#include "common/map_text_box.h"
#include "triggers/item_lists.h"

namespace quorvane {

class StatementBox : public MapTextBox {
 public:
  StatementBox(const QString& name, StatementKind kind, const Definitions& definitions,
               ItemLists& lists);

  StatementKind Kind() const { return kind_; }

  // Each takes the focus and works at the caret. Without the focus that is where the caret was when
  // the box lost it, even if the box has been given another text since.
  void ReplaceWord(std::string_view item);
  void InsertColor(char code);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::string LineBeforeCaret() const;
  void Refresh();
  bool Complete();
  int RememberedCaret() const;
  void Put(TextSpan span, std::string_view text);

  StatementKind kind_;
  const Definitions& definitions_;
  ItemLists& lists_;
  int caretPos_ = 0;
};

}  // namespace quorvane
