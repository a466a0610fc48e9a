// Message boxes for the engine and the editor, shown by a presenter that can be replaced.
#pragma once

#include <functional>
#include <string>

namespace quorvane {

inline constexpr char ProgramTitle[] = "Quorvane";
inline constexpr char ErrorTitle[] = "Quorvane Error";

enum class MessageIcon { None, Information, Exclamation, Error };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// The texts are plain UTF-8, never markup.
struct Message {
  std::string Text;
  std::string Title = ProgramTitle;
  MessageIcon Icon = MessageIcon::None;
  MessageButtons Buttons = MessageButtons::Ok;
  Answer Default = Answer::Yes;  // Of a question: the button that Enter presses.
};

// With no presenter installed, prints the message to standard error and answers No or Ok.
Answer ShowMessage(const Message& message);

// A box with the error icon.
void ShowError(std::string text, std::string title = ErrorTitle);

// Presents every message for as long as it lives. Presenters end in reverse order of creation.
class MessagePresenter {
 public:
  using Function = std::function<Answer(const Message&)>;

  explicit MessagePresenter(Function present);
  ~MessagePresenter();
  MessagePresenter(const MessagePresenter&) = delete;
  MessagePresenter& operator=(const MessagePresenter&) = delete;

  // Shows a message the way it would have been shown without this presenter.
  Answer PassOn(const Message& message) const;

 private:
  friend Answer ShowMessage(const Message& message);

  Function present_;
  const MessagePresenter* previous_;
};

}  // namespace quorvane
