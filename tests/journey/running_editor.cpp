#include "running_editor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace quorvane {
namespace {

// What the probe answers when Qt has no active window.
constexpr char NoActiveWindow[] = "no window is active";

QProcessEnvironment WithProbe(QProcessEnvironment variables, bool withoutInput) {
  if (withoutInput) variables.insert("QUORVANE_PROBE_INPUT", QString::number(ProbeInput));
  variables.insert("QT_PLUGIN_PATH", PROBE_FOLDER);
  variables.insert("QT_QPA_GENERIC_PLUGINS", "probe");
  variables.insert("LSAN_OPTIONS", "print_suppressions=0:suppressions=" KNOWN_LEAKS);
  return variables;
}

}  // namespace

QStringList RunningEditor::Place::MoveTo(QPoint at) const {
  at += Rect.topLeft();
  return {"mousemove", "--window", NativeWindow, QString::number(at.x()), QString::number(at.y())};
}

RunningEditor::RunningEditor(const Desktop& desktop, const Path& program, bool withoutInput)
    : desktop_(desktop),
      program_(program.c_str(), {}, WithProbe(desktop.Variables(), withoutInput), withoutInput) {}

RunningEditor::Place RunningEditor::Locate(const QString& control, const QString& item) {
  const QString question = QStringList{window_, control, item}.join('\t');
  QString answer;
  const bool found = Eventually([&] {
    program_.write(question.toUtf8() + '\n');
    answer = program_.ReadLine();
    // Closed in the instant after Qt called it active, a window leaves Qt without any, and a busy
    // window manager may not hand the focus on: the user would click the window that is left.
    if (answer == NoActiveWindow) {
      desktop_.Run({"search", "--onlyvisible", "--pid", QString::number(program_.processId()),
                    "windowactivate"});
    }
    return answer.front().isDigit();
  });
  if (!found) {
    throw std::runtime_error(
        ("cannot reach " + question.simplified() + ": " + answer).toStdString() + '\n' +
        program_.Complaints());
  }
  const QStringList fields = answer.split(' ');
  return {fields[0], {fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt()}};
}

void RunningEditor::In(const QString& window) {
  window_ = window;
  // Qt may call a window active before the window manager has given it the focus. If it is closed
  // in that instant, Qt is left without any active window.
  const QString native = Locate({}).NativeWindow;
  if (!Eventually([&] { return desktop_.Run({"getwindowfocus", "-f"}) == native; })) {
    throw std::runtime_error(window.toStdString() + " did not get the focus");
  }
}

void RunningEditor::Stroke(const Place& start, QPoint from, const Place& end, QPoint to) {
  // The press may close the window, so a click must not refer to it again.
  const QStringList travel = start.MoveTo(from) == end.MoveTo(to) ? QStringList() : end.MoveTo(to);
  desktop_.Run(start.MoveTo(from) + QStringList{"mousedown", "1"} + travel +
               QStringList{"mouseup", "1"});
}

void RunningEditor::Click(const QString& control) { ClickItem(control, {}); }

void RunningEditor::Click(const QString& control, QPoint at) { Drag(control, at, at); }

void RunningEditor::ClickItem(const QString& list, const QString& text) {
  const Place place = Locate(list, text);
  Stroke(place, place.Middle(), place, place.Middle());
}

void RunningEditor::Drag(const QString& control, QPoint from, QPoint to) {
  const Place place = Locate(control);
  Stroke(place, from, place, to);
}

void RunningEditor::DragOnto(const QString& control, const QString& target) {
  const Place start = Locate(control);
  const Place end = Locate(target);
  Stroke(start, start.Middle(), end, end.Middle());
}

void RunningEditor::ChooseMenu(const QString& menu, const QString& entry) {
  Click(menu);
  Click(entry);
}

void RunningEditor::Enter(const QString& box, const QString& text) {
  Click(box);
  Press("ctrl+a");
  Type(text);
}

void RunningEditor::Press(const QString& key) { desktop_.Run({"key", key}); }

void RunningEditor::Type(const QString& text) { desktop_.Run({"type", "--", text}); }

Path RunningEditor::Descriptor(int number) const {
  std::error_code error;
  return std::filesystem::read_symlink(
      "/proc/" + std::to_string(program_.processId()) + "/fd/" + std::to_string(number), error);
}

void RunningEditor::ExpectCleanExit() {
  ASSERT_TRUE(program_.waitForFinished(PatienceMs)) << "the program is still running";
  EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program_.exitCode(), 0);
  EXPECT_EQ(program_.Complaints(), "");
  EXPECT_EQ(program_.readAllStandardOutput().toStdString(), "");
}

}  // namespace quorvane
