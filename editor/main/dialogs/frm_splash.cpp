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
  timer1_->start();
  ShowModal();
  timer1_->stop();
}

void frmSplash::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  picture_.paint(&painter, rect());
  // The sound system may be slow to start, so it does that while the picture is on the screen.
  if (std::exchange(painted_, true)) return;
  QTimer::singleShot(0, this, [this] { sound_.Play(DataFile("startup.wav")); });
}

void frmSplash::mouseReleaseEvent(QMouseEvent* /*event*/) { hide(); }

}  // namespace quorvane
