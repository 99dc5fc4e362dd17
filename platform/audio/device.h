// The run's audio device: SDL's, or the headless in-memory one.
#pragma once

namespace plat::detail {

// Opens the device unless it is open (or known to be missing); false without one.
bool AudioEnsureDevice();
int AudioRate();

// Held around every change the game thread makes: the SDL device lock, or in
// headless runs a catch-up of the rendering to the virtual clock first.
class AudioLock {
 public:
  AudioLock();
  // The message loop's look for a tune's end: rendering may wait while the tune cannot have ended.
  struct ForPoll {};
  explicit AudioLock(ForPoll);
  ~AudioLock();
  AudioLock(const AudioLock&) = delete;
  AudioLock& operator=(const AudioLock&) = delete;
};

// The sequencer's part of a reset.
void MciReset();

}  // namespace plat::detail
