/*
 * Keeps a sorted list whose rows show a readable form of a name but carry its exact bytes. Lookups
 * and results go by those bytes, while the order goes by the shown text, so names that differ just
 * in case sort as equals and still count as two.
 */
#include "settings/name_list.h"

#include "common/code_page.h"

namespace quorvane {
namespace {

// The shown text cannot be turned back into the name's bytes.
class NameRow : public QListWidgetItem {
 public:
  explicit NameRow(const std::string& name) : QListWidgetItem(ShownText(name)), Name(name) {}

  bool operator<(const QListWidgetItem& other) const override {
    return text().compare(other.text(), Qt::CaseInsensitive) < 0;
  }

  const std::string Name;
};

// The cast holds only for a NameRow, so rows must come in through Add.
const std::string& NameOf(const QListWidgetItem* row) {
  return static_cast<const NameRow*>(row)->Name;
}

}  // namespace

NameList::NameList(const QString& name) {
  setObjectName(name);
  setSortingEnabled(true);
}

void NameList::Add(const std::string& name) { addItem(new NameRow(name)); }

bool NameList::Contains(const std::string& name) const { return RowOf(name) != nullptr; }

std::optional<std::string> NameList::Selected() const {
  // Without a selection, value(0) gives null.
  const QListWidgetItem* const row = selectedItems().value(0);
  return row ? std::optional(NameOf(row)) : std::nullopt;
}

void NameList::Select(const std::string& name) {
  if (QListWidgetItem* row = RowOf(name)) setCurrentItem(row);
}

void NameList::RemoveSelected() { Remove(selectedItems().value(0)); }

void NameList::RemoveAll(const std::string& name) {
  while (QListWidgetItem* row = RowOf(name)) Remove(row);
}

QListWidgetItem* NameList::RowOf(const std::string& name) const {
  for (int row = 0; row < count(); ++row) {
    if (NameOf(item(row)) == name) return item(row);
  }
  return nullptr;
}

void NameList::Remove(QListWidgetItem* row) {
  // Qt would select the next row, which a second click on Delete would then take too.
  SelectNone();
  // Deleting an item also takes it out of its list, and deleting null does nothing, as when
  // RemoveSelected finds no selection.
  delete row;
}

}  // namespace quorvane
