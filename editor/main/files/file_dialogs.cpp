#include "main/files/file_dialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <optional>

#include "common/paths.h"

namespace quorvane {
namespace {

// Qt takes the patterns from a last pair of parentheses, which the dialog then hides.
QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    filters << parts[i] + " (" + QString(parts[i + 1]).replace("*.*", "*").replace(';', ' ') + ')';
  }
  return filters;
}

class FileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  // Qt adds the default extension only to a name without a point, and so not to "Arena v1.3".
  void accept() override {
    static const QRegularExpression extension(R"(\.[A-Za-z]\w{0,3}$)");
    const QFileInfo file(selectedFiles().value(0));
    if (acceptMode() == AcceptSave && !defaultSuffix().isEmpty() && !file.fileName().isEmpty() &&
        !file.exists() && !file.fileName().contains(extension)) {
      findChild<QLineEdit*>("fileNameEdit")->setText(file.filePath() + '.' + defaultSuffix());
    }
    QFileDialog::accept();
  }
};

// One dialog serves every request of a window, as the main window's common dialog does. A new one
// for each would save Qt's state of it and wait for its thread that reads the folder each time it
// closed, which took longer than opening a large map.
FileDialog& CommonDialog(QWidget& window) {
  auto* dialog = window.findChild<FileDialog*>("cdlMain", Qt::FindDirectChildrenOnly);
  if (!dialog) {
    dialog = new FileDialog(&window);
    dialog->setObjectName("cdlMain");
    // Qt's own dialog matches patterns in any case, and adds the extension before it asks about
    // overwriting; the desktops' dialogs may do neither.
    dialog->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  }
  return *dialog;
}

Path Choose(QWidget* owner, const FileRequest& request, QFileDialog::AcceptMode mode) {
  // Above the window that asks, which may be a dialog of its own.
  QWidget* const active = QApplication::activeWindow();
  QWidget* const parent = active ? active : owner;
  std::optional<FileDialog> own;
  FileDialog& dialog = parent ? CommonDialog(*parent) : own.emplace();
  dialog.setWindowTitle(request.Title);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilters(NameFilters(request.Filter));
  dialog.setDefaultSuffix(request.DefaultExt);
  if (std::error_code ignored; std::filesystem::is_directory(request.InitDir, ignored)) {
    dialog.setDirectory(ToText(request.InitDir));
  }
  // As in a new dialog: an empty name would leave the last name and file chosen in place, and the
  // control that last had the focus would take the keys.
  auto& name = *dialog.findChild<QLineEdit*>("fileNameEdit");
  name.clear();
  for (const char* files : {"listView", "treeView"}) {
    if (auto* view = dialog.findChild<QAbstractItemView*>(files)) view->clearSelection();
  }
  dialog.selectFile(request.InitFile);
  name.setFocus();
  const bool chosen = dialog.exec() == QDialog::Accepted;
  // The list of completions for a typed name is a window of its own, which the dialog leaves shown.
  if (QCompleter* completions = name.completer(); completions && completions->popup()) {
    completions->popup()->hide();
  }
  return chosen ? ToPath(dialog.selectedFiles().value(0)) : Path();
}

}  // namespace

Path ChooseFileToOpen(QWidget* owner, const FileRequest& request) {
  return Choose(owner, request, QFileDialog::AcceptOpen);
}

Path ChooseFileToSave(QWidget* owner, const FileRequest& request) {
  return Choose(owner, request, QFileDialog::AcceptSave);
}

}  // namespace quorvane
