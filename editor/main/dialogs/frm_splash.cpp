#include "main/dialogs/frm_splash.h"

#include <QPainter>
#include <chrono>

#include "common/settings_store.h"
#include "platform/message_box.h"

namespace quorvane {
namespace {

constexpr QSize PictureSize(450, 298);
constexpr std::chrono::milliseconds TimeShown(500);

}  // namespace

frmSplash::frmSplash(QWidget* owner) : Dialog("frmSplash", ProgramTitle, owner) {
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
  SetFixedContent(Column({}), PictureSize);
  timer1_->setInterval(TimeShown);
  connect(timer1_, &QTimer::timeout, this, &QWidget::hide);
}

void frmSplash::Load() {
  // The time that the sound system takes to start counts towards the half second.
  timer1_->start();
  sound_.Play(DataFile("startup.wav"));
  ShowModal();
  timer1_->stop();
}

void frmSplash::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  picture_.paint(&painter, rect());
}

void frmSplash::mouseReleaseEvent(QMouseEvent* /*event*/) { hide(); }

}  // namespace quorvane
