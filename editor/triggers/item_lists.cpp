/*
 * Stacks the item lists, shows the one that fits the prompt and reports which item was chosen. Row
 * n of a list widget stands for entry n of the same list in items_, and both are refilled
 * together. The front list and prototype live in the ShownPrompt passed in, which outlasts any one
 * fill.
 */
#include "triggers/item_lists.h"

#include "common/code_page.h"
#include "common/controls.h"

namespace quorvane {

ItemLists::ItemLists(int count, ShownPrompt& shown,
                     const std::function<void(const std::string&)>& choose)
    : shown_(shown), lblFunctionDesc_(Label({})), items_(count) {
  lblFunctionDesc_->setObjectName("lblFunctionDesc");
  for (int index = 0; index < count; ++index) {
    auto* list = lstItems_.emplace_back(Named<QListWidget>(Indexed("lstItems", index)));
    list->setUniformItemSizes(true);
    addWidget(list);
    // The item is looked up at the click, so the connection stays right after a refill.
    connect(list, &QListWidget::doubleClicked, this,
            [this, index, choose](const QModelIndex& item) { choose(items_[index][item.row()]); });
  }
}

void ItemLists::FillItemLists(const Vocabulary& vocabulary) {
  // Needs a count of at least ItemListCount in the constructor.
  for (int list = 0; list < ItemListCount; ++list) {
    items_[list] = ItemsOf(vocabulary, list);
    QStringList rows;
    for (const std::string& item : items_[list]) rows << ShownText(item);
    lstItems_[list]->clear();
    lstItems_[list]->addItems(rows);
  }
  ShowPrompt();
}

void ItemLists::UpdateItemList(const Prompt& prompt) {
  // A prompt without a list changes the prototype and leaves the front list as it was.
  shown_ = {prompt.List.value_or(shown_.FrontList), ShownText(prompt.Prototype)};
  ShowPrompt();
  if (!prompt.List) return;
  QListWidget* list = lstItems_[*prompt.List];
  // Cleared first, so that a word without a match leaves nothing selected and SelectedItem returns
  // nothing.
  list->selectionModel()->clear();
  if (const auto row = FirstMatch(items_[*prompt.List], prompt.Word)) {
    list->setCurrentRow(*row, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->currentItem(), QListWidget::PositionAtCenter);
  }
}

std::optional<std::string> ItemLists::SelectedItem(int list) const {
  const QModelIndexList selected = lstItems_[list]->selectionModel()->selectedIndexes();
  if (selected.empty()) return std::nullopt;
  // Taken from items_, as the row's text may have lost bytes.
  return items_[list][selected.first().row()];
}

void ItemLists::ShowPrompt() {
  setCurrentIndex(shown_.FrontList);
  lblFunctionDesc_->setText(shown_.Prototype);
}

}  // namespace quorvane
