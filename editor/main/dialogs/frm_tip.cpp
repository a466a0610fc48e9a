/*
 * Shows a random line of a text file as a tip. Load does nothing if the registry value is 0;
 * otherwise it reads the tips from the program's folder and opens a modeless window. LoadTips
 * fills tips_, and ShowRandomTip picks an index that DisplayCurrentTip puts in the label.
 */
#include "main/dialogs/frm_tip.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include "common/paths.h"
#include "common/tree_list.h"
#include "platform/registry.h"

namespace quorvane {
namespace {

constexpr char OptionsKey[] = R"(HKEY_CURRENT_USER\Software\Quorvane\Options)";
constexpr char ShowTipsValue[] = "Show Tips at Startup";
constexpr char TipFile[] = "TIPOFDAY.TXT";

}  // namespace

frmTip::frmTip(QWidget* owner) : Dialog("frmTip", "Tip of the Day", owner) {
  auto* cmdOK = Button("cmdOK", "OK");
  auto* cmdNextTip = Button("cmdNextTip", "&Next Tip");
  SetFixedContent(Row({Grow(Column({Grow(TipPanel()), chkLoadTipsAtStartup_})),
                       Column({cmdOK, cmdNextTip, Stretch})}),
                  {440, 240});
  SetDefaultButton(cmdOK);
  SetCancelButton(cmdOK);
  cmdOK->setFocus();

  OnClick(cmdOK, [this] { hide(); });
  OnClick(cmdNextTip, [this] { ShowRandomTip(); });
  // Saved at the click, not at OK, so closing the window does not undo it.
  OnClick(chkLoadTipsAtStartup_, [](bool checked) {
    RegistryKey key(OptionsKey);
    key.Set(ShowTipsValue, checked ? 1 : 0);
    key.Save();
  });
}

QFrame* frmTip::TipPanel() {
  auto* heading = Label("Did you know...");
  QFont bold = font();
  bold.setBold(true);
  heading->setFont(bold);
  lblTipText_->setObjectName("lblTipText");
  lblTipText_->setWordWrap(true);
  lblTipText_->setAlignment(Qt::AlignTop);

  auto* panel = new QFrame;
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setPalette(QPalette(Qt::white));
  // A child widget does not fill its own background by default, so the white palette would not
  // show without this.
  panel->setAutoFillBackground(true);
  panel->setLayout(Column({heading, Grow(lblTipText_)}));
  return panel;
}

void frmTip::Load() {
  if (RegistryKey(OptionsKey).Number(ShowTipsValue) == 0) return;
  chkLoadTipsAtStartup_->setChecked(true);
  if (!LoadTips(FindIgnoringCase(ToPath(QCoreApplication::applicationDirPath()), TipFile))) {
    // Worded to follow the heading "Did you know...". While no tips are loaded, Next Tip returns
    // early and this text stays.
    lblTipText_->setText(QString("That the %1 file was not found? \r\n\r\n"
                                 "Create a text file named %1 using NotePad with 1 tip per line. "
                                 "Then place it in the same directory as the application. ")
                             .arg(TipFile));
  }
  ShowModeless();
}

bool frmTip::LoadTips(const Path& fileName) {
  const std::optional<Bytes> contents = ReadFile(fileName);
  if (!contents) return false;
  tips_.clear();
  for (const std::string_view line : SplitLines(AsText(*contents))) {
    tips_.append(QString::fromLocal8Bit(QByteArrayView(line)));
  }
  ShowRandomTip();
  return true;
}

void frmTip::ShowRandomTip() {
  // An empty list has no index to pick. The upper limit of bounded is excluded, so 3 tips give 0,
  // 1 or 2, and the same tip may come twice running.
  if (tips_.isEmpty()) return;
  currentTip_ = QRandomGenerator::global()->bounded(tips_.size());
  DisplayCurrentTip();
}

void frmTip::DisplayCurrentTip() {
  if (!tips_.isEmpty()) lblTipText_->setText(tips_[currentTip_]);
}

}  // namespace quorvane
