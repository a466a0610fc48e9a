#include "support/decoder_runs.h"

#include <StormLib.h>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <new>

namespace {

// In memory that the copies share with this process, so that what they count is seen here.
struct Watch {
  std::atomic<int> Anywhere;
  std::atomic<bool> CrashInCopies;
  pid_t Watcher;
};
int runsHere = 0;

Watch& Shared() {
  static auto* const watch =
      new (mmap(nullptr, sizeof(Watch), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
          Watch{};
  return *watch;
}

}  // namespace

// Stands in front of StormLib's own for the engine, which finds this one first.
int WINAPI SCompDecompress(void* out, int* outSize, void* in, int inSize) {
  static auto* const decoder =
      reinterpret_cast<decltype(&SCompDecompress)>(dlsym(RTLD_NEXT, "SCompDecompress"));
  Watch& watch = Shared();
  ++watch.Anywhere;
  if (getpid() == watch.Watcher) {
    ++runsHere;
  } else if (watch.CrashInCopies) {
    std::raise(SIGSEGV);
  }
  return decoder(out, outSize, in, inSize);
}

namespace quorvane {

void WatchDecoder(bool crashInCopies) {
  Shared().Watcher = getpid();
  Shared().CrashInCopies = crashInCopies;
}

DecoderRuns DecoderRunsSoFar() { return {runsHere, Shared().Anywhere}; }

}  // namespace quorvane
