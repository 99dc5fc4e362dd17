#include "platform/sdl/sdl_audio.h"

#include "platform/audio.h"
#include "platform/audio/mixer.h"

namespace plat::detail {

void SdlAudio::Callback(void* self, Uint8* stream, int len) {
  MixerRender(reinterpret_cast<std::int16_t*>(stream), len / 4, static_cast<SdlAudio*>(self)->rate_);
}

bool SdlAudio::Open(int& rate) {
  if (device_ != 0) {
    rate = rate_;
    return true;
  }
  if (tried_) return false;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  rate_ = have.freq;
  rate = rate_;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::Close() {
  if (device_ != 0 && SDL_WasInit(SDL_INIT_AUDIO)) SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void SdlAudio::Lock() {
  if (device_ != 0) SDL_LockAudioDevice(device_);
}

void SdlAudio::Unlock() {
  if (device_ != 0) SDL_UnlockAudioDevice(device_);
}

void SdlAudio::WaitForSound(int buffer, std::int64_t lengthUs) {
  // Never longer than the sound itself and a little slack.
  for (std::int64_t waited = 0; AudioIsPlaying(buffer) && waited < lengthUs + 1000000; waited += 10000) SDL_Delay(10);
}

}  // namespace plat::detail
