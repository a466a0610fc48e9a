// Stands in front of StormLib's decoder of packed sectors in the unpacking program, where the tests
// load it: it counts the decoder's runs there, and crashes the program on demand (decoder_runs.h).
#include <StormLib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

int WINAPI SCompDecompress(void* out, int* outSize, void* in, int inSize) {
  static auto* const decoder =
      reinterpret_cast<decltype(&SCompDecompress)>(dlsym(RTLD_NEXT, "SCompDecompress"));
  if (const char* folder = std::getenv("QUORVANE_DECODER_WATCH")) {
    if (access((std::string(folder) + "/crash").c_str(), F_OK) == 0) std::raise(SIGSEGV);
    const int runs = open((std::string(folder) + "/runs").c_str(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (runs >= 0 && write(runs, "r", 1) == 1) close(runs);
  }
  return decoder(out, outSize, in, inSize);
}
