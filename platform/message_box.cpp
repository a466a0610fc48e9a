/*
 * Hands each message to the newest presenter, or prints it when there is none. Presenters form a
 * stack linked through previous_, with current at its top.
 */
#include "platform/message_box.h"

#include <iostream>
#include <utility>

namespace quorvane {
namespace {

const MessagePresenter* current = nullptr;

Answer Print(const Message& message) {
  std::cerr << message.Title << ": " << message.Text << '\n';
  return message.Buttons == MessageButtons::Ok ? Answer::Ok : Answer::No;
}

}  // namespace

Answer ShowMessage(const Message& message) {
  return current ? current->present_(message) : Print(message);
}

void ShowError(std::string text, std::string title) {
  ShowMessage({std::move(text), std::move(title), MessageIcon::Error});
}

MessagePresenter::MessagePresenter(Function present)
    : present_(std::move(present)), previous_(std::exchange(current, this)) {}

// Ended out of order, this could make a destroyed presenter current again.
MessagePresenter::~MessagePresenter() { current = previous_; }

// Starts below this presenter, so its own function can call this without coming back to itself.
Answer MessagePresenter::PassOn(const Message& message) const {
  return previous_ ? previous_->present_(message) : Print(message);
}

}  // namespace quorvane
