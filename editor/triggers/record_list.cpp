/*
 * Lists the players that have records in a map and, for the selected player, those records, with
 * buttons to add, edit, copy and delete them. Fill rebuilds the players and may select one, and
 * the selection signal makes lstPlayers_Click rebuild the records. Changes go to the store first,
 * and then the map is marked changed. After that, Copy and Delete refill the window, while New
 * passes the new record to the edit callback.
 */
#include "triggers/record_list.h"

#include <array>
#include <vector>

#include "platform/message_box.h"
#include "triggers/language/arguments.h"
#include "triggers/player_list.h"

namespace quorvane {
namespace {

constexpr QSize LeastSize(583, 443);

void AddRow(QListWidget* list, const QString& text, int number) {
  auto* item = new QListWidgetItem(text);
  // The number travels with the row, because positions in the list match neither slots nor record
  // indexes.
  item->setData(Qt::UserRole, number);
  list->addItem(item);
}

// Of several selected rows, the one with the focus counts.
std::optional<int> SelectedNumber(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  // With extended selection the current row can be unselected, for instance after a click with
  // Ctrl. The first selected row then counts, and value(0) gives null when there is none.
  if (!item || !item->isSelected()) item = list->selectedItems().value(0);
  return item ? std::optional(item->data(Qt::UserRole).toInt()) : std::nullopt;
}

std::array<std::int32_t, PlayerSlotCount> CountsOf(const RecordStore& store, MapHandle hMap) {
  // Starts from zeros, so that slots the store leaves unwritten count as having no records.
  std::array<std::int32_t, PlayerSlotCount> counts{};
  store.CountByPlayer(hMap, counts.data());
  return counts;
}

QLayout* MoveButtons() {
  QBoxLayout* row = Row({});
  for (const char* caption : {"Move To Top", "Move Up", "Move Down", "Move To Bottom"}) {
    // The count is taken before the button is added, so the numbers run from 0 for the first
    // caption to 3 for the last.
    row->addWidget(Button(Indexed("cmdMove", row->count()), caption));
  }
  return row;
}

QLabel* NamedLabel(const QString& name, const QString& caption, QWidget* buddy) {
  QLabel* label = Label(caption, buddy);
  label->setObjectName(name);
  return label;
}

}  // namespace

RecordList::RecordList(Host& host, const RecordStore& store, const Captions& captions,
                       EditRecord edit)
    : Dialog(captions.Name, captions.Title, host.Window()),
      host_(host),
      store_(store),
      edit_(std::move(edit)),
      lstPlayers_(new PlayerList(PlayerList::Plain)),
      lstRecords_(Named<QListWidget>(captions.RecordsName)) {
  lstRecords_->setSelectionMode(QListWidget::ExtendedSelection);
  lstRecords_->setUniformItemSizes(true);
  QLayout* lists = Column({NamedLabel("Label1", captions.Players, lstPlayers_), lstPlayers_,
                           NamedLabel("Label2", captions.Records, lstRecords_), Grow(lstRecords_),
                           MoveButtons()});
  SetResizableContent(Row({Grow(lists), SideButtons(captions)}), LeastSize);

  // The signal also comes when Fill selects a row in code, so Fill need not list the records
  // itself.
  connect(lstPlayers_, &QListWidget::itemSelectionChanged, this, &RecordList::lstPlayers_Click);
  connect(lstRecords_, &QListWidget::itemDoubleClicked, this, &RecordList::Modify);
}

QLayout* RecordList::SideButtons(const Captions& captions) {
  // Ties a button to a member function, which is called on this window.
  const auto button = [this](const char* name, const char* caption, void (RecordList::*run)()) {
    QPushButton* made = Button(name, caption);
    OnClick(made, [this, run] { (this->*run)(); });
    return made;
  };
  OnClick(cmdClose_, [this] { hide(); });
  return Column({cmdClose_, Button("cmdHelp", "Help"), Stretch,
                 button("cmdNew", "New ...", &RecordList::New),
                 button("cmdModify", "Modify ...", &RecordList::Modify),
                 button("cmdCopy", "Copy", &RecordList::Copy),
                 button("cmdDelete", "Delete", &RecordList::Delete), Stretch,
                 Button("cmdLoad", captions.Load), Button("cmdSave", captions.Save)});
}

void RecordList::Forget(MapHandle hMap) {
  if (hMap != hMap_) return;
  hide();
  // Also sets hMap_ to NoMap, so that a later map with the same handle is not taken for this one.
  Fill(NoMap);
}

void RecordList::Fill(MapHandle hMap, std::optional<PlayerSlot> slot) {
  hMap_ = hMap;
  lstPlayers_->clear();
  // Cleared here too, since lstPlayers_Click may not run when no player gets selected.
  lstRecords_->clear();
  const auto counts = CountsOf(store_, hMap);
  for (PlayerSlot listed = 0; listed < PlayerSlotCount; ++listed) {
    if (counts[listed] == 0) continue;
    AddRow(lstPlayers_, QString::fromStdString(PlayerListName(listed)), listed);
    // The row just added is the last one. If only slots 0 and 3 have records, slot 3 is in row 1.
    // An empty `slot` equals no listed slot, so nothing is selected.
    if (listed == slot) lstPlayers_->setCurrentRow(lstPlayers_->count() - 1);
  }
}

std::optional<PlayerSlot> RecordList::SelectedSlot() const { return SelectedNumber(lstPlayers_); }

void RecordList::lstPlayers_Click() {
  lstRecords_->clear();
  const auto slot = SelectedSlot();
  if (!slot) return;
  // ListForPlayer is given no length, so the buffer must have room for the current count, which is
  // asked for anew each time.
  std::vector<std::int32_t> indexes(CountsOf(store_, hMap_)[*slot]);
  if (!indexes.empty()) store_.ListForPlayer(hMap_, *slot, indexes.data());
  for (const int index : indexes) AddRow(lstRecords_, RowText(hMap_, index), index);
}

void RecordList::New() {
  std::int32_t index = 0;
  if (!store_.Add(hMap_, &index)) return ReportFull();
  // Marked before the editor opens, because the record is already in the map and canceling the
  // edit does not remove it.
  host_.MarkChanged(hMap_);
  edit_(hMap_, index);
}

void RecordList::Modify() {
  // Serves both the button and the double click, and does nothing without a selected record.
  if (const auto index = SelectedNumber(lstRecords_)) edit_(hMap_, *index);
}

void RecordList::Copy() {
  const auto index = SelectedNumber(lstRecords_);
  if (!index) return;
  std::int32_t copy = 0;
  if (!store_.Copy(hMap_, *index, &copy)) return ReportFull();
  host_.MarkChanged(hMap_);
  // SelectedSlot is evaluated before Fill clears the list it reads from.
  Fill(hMap_, SelectedSlot());
}

void RecordList::Delete() {
  const auto index = SelectedNumber(lstRecords_);
  if (!index) return;
  store_.Delete(hMap_, *index);
  host_.MarkChanged(hMap_);
  // When the player's last record is gone, the player has no row any more, so nothing is selected
  // and the record list stays empty.
  Fill(hMap_, SelectedSlot());
}

void RecordList::ReportFull() const {
  ShowError("The map's " + std::string(store_.Noun) + " list is full.");
}

}  // namespace quorvane
