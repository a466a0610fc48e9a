// Telling and asking the user. Every message goes through the platform's ShowMessage.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/files.h"
#include "platform/message_box.h"

class QFontMetrics;
class QWidget;

namespace quorvane {

// The presenter that the program installs: a real box above the active window, wide enough for
// its title.
Answer PresentMessageBox(const Message& message);
// What a title bar takes besides the title: the window's icon, its buttons and margins.
int TitleBarAllowance(const QFontMetrics& metrics);

// A box with the exclamation icon.
void ShowWarning(std::string text, std::string title = ProgramTitle);
Answer Ask(std::string text, std::string title, MessageButtons buttons,
           Answer defaultAnswer = Answer::Yes);

// Reports "Could not <verb> <path>" and, when it is known, why, and then what follows from it.
// Every verb with a reason writes.
void ReportFileError(std::string_view verb, const Path& path, std::error_code reason = {},
                     std::string_view consequence = {});

// Asks for one line of map text. The answer is empty when the user cancels.
std::string InputBox(QWidget* owner, const QString& prompt, const QString& title,
                     std::string_view initial = {});

}  // namespace quorvane
