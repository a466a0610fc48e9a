// Where the sound player is heard: the system's sound device, or a stand-in that tests control.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "common/wave_file.h"

namespace quorvane {

// Why a sound is not heard, or not to its end.
enum class SoundFault {
  NoDevice,    // No sound device would open.
  DeviceLost,  // The device failed while the sound played, as when its sound server goes.
  NoProgram,   // The sound program is missing, would not start, or ended without saying why.
};

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Plays the samples in place of any sound before them, and returns at once: with nothing, or
  // with the fault when it is plain at once that they cannot be played. A device that fails to
  // open may also tell later, through Failed.
  virtual std::optional<SoundFault> Start(const Wave& wave) = 0;
  virtual void Stop() = 0;

  // Called from the event loop, at most once for each start, when the device fails before the
  // sound has been played out; never after Stop or the next start.
  std::function<void(SoundFault)> Failed;
};

// The system's default device, looked for afresh at each start: each sound is played by a program
// of its own, the sound program beside the running one. Start fails at once only when that cannot
// be started; a device that cannot be opened tells through Failed.
std::unique_ptr<SoundOutput> SystemSoundOutput();
// The same, through the sound program at that path.
std::unique_ptr<SoundOutput> SoundProgramOutput(const Path& program);

// The system's default device, opened in this process, as the sound program does. Start fails
// with NoDevice when no device could be found, or it would not open or take the format. `playedOut`
// is called from the event loop when a sound has been played to its end.
std::unique_ptr<SoundOutput> DeviceSoundOutput(std::function<void()> playedOut = {});

}  // namespace quorvane
