// The start-up picture and sound.
#pragma once

#include <QTimer>

#include "common/dialog.h"
#include "common/sound_player.h"

namespace quorvane {

class frmSplash : public Dialog {
 public:
  explicit frmSplash(QWidget* owner);

  // Returns after half a second, or at a click. The sound plays on for as long as this object
  // lives.
  void Load();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QIcon picture_ = Icon("Splash");
  QTimer* timer1_ = Named<QTimer>("Timer1", this);
  SoundPlayer sound_;
  bool painted_ = false;
};

}  // namespace quorvane
