/*
 * Edits which force a player belongs to, and the forces' names and flags, on a working copy held
 * in three arrays. Load fills the arrays and the controls from the map. A drag changes the player
 * array at once, while names and flags stay in their controls until OK calls Store. Every force's
 * box has a label for every player, and a move only changes which of them are visible.
 */
#include "settings/frm_force_settings.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <functional>

#include "common/map_strings.h"
#include "common/text_colors.h"
#include "platform/message_box.h"
#include "quorvane/engine.h"
#include "settings/box_text.h"

namespace quorvane {
namespace {

constexpr QSize WindowSize(502, 430);
constexpr QSize FrameSize(241, 193);
// Two columns of four overlapping labels fill this exactly: 112 + 113 = 225 pixels across and 3 *
// 16 + 17 = 65 down. The box and label sizes must change together.
constexpr QSize PlayerBoxSize(225, 65);
constexpr QSize LabelSize(113, 17);
constexpr int LabelsPerColumn = 4;
constexpr int LargestLabelFont = 13;  // In pixels.
// In a player box: 221 by 61 pixels from its corner, without the edges.
constexpr QRect DropArea(1, 1, 220, 60);
constexpr QRgb DarkBlue = 0x000080;

// Bit is the place of the flag in the force's flag byte, counted from 0. The table below is in the
// order of display, not of the bits.
struct FlagBox {
  int Bit;
  const char* Caption;
};

// Two to a row.
constexpr std::array<FlagBox, 8> FlagBoxes{{{1, "Allies"},
                                            {0, "Random Start Location"},
                                            {2, "Allied Victory"},
                                            {3, "Shared Vision"},
                                            {4, "Unused (4)"},
                                            {6, "Unused (6)"},
                                            {5, "Unused (5)"},
                                            {7, "Unused (7)"}}};

}  // namespace

// A player's name that can be dragged. Both callbacks must be set before the mouse can reach the
// label, since calling an empty std::function throws.
class PlayerLabel : public QLabel {
 public:
  // Places the label by player number, down the first column and then the second: player 5 is in
  // column 1 and row 1, at (112, 16).
  PlayerLabel(int player, QWidget* box) : QLabel(PlayerCaption(player), box) {
    // Neighbours overlap by a pixel.
    setGeometry({{player / LabelsPerColumn * (LabelSize.width() - 1),
                  player % LabelsPerColumn * (LabelSize.height() - 1)},
                 LabelSize});
    setIndent(4);
    // The label cannot grow with the font.
    QFont fitting = font();
    // The size comes from fontInfo() because font().pixelSize() is -1 for a font that was set in
    // points.
    fitting.setPixelSize(std::min(fontInfo().pixelSize(), LargestLabelFont));
    setFont(fitting);
    SetHighlighted(false);
  }

  void SetHighlighted(bool highlighted) {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, highlighted ? QColor(DarkBlue) : Qt::white);
    colors.setColor(QPalette::WindowText, highlighted ? Qt::white : Qt::black);
    setPalette(colors);
    setAutoFillBackground(highlighted);  // Otherwise the box shows through, with its border.
  }

  std::function<void()> MouseDown;
  std::function<void(QPoint inWindow)> MouseUp;

 protected:
  void mousePressEvent(QMouseEvent* /*event*/) override { MouseDown(); }
  // Qt sends the release to the label that was pressed, wherever the pointer is by then. The point
  // may thus be far outside this label, so it is passed on in window coordinates, which Drop can
  // compare with any force's box.
  void mouseReleaseEvent(QMouseEvent* event) override { MouseUp(mapTo(window(), event->pos())); }
};

frmForceSettings::frmForceSettings(Host& host)
    : Dialog("frmForceSettings", "Forces Editor", host.Window()) {
  auto* frames = new QGridLayout;
  std::vector<MapTextBox*> nameBoxes;
  for (int force = 0; force < ForceCount; ++force) {
    frames->addWidget(MakeFrame(force), force / 2, force % 2);
    // MakeFrame has to come first, as it creates the name box that is read here.
    nameBoxes.push_back(forces_[force].Name);
  }
  auto* colors = new SCTextColors("SCTextColors1", SCTextColors::BriefingSet, SCTextColors::OneRow);
  auto* cmdCancel = Button("cmdCancel", "Cancel");
  auto* cmdOk = Button("cmdOk", "OK");
  SetFixedContent(Column({frames, Row({cmdCancel, Stretch, colors, Stretch, cmdOk})}), WindowSize);
  SetDefaultButton(cmdOk);
  SetCancelButton(cmdCancel);
  cmdOk->setFocus();

  InsertColorsInto(colors, nameBoxes, nullptr);
  OnClick(cmdCancel, [this] { hide(); });
  OnClick(cmdOk, [this] {
    Store();
    hide();
  });
}

QWidget* frmForceSettings::MakeFrame(int force) {
  ForceControls& controls = forces_[force];
  controls.Name = new MapTextBox(Indexed("txtName", force), MapTextBox::SingleLine);
  controls.PlayerBox = MakePlayerBox(force);
  auto* flags = new QGridLayout;
  flags->setVerticalSpacing(0);
  for (const auto& [bit, caption] : FlagBoxes) {
    // Stored by bit, so that Load and Store can use the bit as index whatever the order on screen.
    // The control's number runs on over the forces: force 2, bit 3 is 19.
    controls.Flags[bit] = CheckBox(Indexed("chkFlags", force * FlagCount + bit), caption);
    // count() is the number of boxes placed so far, which gives the next free cell. The third box
    // finds 2 and goes to row 1, column 0.
    flags->addWidget(controls.Flags[bit], flags->count() / 2, flags->count() % 2);
  }
  auto* frame = Frame(Indexed("fraForce", force), QString("Force &%1").arg(force + 1),
                      Column({controls.Name, Row({controls.PlayerBox}), flags}));
  frame->setMinimumSize(frame->minimumSizeHint().expandedTo(FrameSize));
  return frame;
}

QWidget* frmForceSettings::MakePlayerBox(int force) {
  auto* box = Named<QFrame>(Indexed("picPlayers", force));
  box->setFixedSize(PlayerBoxSize);
  box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  QPalette colors = box->palette();
  colors.setColor(QPalette::Base, Qt::white);
  box->setPalette(colors);
  box->setBackgroundRole(QPalette::Base);
  box->setAutoFillBackground(true);
  for (int player = 0; player < PlayableCount; ++player) {
    auto* label =
        Named<PlayerLabel>(Indexed("lblPlayer", force * PlayableCount + player), player, box);
    // Without a role of its own the label would inherit Base from the box, and the Window colour
    // that SetHighlighted changes would not be painted.
    label->setBackgroundRole(QPalette::Window);
    label->MouseDown = [this, label] { Highlight(label); };
    label->MouseUp = [this, player](QPoint point) { Drop(player, point); };
    forces_[force].Players[player] = label;
  }
  return box;
}

void frmForceSettings::Load(MapHandle hMap) {
  hMap_ = hMap;
  // On failure the window is not shown, so Store cannot write back arrays that were never properly
  // filled.
  if (!GetForceSettings(hMap, playerForce_.data(), forceName_.data(), forceFlags_.data())) {
    return ShowError("GetForceSettings failed!\r\nMapHandle: " + std::to_string(hMap),
                     ProgramTitle);
  }
  ShowPlayers();
  for (int force = 0; force < ForceCount; ++force) {
    const StringId name = forceName_[force];
    forces_[force].Name->SetText(name != 0 ? GetMapString(hMap, name)
                                           : "Force " + std::to_string(force));
    for (int bit = 0; bit < FlagCount; ++bit) {
      // The shift binds tighter than the mask, so this tests one bit: flags of 5 tick the boxes
      // for bits 0 and 2.
      forces_[force].Flags[bit]->setChecked(forceFlags_[force] >> bit & 1);
    }
  }
  ShowModal();
}

// A map made elsewhere may have a player in none of the forces. That player is not shown.
void frmForceSettings::ShowPlayers() {
  for (int force = 0; force < ForceCount; ++force) {
    for (int player = 0; player < PlayableCount; ++player) {
      forces_[force].Players[player]->setVisible(playerForce_[player] == force);
    }
  }
}

void frmForceSettings::Highlight(const PlayerLabel* pressed) {
  for (const ForceControls& controls : forces_) {
    for (PlayerLabel* label : controls.Players) label->SetHighlighted(label == pressed);
  }
}

// The point is relative to this window and is converted for each box in turn. A release outside
// all the drop areas leaves the player in the old force.
void frmForceSettings::Drop(int player, QPoint point) {
  for (int force = 0; force < ForceCount; ++force) {
    if (DropArea.contains(forces_[force].PlayerBox->mapFrom(this, point))) {
      return MovePlayerToForce(player, force);
    }
  }
}

void frmForceSettings::MovePlayerToForce(int player, int force) {
  playerForce_[player] = force;
  ShowPlayers();
}

void frmForceSettings::Store() {
  for (int force = 0; force < ForceCount; ++force) {
    StoreName(force);
    // Cleared first, because the loop below only sets bits and would otherwise keep one whose box
    // was unticked.
    forceFlags_[force] = 0;
    for (int bit = 0; bit < FlagCount; ++bit) {
      if (forces_[force].Flags[bit]->isChecked()) forceFlags_[force] |= 1 << bit;
    }
  }
  // Needed even if StoreName has already written: such a write still carries the old flags of its
  // own force and of those after it.
  WriteForces();
}

void frmForceSettings::StoreName(int force) {
  StoreBoxText(hMap_, forceName_[force], *forces_[force].Name,
               "The name of force " + std::to_string(force + 1), [&](StringId id) {
                 // Runs when the name gets another string. The new id goes into the working copy
                 // and then straight to the map, without waiting for the end of Store.
                 forceName_[force] = id;
                 WriteForces();
               });
}

void frmForceSettings::WriteForces() {
  SetForceSettings(hMap_, playerForce_.data(), forceName_.data(), forceFlags_.data());
}

}  // namespace quorvane
