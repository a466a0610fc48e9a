/*
 * Shows message boxes and a one-line input dialog, and words the reports of failed file work.
 * ShowWarning, Ask and ReportFileError only compose a message and hand it to the platform, while
 * PresentMessageBox is the presenter that puts a message on the screen and turns the pressed
 * button into an Answer. InputBox bypasses that path and runs a dialog of its own around a
 * MapTextBox.
 */
#include "common/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "common/dialog.h"
#include "common/map_text_box.h"
#include "platform/folders.h"
#include "platform/write_errors.h"

namespace quorvane {
namespace {

// There is no default label, so a compiler can warn when a new icon lacks a case. A value that
// matches none gets no icon.
QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// The answer box is made by its member initialiser, after the base class and before the
// constructor's body, which needs it for the layout.
class InputDialog : public Dialog {
 public:
  InputDialog(QWidget* owner, const QString& prompt, const QString& title)
      : Dialog("InputBox", title, owner) {
    auto* cmdOK = Button("cmdOK", "OK");
    auto* cmdCancel = Button("cmdCancel", "Cancel");
    // The prompt may quote a name, in which "&" marks no access key.
    auto* lblPrompt = Label(prompt);
    lblPrompt->setWordWrap(true);
    SetFixedContent(Column({lblPrompt, txtAnswer_, Row({Stretch, cmdCancel, cmdOK})}), {420, 0});
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdCancel);
    OnClick(cmdOK, [this] { accept(); });
    // Hiding does not set the result to Accepted, which is what Load tests.
    OnClick(cmdCancel, [this] { hide(); });
  }

  // Accepting a blank box also gives an empty string, so callers cannot tell that from cancelling.
  // An initial text accepted unchanged comes back byte for byte.
  std::string Load(std::string_view initial) {
    txtAnswer_->SetText(initial);
    txtAnswer_->selectAll();
    ShowModal();
    return result() == Accepted ? txtAnswer_->Text() : std::string();
  }

 private:
  MapTextBox* txtAnswer_ = new MapTextBox("txtAnswer", MapTextBox::SingleLine);
};

// A message box sizes itself by its text alone.
void MakeRoomForTitle(QMessageBox& box, const QString& title) {
  // This relies on the message box laying itself out in a grid; with another layout the width is
  // left alone.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QFontMetrics metrics = box.fontMetrics();
  // The spacer goes in a new last row across all columns. It has no height, and its minimum width
  // keeps the box at least as wide as the title.
  grid->addItem(new QSpacerItem(metrics.horizontalAdvance(title) + TitleBarAllowance(metrics), 0,
                                QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

int TitleBarAllowance(const QFontMetrics& metrics) {
  constexpr int Buttons = 4;  // The icon, and the buttons to minimise, maximise and close.
  // Each of the four counts as twice the font height: at a height of 16 that makes 4 * 2 * 16 =
  // 128 pixels.
  return Buttons * 2 * metrics.height();
}

Answer PresentMessageBox(const Message& message) {
  // An open modal dialog is preferred as the owner over the active window. With neither, the box
  // has no owner.
  QWidget* const modal = QApplication::activeModalWidget();
  const QString title = QString::fromStdString(message.Title);
  QMessageBox box(IconOf(message.Icon), title, {}, QMessageBox::Ok,
                  modal ? modal : QApplication::activeWindow());
  box.setObjectName("MessageBox");
  // Names and paths in a message may contain "<" or "&", which automatic detection could take for
  // markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(QString::fromStdString(message.Text).replace("\r\n", "\n"));
  MakeRoomForTitle(box, title);
  if (message.Buttons == MessageButtons::Ok) {
    box.exec();
    return Answer::Ok;
  }

  const bool cancellable = message.Buttons == MessageButtons::YesNoCancel;
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  if (cancellable) box.addButton(QMessageBox::Cancel);
  // Every default but No, Cancel included, makes Yes the default button.
  box.setDefaultButton(message.Default == Answer::No ? QMessageBox::No : QMessageBox::Yes);
  // A message box takes its access keys without Alt, so a "y" typed into another window would do.
  if (message.Default == Answer::No) box.button(QMessageBox::Yes)->setText("Yes");
  const int pressed = box.exec();
  if (pressed == QMessageBox::Yes) return Answer::Yes;
  // Without a Cancel button whatever is not Yes counts as No, so closing the box never agrees to
  // anything.
  return pressed == QMessageBox::No || !cancellable ? Answer::No : Answer::Cancel;
}

void ShowWarning(std::string text, std::string title) {
  ShowMessage({std::move(text), std::move(title), MessageIcon::Exclamation});
}

Answer Ask(std::string text, std::string title, MessageButtons buttons, Answer defaultAnswer) {
  return ShowMessage(
      {std::move(text), std::move(title), MessageIcon::Exclamation, buttons, defaultAnswer});
}

// A reason of zero is false and drops its line, as an empty consequence does. The verb "save" with
// neither gives just "Could not save" and the path.
void ReportFileError(std::string_view verb, const Path& path, std::error_code reason,
                     std::string_view consequence) {
  ShowError("Could not " + std::string(verb) + ' ' + ShownPath(path).native() +
            (reason ? "\r\n" + DescribeWriteError(path, reason) : "") +
            (consequence.empty() ? "" : "\r\n" + std::string(consequence)));
}

std::string InputBox(QWidget* owner, const QString& prompt, const QString& title,
                     std::string_view initial) {
  return InputDialog(owner, prompt, title).Load(initial);
}

}  // namespace quorvane
