/*
 * Runs a private X server with a window manager on it and sends input there through xdotool. Each
 * program is a Child, whose constructor, ReadLine and waits give up after PatienceMs by throwing.
 * The order matters: the server has to name its display before the window manager or any tool can
 * be started on it.
 */
#include "desktop.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QThread>
#include <csignal>
#include <stdexcept>

namespace quorvane {
namespace {

constexpr int PollMs = 10;

// With mouse bindings the window manager would hold each click back, and keys could overtake it.
constexpr char WindowManagerSettings[] = R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
  <mouse/>
  <keyboard><keybind key="A-F4"><action name="Close"/></keybind></keyboard>
</openbox_config>)";

// Starts from an empty environment, so nothing else of the caller's session gets through, its
// DISPLAY included.
QProcessEnvironment VariablesFor(const Sandbox& sandbox) {
  QProcessEnvironment variables;
  for (const char* name : {"PATH", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
    variables.insert(name, qEnvironmentVariable(name));
  }
  variables.insert("HOME", sandbox.Root().c_str());
  variables.insert("XDG_RUNTIME_DIR", sandbox.Root().c_str());
  variables.insert("LANG", "C.UTF-8");
  variables.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");  // Or a bus might be launched.
  return variables;
}

}  // namespace

// Tests the condition at least once. The sleep handles no Qt events, so a condition that waits for
// some must process them itself.
bool Eventually(const std::function<bool()>& condition) {
  const QDeadlineTimer deadline(PatienceMs);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(PollMs);
  }
  return true;
}

Child::Child(const QString& program, const QStringList& arguments,
             const QProcessEnvironment& variables, bool withoutInput) {
  setProcessEnvironment(variables);
  // Runs in the child between fork and exec. The death signal ends the child when the thread that
  // started it ends, even if no destructor runs.
  setChildProcessModifier([withoutInput] {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Moves the input pipe to descriptor ProbeInput, so the program starts with its standard input
    // closed.
    if (withoutInput && dup2(STDIN_FILENO, ProbeInput) == ProbeInput) ::close(STDIN_FILENO);
  });
  start(program, arguments);
  if (!waitForStarted(PatienceMs)) throw std::runtime_error("cannot run " + program.toStdString());
}

Child::~Child() {
  terminate();
  waitForFinished();
}

QString Child::ReadLine() {
  // Data may arrive as part of a line, so this waits until a whole one is there; the patience
  // starts anew with each piece.
  while (!canReadLine()) {
    if (!waitForReadyRead(PatienceMs)) {
      throw std::runtime_error(program().toStdString() + " ended or hangs\n" + Complaints());
    }
  }
  return readLine().trimmed();
}

// Keys must not repeat, however long a busy machine takes to release them.
Desktop::Desktop(const Sandbox& sandbox)
    : variables_(VariablesFor(sandbox)),
      server_("Xvfb",
              QProcess::splitCommand(u"-displayfd 1 -screen 0 1366x768x24 -dpi 96 -noreset -r"),
              variables_) {
  // Blocks until the server prints its number, so 5 becomes ":5".
  variables_.insert("DISPLAY", ':' + server_.ReadLine());
  const Path settings = sandbox.Root() / "openbox.xml";
  Put(settings, WindowManagerSettings);
  windowManager_.emplace("openbox",
                         QStringList{"--config-file", settings.c_str(), "--startup", "echo ready"},
                         variables_);
  while (windowManager_->ReadLine() != "ready") continue;
}

QString Desktop::Run(const QStringList& commands) const {
  Child tool("xdotool", commands, variables_);
  if (!tool.waitForFinished(PatienceMs) || tool.exitCode() != 0) {
    throw std::runtime_error("xdotool " + commands.join(' ').toStdString() + " failed\n" +
                             tool.Complaints());
  }
  return tool.readAll().trimmed();
}

}  // namespace quorvane
