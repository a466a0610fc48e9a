#include "support/decoder_runs.h"

#include <StormLib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/sandbox.h"

namespace {

int runsHere = 0;
quorvane::Path watched;

}  // namespace

// Stands in front of StormLib's own for the engine, which finds this one first.
int WINAPI SCompDecompress(void* out, int* outSize, void* in, int inSize) {
  static auto* const decoder =
      reinterpret_cast<decltype(&SCompDecompress)>(dlsym(RTLD_NEXT, "SCompDecompress"));
  ++runsHere;
  return decoder(out, outSize, in, inSize);
}

namespace quorvane {

void WatchDecoder(const Path& folder) {
  std::filesystem::create_directories(folder);
  watched = folder;
  setenv("QUORVANE_DECODER_WATCH", folder.c_str(), 1);
  setenv("LD_PRELOAD", QUORVANE_DECODER_WATCH, 1);
  // A sanitized program wants its runtime loaded first, which the stand-in is not.
  const char* options = std::getenv("ASAN_OPTIONS");
  const std::string linkOrder = "verify_asan_link_order=0";
  setenv("ASAN_OPTIONS",
         options ? (std::string(options) + ":" + linkOrder).c_str() : linkOrder.c_str(), 1);
}

DecoderRuns DecoderRunsSoFar() {
  return {runsHere, static_cast<int>(Contents(watched / "runs").size())};
}

CrashingDecoderApart::CrashingDecoderApart() { Put(watched / "crash", ""); }

CrashingDecoderApart::~CrashingDecoderApart() { std::filesystem::remove(watched / "crash"); }

}  // namespace quorvane
