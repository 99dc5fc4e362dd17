// The SDL back end's audio device: one for the whole run, fed by our mixer
// from SDL's audio thread.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace plat::detail {

class SdlAudio {
 public:
  bool Open(int& rate);
  void Close();
  void Lock();
  void Unlock();
  void WaitForSound(int buffer, std::int64_t lengthUs);

 private:
  static void Callback(void* self, Uint8* stream, int len);
  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;  // a failed open is not retried every call
  int rate_ = 0;
};

}  // namespace plat::detail
