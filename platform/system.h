// The clock, the user's folders and the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/files.h"

namespace quorvane {

// Milliseconds since the system started, wrapping round.
std::uint32_t TickCount();

// Where the registry lives: $XDG_CONFIG_HOME/Quorvane. It may not exist yet.
Path ConfigFolder();

// Where traces go: $XDG_STATE_HOME/Quorvane. It may not exist yet.
Path StateFolder();

// Makes a write beyond the file-size limit fail like any other, instead of ending the process.
void SurviveFileSizeLimit();

// Whether a process of this id runs here. One that is not ours to signal runs too.
bool ProcessRuns(int pid);

// A program of the system's own that is started once, kept for the run and asked to do work that
// could crash or hang this process. A request goes to its standard input and the answer comes from
// its standard output, each as its length (64 bits) and then its bytes. It never outlives this
// process: it ends at the end of its input, and when the thread that started it ends.
class HelperProgram {
 public:
  explicit HelperProgram(Path program) : program_(std::move(program)) {}
  ~HelperProgram();
  HelperProgram(const HelperProgram&) = delete;
  HelperProgram& operator=(const HelperProgram&) = delete;

  enum class Outcome {
    Answered,
    Failed,      // It crashed, hung or answered more than it may. The next request starts it anew.
    NotStarted,  // It is missing, or no process can be started, as under a limit on processes.
  };
  // Hands `request` to the program and waits for its answer, of at most `room` bytes.
  Outcome Ask(ByteSpan request, std::size_t room, Bytes& answer);

 private:
  bool Start();
  void Stop();

  Path program_;
  int process_ = -1;
  int socket_ = -1;
  // The process that started it. A copy made by fork() inherits the socket but must not share it.
  int owner_ = -1;
};

// For the helper program: ends it when the process that started it, whose id is given, ends.
void EndWithStarter(int starter);
// For the helper program: the next request, or nothing at the end of the input.
std::optional<Bytes> ReadRequest();
[[nodiscard]] bool WriteAnswer(ByteSpan answer);

// Gives the memory that the process has freed back to the system, where the allocator keeps it.
void GiveBackFreedMemory();

}  // namespace quorvane
