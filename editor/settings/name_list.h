// A list of member names, sorted without regard to case.
#pragma once

#include <QListWidget>
#include <optional>
#include <string>

namespace quorvane {

class NameList : public QListWidget {
 public:
  explicit NameList(const QString& name);

  void Add(const std::string& name);
  bool Contains(const std::string& name) const;

  std::optional<std::string> Selected() const;
  // Does nothing for a name that is not listed.
  void Select(const std::string& name);
  void SelectNone() { setCurrentRow(-1, QItemSelectionModel::Clear); }

  // These leave no row selected.
  void RemoveSelected();
  void RemoveAll(const std::string& name);

 private:
  // The first row of that name, or null.
  QListWidgetItem* RowOf(const std::string& name) const;
  void Remove(QListWidgetItem* row);
};

}  // namespace quorvane
