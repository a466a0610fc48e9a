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

// Where a program that starts without standard input reads the test's questions.
inline constexpr int ProbeInput = 9;

// A process that outlives neither this object nor the test.
class Child : public QProcess {
 public:
  // With `withoutInput`, the program starts with its standard input closed, and what is written to
  // it reaches the descriptor ProbeInput instead.
  Child(const QString& program, const QStringList& arguments, const QProcessEnvironment& variables,
        bool withoutInput = false);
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
