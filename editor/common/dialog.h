// The base of every window but the main one.
#pragma once

#include <QDialog>
#include <memory>
#include <utility>

#include "common/controls.h"

namespace quorvane {

// Enter and Escape press the buttons that the window names for them, and otherwise do nothing.
// Hiding a modal window ends its ShowModal.
class Dialog : public QDialog {
 protected:
  Dialog(const QString& name, const QString& caption, QWidget* owner);

  // The window is as large as its controls need, and at least `least`.
  void SetFixedContent(QLayout* content, QSize least = {});
  // It opens at `initial`, if that is larger still.
  void SetResizableContent(QLayout* content, QSize least = {}, QSize initial = {});

  void SetDefaultButton(QPushButton* button);
  void SetCancelButton(QPushButton* button) { cancelButton_ = button; }

  // Does nothing when the window is shown already.
  void ShowModal();
  void ShowModeless();

  // Runs when the user presses the close box, before the window is hidden.
  virtual void CloseBoxPressed() {}

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Place();

  QPushButton* defaultButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QSize least_;
  QSize initial_;
  bool fixed_ = false;
  bool placed_ = false;
};

// Keeps a window, frame and all, within the available area of its screen from now on: one that
// would be larger is given that area, and centred in it. The window manager tells the frame only
// once the window is shown, so the window is watched rather than sized once.
void KeepWithinScreen(QWidget& window);

// Creates a window on its first use.
template <typename Window, typename... Arguments>
Window& OnDemand(std::unique_ptr<Window>& window, Arguments&&... arguments) {
  if (!window) window = std::make_unique<Window>(std::forward<Arguments>(arguments)...);
  return *window;
}

}  // namespace quorvane
