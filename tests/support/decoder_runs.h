// Counts the runs of StormLib's decoder of packed sectors, which the engine's reader calls for
// every packed sector, in this process and in every copy of it that a trial makes.
#pragma once

namespace quorvane {

struct DecoderRuns {
  int Here;
  int Anywhere;
};

// Counts from here on in this process, and makes each copy that it forks from now on crash in the
// decoder when `crashInCopies` is set.
void WatchDecoder(bool crashInCopies = false);
DecoderRuns DecoderRunsSoFar();

}  // namespace quorvane
