// A sound device that a test opens, breaks and takes away, behind the interface that the program
// plays through.
#pragma once

#include "common/sound_output.h"

namespace quorvane {

class FakeSoundDevice {
 public:
  // For the program to play through. The device must outlive it.
  std::unique_ptr<SoundOutput> Output() { return std::make_unique<Connection>(*this); }

  // Fails while it plays, as a stream does whose sound server goes away. It tells every time,
  // which Qt's would not, so that what hears it has to guard itself.
  void Break() const {
    if (playing_ && playing_->Failed) playing_->Failed(SoundFault::DeviceLost);
  }

  bool IsPlaying() const { return playing_ != nullptr; }

  bool Opens = true;  // Else it fails to open, as a device does whose server has gone.
  int Starts = 0;     // That opened.

 private:
  class Connection final : public SoundOutput {
   public:
    explicit Connection(FakeSoundDevice& device) : device_(device) {}
    ~Connection() override { Stop(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    std::optional<SoundFault> Start(const Wave& /*wave*/) override {
      Stop();
      if (!device_.Opens) return SoundFault::NoDevice;
      ++device_.Starts;
      device_.playing_ = this;
      return std::nullopt;
    }
    void Stop() override {
      if (device_.playing_ == this) device_.playing_ = nullptr;
    }

   private:
    FakeSoundDevice& device_;
  };

  SoundOutput* playing_ = nullptr;
};

}  // namespace quorvane
