// A screen of a test's own, with a window manager. Whatever goes wrong on it throws.
#pragma once

#include <QProcess>
#include <functional>
#include <string>

#include "support/sandbox.h"

namespace quorvane {

// Generous, for a loaded machine and the sanitizers. Only a failing test waits this long.
inline constexpr int PatienceMs = 90'000;

// False when patience runs out.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);

// A process that outlives neither this object nor the test.
class Child : public QProcess {
 public:
  Child(const QString& program, const QStringList& arguments, const QProcessEnvironment& variables);
  ~Child() override;

  // The next line of its standard output.
  QString ReadLine();
  // What it has written to standard error since the last call.
  std::string Complaints() { return readAllStandardError().toStdString(); }
};

class Desktop {
 public:
  explicit Desktop(const Sandbox& sandbox);

  // For a program on this screen. Nothing of the user's session is in it.
  const QProcessEnvironment& Variables() const { return variables_; }
  // Has xdotool run these commands, and answers what it printed.
  QString Run(const QStringList& commands) const;

 private:
  QProcessEnvironment variables_;
  Child server_;
  std::optional<Child> windowManager_;
};

}  // namespace quorvane
