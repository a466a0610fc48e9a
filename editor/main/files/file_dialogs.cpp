#include "main/files/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>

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

Path Choose(QWidget* owner, const FileRequest& request, QFileDialog::AcceptMode mode) {
  QWidget* const active = QApplication::activeWindow();
  FileDialog dialog(active ? active : owner, request.Title);
  dialog.setObjectName("cdlMain");
  // Qt's own dialog matches patterns in any case, and adds the extension before it asks about
  // overwriting; the desktops' dialogs may do neither.
  dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  dialog.setNameFilters(NameFilters(request.Filter));
  dialog.setDefaultSuffix(request.DefaultExt);
  if (std::error_code ignored; std::filesystem::is_directory(request.InitDir, ignored)) {
    dialog.setDirectory(ToText(request.InitDir));
  }
  dialog.selectFile(request.InitFile);
  return dialog.exec() == QDialog::Accepted ? ToPath(dialog.selectedFiles().value(0)) : Path();
}

}  // namespace

Path ChooseFileToOpen(QWidget* owner, const FileRequest& request) {
  return Choose(owner, request, QFileDialog::AcceptOpen);
}

Path ChooseFileToSave(QWidget* owner, const FileRequest& request) {
  return Choose(owner, request, QFileDialog::AcceptSave);
}

}  // namespace quorvane
