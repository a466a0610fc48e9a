/*
 * Shows one record of a map in a modal window, as ticks for its players and text for its
 * statements, and writes it back on Save. Load reads the record into stored_, fills the item
 * lists, ticks and boxes from it, and reads the answer once the window has closed. Save compares
 * the widgets with stored_ and, only if something differs, parses the texts and hands the result
 * to the store. The box that last had the focus is kept in lastBox_, which decides where list
 * items and color codes go.
 */
#include "triggers/record_editor.h"

#include <algorithm>

#include "triggers/language/printer.h"
#include "triggers/player_list.h"

namespace quorvane {
namespace {

constexpr QSize InitialSize(1000, 660);
constexpr int TextShare = 5;
constexpr int ListShare = 2;
constexpr std::uint8_t RunsForPlayer = 1;

// Unlike the lists, the check list numbers the unknown slots from 1.
QString CheckListName(PlayerSlot slot) {
  const QString name = QString::fromStdString(PlayerListName(slot));
  // Slots count from 0, so an unknown slot 12 is shown as "Unknown 13".
  return name.startsWith("Unknown") ? "Unknown " + QString::number(slot + 1) : name;
}

}  // namespace

RecordEditor::RecordEditor(EditorContext& context, const RecordStore& store, const Design& design)
    : Dialog(design.Name, design.Title, context.MainWindow.Window()),
      context_(context),
      store_(store),
      lstPlayers_(new PlayerList(PlayerList::Checkable)),
      lists_(new ItemLists(design.ListCount, context.Shown,
                           [this, wait = design.ListsWaitForFocus](const std::string& item) {
                             // Runs only on a later click, by which time MakeBoxes has set
                             // lastBox_.
                             if (boxHadFocus_ || !wait) lastBox_->ReplaceWord(item);
                           })) {
  // Rows are added in slot order, so a slot doubles as its row number in Load and Toggled.
  for (PlayerSlot slot = 0; slot < PlayerSlotCount; ++slot) {
    lstPlayers_->addItem(CheckListName(slot));
  }
  QLabel* lblPlayers = Label(design.Players);
  lblPlayers->setObjectName("lblPlayers");
  SetResizableContent(
      Column({lblPlayers, lstPlayers_,
              Row({Grow(lists_->PrototypeLabel()), Named<QLabel>("lblItems")}),
              Grow(Row({Grow(MakeBoxes(design.Boxes), TextShare), Grow(lists_, ListShare)})),
              MakeBottomRow(design.Colors)}),
      {}, InitialSize);
}

QLayout* RecordEditor::MakeBoxes(const std::vector<StatementKind>& kinds) {
  QBoxLayout* column = Column({});
  for (const StatementKind kind : kinds) {
    const char* name = kind == StatementKind::Condition ? "txtConditions" : "txtActions";
    auto* box = boxes_.emplace_back(new StatementBox(name, kind, context_.Functions, *lists_));
    column->addWidget(box, 1);
    // The box stays in lastBox_ after the focus moves on to a list or a color button, which is how
    // those know their target.
    connect(box, &MapTextBox::GotFocus, this, [this, box] {
      lastBox_ = box;
      boxHadFocus_ = true;
    });
  }
  // Needs at least one kind, since front() of an empty vector is undefined. The first box is the
  // target until another gets the focus.
  lastBox_ = boxes_.front();
  return column;
}

QLayout* RecordEditor::MakeBottomRow(SCTextColors::Mode colorSet) {
  auto* cmdCancel = Button("cmdCancel", "Cancel");
  auto* colors = new SCTextColors("SCTextColors1", colorSet, SCTextColors::OneRow);
  auto* cmdSave = Button("cmdSave", "Save");
  SetCancelButton(cmdCancel);
  OnClick(cmdCancel, [this] { reject(); });
  connect(colors, &SCTextColors::ColorChoose, this,
          [this](TextColorCode code) { lastBox_->InsertColor(code); });
  OnClick(cmdSave, [this] {
    // Without an edit the window closes as accepted and nothing is written. When Store fails, the
    // window stays open with the user's text.
    if (!Edited() || Store()) accept();
  });
  return Row({cmdCancel, Stretch, colors, Stretch, cmdSave});
}

bool RecordEditor::Load(MapHandle hMap, int index) {
  // A second call while the window is open would overwrite the record and the text being edited.
  if (isVisible()) return false;
  hMap_ = hMap;
  index_ = index;
  // Cleared first, so that nothing of the previous record is left where Get writes nothing.
  stored_ = {};
  store_.Get(hMap, index, &stored_);
  lists_->FillItemLists(Words());
  for (PlayerSlot slot = 0; slot < PlayerSlotCount; ++slot) {
    const bool runs = stored_.Players[slot] == RunsForPlayer;
    lstPlayers_->item(slot)->setCheckState(runs ? Qt::Checked : Qt::Unchecked);
  }
  for (StatementBox* box : boxes_) box->SetText(StatementsToText(Words(), stored_, box->Kind()));
  lstPlayers_->setFocus();
  // Reset after the focus has been given to the players. lastBox_ is not reset, so it may still be
  // the box used in an earlier showing.
  boxHadFocus_ = false;
  ShowModal();
  return result() == Accepted;
}

// Made afresh for each use, because hMap_ changes with Load.
Vocabulary RecordEditor::Words() const { return {context_.Functions, context_.MainWindow, hMap_}; }

bool RecordEditor::Toggled(PlayerSlot slot) const {
  const bool ticked = lstPlayers_->item(slot)->checkState() == Qt::Checked;
  // Any stored value other than 1 counts as unticked, so a 2 that the user leaves alone is no
  // edit.
  return ticked != (stored_.Players[slot] == RunsForPlayer);
}

bool RecordEditor::Edited() const {
  for (PlayerSlot slot = 0; slot < PlayerSlotCount; ++slot) {
    if (Toggled(slot)) return true;
  }
  return std::ranges::any_of(boxes_, &MapTextBox::Edited);
}

bool RecordEditor::Store() {
  std::vector<std::string> texts(boxes_.size());
  // Keeps the order of boxes_, which is the order of the kinds in the design.
  std::ranges::transform(boxes_, texts.begin(), &MapTextBox::Text);
  auto record = Parse(Words(), texts, stored_);
  if (!record) return false;
  for (PlayerSlot slot = 0; slot < PlayerSlotCount; ++slot) {
    std::uint8_t& player = record->Players[slot];
    // Only slots the user toggled are changed, so other values survive: an untouched 2 stays 2,
    // while a ticked one becomes 1.
    if (Toggled(slot)) player = player == RunsForPlayer ? 0 : RunsForPlayer;
  }
  store_.Set(hMap_, index_, &*record);
  context_.MainWindow.MarkChanged(hMap_);
  return true;
}

}  // namespace quorvane
