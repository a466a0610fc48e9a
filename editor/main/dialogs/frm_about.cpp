/*
 * Builds a small fixed window with the icon beside the title and version, and a single button that
 * hides it, so the same window can be shown again.
 */
#include "main/dialogs/frm_about.h"

#include "common/settings_store.h"
#include "platform/message_box.h"

namespace quorvane {
namespace {

constexpr QSize IconSize(80, 80);
constexpr QColor LightGrey(192, 192, 192);

}  // namespace

frmAbout::frmAbout(QWidget* owner) : Dialog("frmAbout", QString("About ") + ProgramTitle, owner) {
  QPalette colors = palette();
  // Background and text are set together, so the text stays readable under a dark desktop palette.
  colors.setColor(QPalette::Window, LightGrey);
  colors.setColor(QPalette::WindowText, Qt::black);
  setPalette(colors);

  auto* picIcon = Named<QLabel>("picIcon");
  picIcon->setPixmap(Icon("Application").pixmap(IconSize, devicePixelRatio()));
  auto* lblTitle = Named<QLabel>("lblTitle", ProgramTitle);
  QFont large = font();
  large.setPointSizeF(large.pointSizeF() * 2);
  large.setBold(true);
  lblTitle->setFont(large);
  auto* lblVersion = Named<QLabel>("lblVersion", "Version " + ProgramVersion());
  auto* cmdOK = Button("cmdOK", "OK");

  QBoxLayout* heading = Row({picIcon, Column({Stretch, lblTitle, lblVersion, Stretch}), Stretch});
  // Index 1 is the place between the icon and the text; the gap is 80 / 8 = 10 pixels.
  heading->insertSpacing(1, IconSize.width() / 8);
  SetFixedContent(Column({heading, Row({Stretch, cmdOK})}), {320, 0});
  SetDefaultButton(cmdOK);
  SetCancelButton(cmdOK);
  OnClick(cmdOK, [this] { hide(); });
}

}  // namespace quorvane
