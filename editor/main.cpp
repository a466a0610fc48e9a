// The editor program.

#include <QApplication>

#include "common/messages.h"
#include "main/frm_map.h"
#include "platform/open_file.h"
#include "platform/system.h"

int main(int argc, char** argv) {
  using namespace quorvane;
  // Before anything opens a file, or the window system's connection, that could take one of their
  // numbers.
  ReclaimStandardDescriptors();
  SurviveFileSizeLimit();
  const QApplication application(argc, argv);
  QApplication::setApplicationName(ProgramTitle);
  QApplication::setWindowIcon(Icon("Application"));
  const MessagePresenter messageBoxes(PresentMessageBox);

  frmMap window;
  return window.Start() ? QApplication::exec() : EXIT_FAILURE;
}
