/*
 * Lists the map's strings that have a use of a checked kind, and shows the uses, raw text and
 * preview of the selected one. currentString_ names the string whose text is in the box, with 0
 * for none. CommitString writes an edited text to the map before the selection moves, the list is
 * refilled, or the owner of a use is opened. A double click on a use opens that owner, after which
 * Refresh rebuilds the list around the same place.
 */
#include "settings/frm_string_table.h"

#include <QGridLayout>
#include <QScrollBar>
#include <algorithm>

#include "common/code_page.h"
#include "quorvane/engine.h"
#include "settings/settings_windows.h"
#include "triggers/trigger_windows.h"

namespace quorvane {
namespace {

// Wide enough for a whole line of a displayed text.
constexpr QSize InitialSize(1000, 560);
constexpr int PreviewHeight = 200;
constexpr int UsageColumns = 37;
constexpr int FiltersPerColumn = 5;

struct KindNames {
  const char* Filter;
  const char* Usage;
};

// Indexed by a use's Kind, so the rows must keep the order of that enumeration. Filter labels the
// check box, and Usage the row in the usage list.
constexpr std::array<KindNames, StringUsageKindCount> Kinds{{{"Forces", "Force Name"},
                                                             {"Map Desc", "Map Description"},
                                                             {"Map Title", "Map Title"},
                                                             {"Briefing", "Briefing"},
                                                             {"Objectives", "Briefing Objectives"},
                                                             {"Units", "Unit Name"},
                                                             {"Display Text", "Display Text"},
                                                             {"Game Obj.", "In-Game Objectives"},
                                                             {"Leaderboard", "Leaderboard"},
                                                             {"Wavs", "Wav Name"},
                                                             {"Switches", "Switch Name"},
                                                             {"Locations", "Location Name"},
                                                             {"Next Scen.", "Next Scenario"},
                                                             {"Comment", "Comment"}}};

QString EntryText(StringId id, const std::string& text) {
  return QString::number(id) + ":  " + ShownText(text);
}

// A wav name stands alone; the other kinds add the object's number, so a use by unit 7 reads "Unit
// Name", then a tab and 7.
QString UsageText(StringUse use) {
  const QString kind = Kinds[use.Kind].Usage;
  return use.Kind == UsageWavName ? kind : kind + " \t" + QString::number(use.Object);
}

// The data is a string id in lstStrings_ and a kind in lstUsage_.
void AddRow(QListWidget* list, const QString& text, int data) {
  auto* row = new QListWidgetItem(text);
  row->setData(Qt::UserRole, data);
  list->addItem(row);
}

int DataOf(const QListWidgetItem* row) { return row->data(Qt::UserRole).toInt(); }

}  // namespace

frmStringTable::frmStringTable(Host& host, SettingsWindows& settings, TriggerWindows& triggers)
    : Dialog("frmStringTable", "String Table Editor", host.Window()),
      host_(host),
      settings_(settings),
      triggers_(triggers) {
  for (QListWidget* list : {lstStrings_, lstUsage_}) {
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  lstUsage_->setFixedWidth(UsageColumns * fontMetrics().averageCharWidth());
  txtString_->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtString_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtString_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  picPreview_->setFixedHeight(PreviewHeight);
  auto* text = Row({txtString_, Column({txcColors_, Stretch})});
  auto* details =
      Row({Column({Label("Used in:"), lstUsage_}), Grow(Column({Label("Raw Text:"), text}))});
  SetResizableContent(
      Row({Column({MakeFilter(), lstStrings_}), Grow(Column({picPreview_, details}))}), {},
      InitialSize);
  lstStrings_->setFocus();

  InsertColorsInto(txcColors_, {txtString_}, txtString_);
  connect(lstStrings_, &QListWidget::itemSelectionChanged, this, &frmStringTable::StringClicked);
  // A click on the entry that is selected already commits its text too.
  connect(lstStrings_, &QListWidget::itemPressed, this, &frmStringTable::StringClicked);
  connect(lstUsage_, &QListWidget::itemSelectionChanged, this, &frmStringTable::UsageClicked);
  connect(lstUsage_, &QListWidget::itemDoubleClicked, this, &frmStringTable::UsageDoubleClicked);
  connect(txtString_, &MapTextBox::Change, this, &frmStringTable::Preview);
  connect(picPreview_, &PictureBox::Resized, this, &frmStringTable::Preview);
}

void frmStringTable::Load(MapHandle hMap) {
  hMap_ = hMap;
  // FillStringList starts with a commit; 0 makes that commit do nothing, so no earlier text is
  // written into the map just given.
  currentString_ = 0;
  FillStringList();
  ShowModal();
}

QWidget* frmStringTable::MakeFilter() {
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(0);
  const auto place = [grid](QCheckBox* box) {
    box->setChecked(true);
    // The count is taken before the box is added, so it is the box's own index: box 7 goes to row
    // 7 % 5 = 2 of column 7 / 5 = 1.
    grid->addWidget(box, grid->count() % FiltersPerColumn, grid->count() / FiltersPerColumn);
  };
  place(chkFilterAll_);
  OnClick(chkFilterAll_, [this] { FilterAllClicked(); });
  for (int kind = 0; kind < StringUsageKindCount; ++kind) {
    chkFilter_[kind] = CheckBox(Indexed("chkFilter", kind), Kinds[kind].Filter);
    place(chkFilter_[kind]);
    OnClick(chkFilter_[kind], [this] { FilterClicked(); });
  }
  return Frame("fraFilter", "View Filter", grid);
}

void frmStringTable::FilterAllClicked() {
  for (QCheckBox* box : chkFilter_) box->setChecked(chkFilterAll_->isChecked());
  FillStringList();
}

// The All box takes the state that the kinds share, or a partial mark when they differ.
void frmStringTable::FilterClicked() {
  const Qt::CheckState first = chkFilter_.front()->checkState();
  const bool agree = std::ranges::all_of(
      chkFilter_, [first](const QCheckBox* box) { return box->checkState() == first; });
  chkFilterAll_->setCheckState(agree ? first : Qt::PartiallyChecked);
  FillStringList();
}

void frmStringTable::FillStringList() {
  // The pending edit must reach the map first, as ShowString(0) replaces the text in the box and
  // forgets which string it belonged to.
  CommitString();
  lstStrings_->clear();
  ShowString(0);
  const auto wanted = [this](StringUse use) { return chkFilter_[use.Kind]->isChecked(); };
  for (StringId id = 1; id <= LastEditorString; ++id) {
    const std::string text = GetMapString(hMap_, id);
    // A string without a use is left out even when every filter is checked.
    if (!text.empty() && std::ranges::any_of(GetStringUses(hMap_, id), wanted)) {
      AddRow(lstStrings_, EntryText(id, text), id);
    }
  }
}

// Null when the list does not hold the string, as when the filters hide it.
QListWidgetItem* frmStringTable::EntryOf(StringId id) const {
  for (int row = 0; row < lstStrings_->count(); ++row) {
    if (DataOf(lstStrings_->item(row)) == id) return lstStrings_->item(row);
  }
  return nullptr;
}

void frmStringTable::StringClicked() {
  CommitString();
  const QListWidgetItem* const entry = lstStrings_->selectedItems().value(0);
  ShowString(entry ? DataOf(entry) : 0);
}

// 0 shows none.
void frmStringTable::ShowString(StringId id) {
  currentString_ = id;
  lstUsage_->clear();
  uses_ = id != 0 ? GetStringUses(hMap_, id) : std::vector<StringUse>();
  for (const StringUse use : uses_) AddRow(lstUsage_, UsageText(use), use.Kind);
  txtString_->SetText(id != 0 ? GetMapString(hMap_, id) : std::string());
  // Selecting the first use runs UsageClicked, which looks up uses_ by row and reads the text box,
  // so both are filled before this.
  lstUsage_->setCurrentRow(0);
}

void frmStringTable::CommitString() {
  if (currentString_ == 0 || !txtString_->Edited()) return;
  // An empty string is a free one, which would be given away while it is still in use.
  const std::string text = txtString_->Text().empty() ? " " : txtString_->Text();
  StringSetString(hMap_, currentString_, text.c_str());
  // Shows what was stored, so a box that the user emptied now holds the single space.
  txtString_->SetText(text);
  if (QListWidgetItem* entry = EntryOf(currentString_)) {
    entry->setText(EntryText(currentString_, text));
  }
}

std::optional<StringUse> frmStringTable::SelectedUse() const {
  const QListWidgetItem* const row = lstUsage_->selectedItems().value(0);
  return row ? std::optional(uses_[lstUsage_->row(row)]) : std::nullopt;
}

void frmStringTable::UsageClicked() {
  Preview();
  const auto use = SelectedUse();
  if (!use || txtString_->Text().empty()) return;
  // Relies on the order of the enumeration: kinds up to UsageBriefingObjectives get the briefing
  // colors, and those after it the trigger colors.
  txcColors_->SetTextMode(use->Kind <= UsageBriefingObjectives ? SCTextColors::BriefingSet
                                                               : SCTextColors::TriggerSet);
}

// A switch name opens nothing. For other uses the edit is committed first, so that the owner's
// window finds the new text in the map, and Refresh then picks up what was changed there.
void frmStringTable::UsageDoubleClicked() {
  const auto use = SelectedUse();
  if (!use || use->Kind == UsageSwitchName) return;
  CommitString();
  OpenOwner(*use);
  Refresh();
}

// Force names, the title, the description and wav names open a window for the whole map, so
// use.Object is passed on only for the other kinds.
void frmStringTable::OpenOwner(StringUse use) {
  switch (use.Kind) {
    case UsageForceName:
      return settings_.EditForces(hMap_);
    case UsageMapDescription:
    case UsageMapTitle:
      return settings_.EditScenarioProperties(hMap_);
    case UsageBriefing:
    case UsageBriefingObjectives:
      return triggers_.EditBriefing(hMap_, use.Object);
    case UsageUnitName:
      return settings_.EditUnits(hMap_, use.Object);
    case UsageWavName:
      return settings_.EditFiles(hMap_);
    case UsageLocationName:
      return host_.EditLocation(hMap_, use.Object);
    case UsageDisplayText:
    case UsageInGameObjectives:
    case UsageLeaderboard:
    case UsageNextScenario:
    case UsageComment:
      return triggers_.EditTrigger(hMap_, use.Object);
    case UsageSwitchName:
    case StringUsageKindCount:
      return;
  }
}

// Shows what an owner has changed, and keeps the user's place as far as it still exists.
void frmStringTable::Refresh() {
  // The place is noted before FillStringList, which resets the current string and empties both
  // lists.
  const StringId id = currentString_;
  const int usageRow = lstUsage_->currentRow();
  const int scrolled = lstStrings_->verticalScrollBar()->value();
  FillStringList();
  lstStrings_->doItemsLayout();  // Gives the scroll bar its range.
  lstStrings_->verticalScrollBar()->setValue(scrolled);
  // Selecting the entry runs StringClicked, which shows its uses from the first row, so the
  // earlier usage row can be restored only after this. If the string is no longer listed, EntryOf
  // gives null and nothing is selected.
  lstStrings_->setCurrentItem(EntryOf(id));
  if (usageRow < lstUsage_->count()) lstUsage_->setCurrentRow(usageRow);
}

// Draws the text as it stands in the box, including edits not yet committed. Without a selected
// use the picture stays blank.
void frmStringTable::Preview() {
  picPreview_->Clear();
  if (const auto use = SelectedUse()) {
    StringPreview(txtString_->Text().c_str(), use->Kind, &picPreview_->Context());
  }
}

}  // namespace quorvane
