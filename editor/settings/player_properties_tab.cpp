/*
 * Edits the controller, race and colour bytes of the selected players in three arrays, which
 * ReadSection fills from the map and CommitSection writes back. A change of selection runs
 * ShowPlayers, which puts the value that the players share into the controls, or a cleared state
 * where they differ. A change in a control goes the other way, through SetForSelected, into the
 * array. Showing a value can set off the same handlers as a user's choice, so the cleared state
 * must never be stored.
 */
#include "settings/player_properties_tab.h"

#include <QGridLayout>
#include <QPainter>
#include <QRadioButton>

#include "quorvane/engine.h"

namespace quorvane {
namespace {

// Value is both the byte stored for a player and the button's number in its group.
struct Option {
  int Value;
  const char* Caption;
};

constexpr Option Controllers[] = {
    {0, "Not Used"}, {3, "Rescuable"}, {5, "Computer"}, {6, "Human"}, {7, "Neutral"}};
constexpr Option Races[] = {{0, "Zerg"},    {1, "Terran"},      {2, "Protoss"},  {3, "Independent"},
                            {4, "Neutral"}, {5, "User Select"}, {7, "Inactive"}, {10, "Human"}};

// The number of the hidden option, which stands for players that differ and for a byte that has no
// option of its own.
constexpr int ClearOption = 256;

// The position in this table is the colour's number. Numbers 9 and 14 look the same, so a swatch
// is told by its number and not by its colour.
constexpr QRgb SwatchColors[] = {
    qRgb(168, 8, 8),     qRgb(8, 52, 152),    qRgb(32, 144, 112),  qRgb(136, 64, 156),
    qRgb(232, 120, 36),  qRgb(92, 42, 20),    qRgb(196, 192, 188), qRgb(220, 220, 60),
    qRgb(0, 100, 0),     qRgb(252, 252, 124), qRgb(224, 164, 132), qRgb(64, 104, 212),
    qRgb(116, 164, 124), qRgb(144, 144, 184), qRgb(252, 252, 124), qRgb(0, 228, 252)};
constexpr int SwatchesPerRow = 8;
constexpr int SwatchSize = 17;
constexpr int SwatchGap = 2;

// Has a border while it is checked.
class ColorSwatch : public QAbstractButton {
 public:
  explicit ColorSwatch(QRgb color) : color_(color) {
    setFixedSize(SwatchSize, SwatchSize);
    // A click on a swatch leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    if (!isChecked()) return;
    // The white line keeps the border visible around a dark colour.
    painter.setPen(Qt::black);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so the 17-pixel
    // swatch needs a rectangle of 16 to keep its border inside.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }

 private:
  QColor color_;
};

QGroupBox* OptionFrame(const QString& name, const QString& subject, std::span<const Option> options,
                       QButtonGroup& group) {
  QBoxLayout* const column = Column({});
  for (const auto& [value, caption] : options) {
    auto* option = Named<QRadioButton>(Indexed("opt" + subject, value), caption);
    column->addWidget(option);
    group.addButton(option, value);
  }
  column->addStretch();
  QGroupBox* const frame = Frame(name, subject, column);
  // An exclusive group does not let its checked button be unchecked, so checking this hidden
  // button is what empties the visible ones. It is a child of the frame but stays out of the
  // column.
  auto* clear = Named<QRadioButton>("optClear" + subject, "Clear", frame);
  clear->hide();
  // 256 is one more than a byte can hold, so no stored value can be taken for it.
  group.addButton(clear, ClearOption);
  return frame;
}

void ShowOption(QButtonGroup& group, std::optional<int> value) {
  // A controller byte of 1 has no button, so the hidden one is checked and the byte stays as it is
  // until the user picks an option.
  group.button(value && group.button(*value) ? *value : ClearOption)->setChecked(true);
}

}  // namespace

PlayerPropertiesTab::PlayerPropertiesTab() {
  lstPlayers_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Rows are added in player order, because CommonValue and SetForSelected take a row's number for
  // the player's.
  for (int player = 0; player < PlayerCount; ++player) lstPlayers_->addItem(PlayerCaption(player));
  fraProperties_ =
      Frame("fraProperties", "Properties",
            Column({Row({OptionFrame("Frame2", "Race", Races, optRace_),
                         OptionFrame("Frame1", "Controller", Controllers, optController_)}),
                    Row({Label("Color:"), numColor_, MakeSwatches(), Stretch}), Stretch}));
  SetPanes(lstPlayers_, fraProperties_);

  connect(lstPlayers_, &QListWidget::itemSelectionChanged, this, [this] { ShowSelectedPlayers(); });
  // The arrow keys choose an option without clicking it.
  const auto storeInto = [this](QButtonGroup& group, std::span<std::uint8_t> values) {
    // The signal comes for the button that goes off as well as for the one that goes on, hence the
    // test of `checked`. When ShowOption sets it off, the value is the one the selected players
    // already share, so storing it changes nothing. Without the test for ClearOption, showing
    // players that differ would overwrite their bytes.
    connect(&group, &QButtonGroup::idToggled, this, [this, values](int value, bool checked) {
      if (checked && value != ClearOption) SetForSelected(values, value);
    });
  };
  storeInto(optController_, controllers_);
  storeInto(optRace_, races_);
  // A swatch just passes its number to the number box. Storing the colour and moving the mark are
  // left to the handler of Change.
  connect(&lblColor_, &QButtonGroup::idClicked, numColor_, &NumberBox::SetValue);
  connect(numColor_, &NumberBox::Change, this, [this] {
    SetForSelected(colors_, numColor_->Whole());
    MarkSwatch(numColor_->Whole());
  });
}

QLayout* PlayerPropertiesTab::MakeSwatches() {
  auto* grid = new QGridLayout;
  grid->setSpacing(SwatchGap);
  // MarkSwatch must be able to leave no swatch checked, which an exclusive group would prevent.
  lblColor_.setExclusive(false);
  for (int color = 0; color < std::ssize(SwatchColors); ++color) {
    auto* swatch = Named<ColorSwatch>(Indexed("lblColor", color), SwatchColors[color]);
    // With eight to a row, colour 11 goes to row 1, column 3.
    grid->addWidget(swatch, color / SwatchesPerRow, color % SwatchesPerRow);
    lblColor_.addButton(swatch, color);
  }
  return grid;
}

void PlayerPropertiesTab::ReadSection(MapHandle hMap) {
  // The selection goes first, so that no control's handler can write an old value into the arrays
  // just read.
  lstPlayers_->clearSelection();
  GetPlayerSettings(hMap, controllers_.data(), races_.data(), colors_.data());
  ShowPlayers();
  fraProperties_->setEnabled(true);
}

void PlayerPropertiesTab::CommitSection(MapHandle hMap) {
  SetPlayerSettings(hMap, controllers_.data(), races_.data(), colors_.data());
}

void PlayerPropertiesTab::ShowSelectedPlayers() {
  const bool any = !lstPlayers_->selectedItems().isEmpty();
  fraProperties_->setEnabled(any);
  if (any) {
    ShowPlayers();
  } else {
    // The options and the number keep their last state in the disabled frame; the swatch's mark is
    // taken away.
    MarkSwatch({});
  }
}

void PlayerPropertiesTab::ShowPlayers() {
  ShowOption(optController_, CommonValue(controllers_));
  ShowOption(optRace_, CommonValue(races_));
  if (const auto color = CommonValue(colors_)) {
    numColor_->SetValue(*color);
  } else {
    // This also happens when the selected players are all beyond the end of colors_, which is
    // shorter than the player list.
    numColor_->SetShowValue(false);
    MarkSwatch({});
  }
}

void PlayerPropertiesTab::MarkSwatch(std::optional<int> color) {
  for (QAbstractButton* swatch : lblColor_.buttons()) {
    // An empty `color` equals no number, so it unchecks every swatch.
    swatch->setChecked(lblColor_.id(swatch) == color);
  }
}

// Gives the byte that the selected players share, or nothing if they differ or if none of them has
// a byte in `values`. Selected bytes 6, 6 and 5 make `common` 6, leave it so, and then end the
// search with nothing.
std::optional<int> PlayerPropertiesTab::CommonValue(std::span<const std::uint8_t> values) const {
  std::optional<int> common;
  for (int player = 0; player < std::ssize(values); ++player) {
    if (!lstPlayers_->item(player)->isSelected()) continue;
    if (common && common != values[player]) return std::nullopt;
    common = values[player];
  }
  return common;
}

void PlayerPropertiesTab::SetForSelected(std::span<std::uint8_t> values, int value) const {
  // The bound is the array's length, so selected players without a colour byte are passed over.
  for (int player = 0; player < std::ssize(values); ++player) {
    if (lstPlayers_->item(player)->isSelected()) values[player] = value;
  }
}

}  // namespace quorvane
