// Counts the runs of StormLib's decoder of packed sectors, which the engine's reader calls for
// every packed sector, in this process and in the unpacking program, which the engine starts for
// the sectors that could crash the decoder.
#pragma once

#include "platform/files.h"

namespace quorvane {

struct DecoderRuns {
  int Here;
  int Apart;
};

// Counts from here on, in this process and in every unpacking program started from now on. The
// program's counts are kept in `folder`.
void WatchDecoder(const Path& folder);
DecoderRuns DecoderRunsSoFar();

// While it lives, the decoder crashes in the unpacking programs that are watched.
class CrashingDecoderApart {
 public:
  CrashingDecoderApart();
  ~CrashingDecoderApart();
  CrashingDecoderApart(const CrashingDecoderApart&) = delete;
  CrashingDecoderApart& operator=(const CrashingDecoderApart&) = delete;
};

}  // namespace quorvane
