// The lists beside an editor's text, of which one is in front, and the prototype above the text.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "triggers/language/completion.h"

namespace quorvane {

// What the two editors show alike. They are never open together, so each takes it over as it opens.
struct ShownPrompt {
  int FrontList = NameListOf(StatementKind::Condition);
  QString Prototype;
};

class ItemLists : public QStackedWidget {
 public:
  // Lists beyond ItemListCount stay empty. `choose` receives an item that was double-clicked.
  ItemLists(int count, ShownPrompt& shown, const std::function<void(const std::string&)>& choose);

  // For the window to lay out.
  QLabel* PrototypeLabel() const { return lblFunctionDesc_; }

  void FillItemLists(const Vocabulary& vocabulary);
  // Brings the prompt's list to the front and selects the first item that begins with its word.
  void UpdateItemList(const Prompt& prompt);
  std::optional<std::string> SelectedItem(int list) const;

 private:
  void ShowPrompt();

  ShownPrompt& shown_;
  QLabel* lblFunctionDesc_;
  std::vector<QListWidget*> lstItems_;
  std::vector<std::vector<std::string>> items_;  // A row cannot show every byte of its item.
};

}  // namespace quorvane
