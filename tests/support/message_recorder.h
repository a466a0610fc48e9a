// Stands in for the user at message boxes.
#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/message_box.h"

namespace quorvane {

class MessageRecorder {
 public:
  // Queues the answers to the next questions. Any further question is answered No.
  void WillAnswer(std::initializer_list<Answer> answers) {
    answers_.insert(answers_.end(), answers);
  }

  // The messages shown since the last call.
  std::vector<Message> Take() { return std::exchange(shown_, {}); }

 private:
  Answer Present(const Message& message) {
    shown_.push_back(message);
    if (message.Buttons == MessageButtons::Ok) return Answer::Ok;
    if (answers_.empty()) return Answer::No;
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  std::vector<Message> shown_;
  std::deque<Answer> answers_;
  MessagePresenter presenter_{[this](const Message& message) { return Present(message); }};
};

inline void PrintTo(const Message& message, std::ostream* out) {
  *out << '[' << message.Title << "] " << message.Text;
}

MATCHER_P2(IsMessage, title, textPart, "") {
  return arg.Title == title && arg.Text.find(textPart) != std::string::npos;
}

}  // namespace quorvane
