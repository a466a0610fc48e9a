/*
 * Keeps the groups of figures by name, runs each chosen one in a forked child, and times the work
 * that they hand over. FigureGroup's constructor fills the map before main begins; main walks it
 * in order of name, and MeasureGroup puts up the application, sandbox and engine around a group's
 * function. Seconds leaves the timing to Google Benchmark and takes the median, while
 * FastestInTurns and FastestSeconds drive Side and keep the minimum. Side and RestartClock share
 * runStart, through which a work can move the start of its own run.
 */
#include "report.h"

#include <StormLib.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include "quorvane/engine.h"
#include "support/message_recorder.h"
#include "support/sandbox.h"

namespace quorvane {
namespace {

constexpr int Repetitions = 7;
constexpr double SecondsPerRepetition = 0.1;

using Clock = std::chrono::steady_clock;
// Short enough that a build starting or ending on the machine changes little within a turn.
constexpr Clock::duration Turn = std::chrono::milliseconds(20);
constexpr double SecondsPerSide = 1;

Clock::time_point runStart;

struct Side {
  // Runs the work for a turn, at least once.
  void TakeTurn() {
    // The run that crosses the end is finished: a work of 3 ms without a reset gets about seven
    // runs in a turn, one of 100 ms gets one.
    const Clock::time_point end = Clock::now() + Turn;
    do {
      runStart = Clock::now();
      Timed.Work();
      const double seconds = std::chrono::duration<double>(Clock::now() - runStart).count();
      // The clock has been read by now, so a reset uses up the turn but adds nothing to Fastest or
      // Spent.
      if (Timed.Reset) Timed.Reset();
      Fastest = std::min(Fastest, seconds);
      Spent += seconds;
      ++Runs;
    } while (Clock::now() < end);
  }
  // With the default Least, a work of 1 ms needs some 1000 runs to fill the second; one of 400 ms
  // has filled it after three but goes on to five.
  bool Done() const { return Spent >= SecondsPerSide && Runs >= Least; }

  // Only a reference: the Timed must outlive its Side.
  const quorvane::Timed& Timed;
  int Least = LeastRuns;
  double Fastest = std::numeric_limits<double>::infinity();
  double Spent = 0;
  int Runs = 0;
};

class MedianReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") Median = run.GetAdjustedRealTime();
    }
  }

  double Median = 0;
};

std::map<std::string, void (*)()>& Groups() {
  // Built on first use, so a FigureGroup in another source file can register whichever file is
  // initialized first.
  static std::map<std::string, void (*)()> groups;
  return groups;
}

}  // namespace

double Seconds(const std::function<void()>& work, const std::function<void()>& reset) {
  const auto loop = [&](benchmark::State& state) {
    while (state.KeepRunning()) {
      work();
      if (!reset) continue;
      state.PauseTiming();
      reset();
      state.ResumeTiming();
    }
  };
  // The benchmark of an earlier call refers to arguments that may be gone, and would run again
  // with this one.
  benchmark::ClearRegisteredBenchmarks();
  benchmark::RegisterBenchmark("work", loop)
      ->Unit(benchmark::kSecond)
      ->UseRealTime()
      ->MinTime(SecondsPerRepetition)
      ->Repetitions(Repetitions);
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return reporter.Median;
}

Fastest FastestInTurns(const Timed& first, const Timed& second, int leastRuns) {
  Side one{first, leastRuns};
  Side other{second, leastRuns};
  while (!one.Done() || !other.Done()) {
    // A side that is done still takes its turns until the other is, so that the two keep
    // alternating.
    one.TakeTurn();
    other.TakeTurn();
  }
  return {one.Fastest, other.Fastest};
}

double FastestSeconds(const Timed& work) {
  Side side{work};
  while (!side.Done()) side.TakeTurn();
  return side.Fastest;
}

void RestartClock() { runStart = Clock::now(); }

double ViewCopySeconds() {
  const std::vector<Pixel> from(ViewWidth * ViewHeight, OpaqueBlack);
  std::vector<Pixel> to(from.size());
  return FastestSeconds({[&] {
    std::ranges::copy(from, to.begin());
    // Nothing reads the copy, so without this the compiler could drop it.
    benchmark::DoNotOptimize(to.data());
  }});
}

std::vector<std::uint8_t> BareScenario(const char* map) {
  HANDLE archive = nullptr;
  HANDLE file = nullptr;
  SFileOpenArchive(map, 0, MPQ_OPEN_READ_ONLY, &archive);
  SFileOpenFileEx(archive, ScenarioMember, SFILE_OPEN_FROM_MPQ, &file);
  std::vector<std::uint8_t> scenario(SFileGetFileSize(file, nullptr));
  DWORD read = 0;
  SFileReadFile(file, scenario.data(), scenario.size(), &read, nullptr);
  SFileCloseFile(file);
  SFileCloseArchive(archive);
  return scenario;
}

void Report(const std::string& what, double value, double atMost, const std::string& unit) {
  std::printf("%-62s %8.3f %-7s at most %-5g %s\n", what.c_str(), value, unit.c_str(), atMost,
              value <= atMost ? "ok" : "over");
  // The child leaves by _exit, which does not flush what stdio still holds.
  std::fflush(stdout);
}

FigureGroup::FigureGroup(const char* name, void (*measure)()) { Groups()[name] = measure; }

namespace {

int MeasureGroup(int argc, char** argv, void (*measure)()) {
  const QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const Sandbox sandbox;
  sandbox.Install();
  MessageRecorder messages;
  DLLOpen();
  measure();
  DLLClose();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace quorvane

// usage: quorvane_bench [GROUP...]
int main(int argc, char** argv) {
  using namespace quorvane;
  const std::vector<std::string> chosen(argv + 1, argv + argc);
  // Set before the fork, so that each child has it when it makes its QApplication.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUORVANE_BENCH_SCREEN);
  // The offscreen platform's remarks about itself would come between the figures.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  int failures = 0;
  for (const auto& [name, measure] : Groups()) {
    if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
    // Each group runs in a process of its own, so that what one group leaves in the process, its
    // caches and the layout of its heap, does not change the next one's figures: the peak memory
    // of five maps counted 12 MiB that the earlier groups had left.
    const pid_t child = fork();
    if (child == 0) _exit(MeasureGroup(argc, argv, measure));
    int status = 0;
    // A failed fork must be caught first: waitpid takes -1 as any child.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != EXIT_SUCCESS) {
      std::fprintf(stderr, "The figures of %s could not all be measured.\n", name.c_str());
      ++failures;
    }
  }
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
