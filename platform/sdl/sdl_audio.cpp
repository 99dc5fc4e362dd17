#include "platform/sdl/sdl_audio.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/audio.h"
#include "platform/audio/device.h"
#include "platform/audio/voice_view.h"

namespace plat::detail {
namespace {

// A window that shows no frame (inactive, a box up) still hands its changes over this often.
constexpr std::uint64_t kIdleHandOverMs = 50;

SdlOpenAudioDeviceCall g_openDevice = SDL_OpenAudioDevice;

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void SetSdlOpenAudioDeviceCall(SdlOpenAudioDeviceCall call) { g_openDevice = call ? call : SDL_OpenAudioDevice; }

SdlAudio::~SdlAudio() {
  if (loader_.joinable()) loader_.join();
}

void SdlAudio::Callback(void* self, Uint8* stream, int len) {
  static_cast<SdlAudio*>(self)->Render(reinterpret_cast<std::int16_t*>(stream), len / 4);
}

void SdlAudio::Render(std::int16_t* out, int frames) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running_.swap(handed_);
  }
  for (Change_& c : running_) {
    c.run();
    made_ = c.serial;
  }
  running_.clear();
  MixerRender(out, frames, rate_);
  MixerReadings(fresh_);
  std::lock_guard<std::mutex> lock(mutex_);
  readings_.swap(fresh_);
  applied_ = made_;
}

bool SdlAudio::Open() {
  if (device_ != 0) return true;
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
  // The device may run at another rate than the one asked (48 kHz is common):
  // the mixer and the synthesiser take the rate it gives.
  device_ = g_openDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  rate_ = have.freq;
  // The soundfont takes a while to load: off the game thread, while the title shows.
  loader_ = std::thread([this, r = rate_] { built_ = SynthBuild(r); });
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::Close() {
  if (loader_.joinable()) loader_.join();
  if (device_ != 0 && SDL_WasInit(SDL_INIT_AUDIO)) SDL_CloseAudioDevice(device_);
  device_ = 0;
  // The audio thread is gone: what it never took is made here.
  for (Change_& c : handed_) c.run();
  for (Change_& c : pending_) c.run();
  handed_.clear();
  pending_.clear();
  if (!synthPlaced_) SynthFree(built_);
  built_ = BuiltSynth{};
  ReportWaits();
}

void SdlAudio::Change(std::uint64_t serial, std::function<void()> change) {
  if (device_ == 0) {
    change();
    return;
  }
  pending_.push_back({serial, std::move(change)});
}

void SdlAudio::HandOver() {
  if (device_ == 0) return;
  std::int64_t before = NowNs();
  // The audio thread holds the lock only for a swap: when it does, the
  // changes wait for the next frame rather than the frame for the lock.
  std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
  if (!lock.owns_lock()) return;
  lastHandOverMs_ = SDL_GetTicks64();
  std::int64_t waited = NowNs() - before;
  if (waited > longestWaitNs_) longestWaitNs_ = waited;
  ++handOvers_;
  for (Change_& c : pending_) handed_.push_back(std::move(c));
  pending_.clear();
  ViewTakeReadings(readings_, applied_);
}

void SdlAudio::Poll() {
  if (device_ != 0 && SDL_GetTicks64() - lastHandOverMs_ >= kIdleHandOverMs) HandOver();
}

void SdlAudio::PrepareSynth() {
  if (synthPlaced_ || device_ == 0) return;
  if (loader_.joinable()) loader_.join();
  synthPlaced_ = true;
  if (!built_.synth) return;
  BuiltSynth built = built_;
  ChangeAudio([built] { SynthFree(SynthInstall(built)); });
}

void SdlAudio::WaitForSound(int buffer, std::int64_t lengthUs) {
  HandOver();
  // Never longer than the sound itself and a little slack.
  for (std::int64_t waited = 0; waited < lengthUs + 1000000; waited += 10000) {
    SDL_Delay(10);
    HandOver();
    if (!AudioIsPlaying(buffer)) break;
  }
}

// SHOOTER_STATS=1 prints how the game thread fared with the lock.
void SdlAudio::ReportWaits() {
  if (!std::getenv("SHOOTER_STATS") || handOvers_ == 0) return;
  std::fprintf(stderr, "audio: %lld hand-overs, longest wait for the lock %.3f ms\n",
               static_cast<long long>(handOvers_), static_cast<double>(longestWaitNs_) / 1e6);
  handOvers_ = 0;
}

}  // namespace plat::detail
