// A list with room for every player slot, in four columns.
#pragma once

#include <QListWidget>

namespace quorvane {

class PlayerList : public QListWidget {
 public:
  enum Style { Plain, Checkable };

  explicit PlayerList(Style style);

  QSize sizeHint() const override { return minimumSizeHint(); }
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSize LeastCell() const;

  Style style_;
};

}  // namespace quorvane
