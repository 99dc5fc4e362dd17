#include "platform/audio/device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/audio.h"
#include "platform/audio/mixer.h"
#include "platform/audio/synth.h"
#include "platform/backend.h"
#include "platform/draw_log.h"
#include "platform/headless.h"
#include "platform/plat.h"

namespace plat::detail {
namespace {

struct DeviceState {
  bool open = false;
  bool headless = false;
  bool tried = false;  // a failed SDL open is not retried every call
  SDL_AudioDeviceID sdl = 0;
  int rate = headless::kAudioRate;
  // Headless: frames rendered since the device opened at baseUs.
  std::int64_t baseUs = 0;
  std::int64_t renderedFrames = 0;
  bool missing = false;
  bool capture = false;
  std::vector<std::int16_t> captured;
};

DeviceState g_device;
bool g_exitHookSet = false;

// A jump of the virtual clock beyond this is not rendered (skipped silently).
constexpr std::int64_t kMaxCatchUpSeconds = 30;

void Callback(void*, Uint8* stream, int len) {
  MixerRender(reinterpret_cast<std::int16_t*>(stream), len / 4, g_device.rate);
}

void CloseAtExit() {
  if (g_device.sdl != 0 && SDL_WasInit(SDL_INIT_AUDIO)) SDL_CloseAudioDevice(g_device.sdl);
  g_device.sdl = 0;
  SynthShutdown();
  MixerClear();
}

bool OpenSdlDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Callback;
  SDL_AudioSpec have{};
  g_device.sdl = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (g_device.sdl == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  g_device.rate = have.freq;
  SDL_PauseAudioDevice(g_device.sdl, 0);
  return true;
}

void CatchUp() {
  if (!g_device.open || !g_device.headless) return;
  std::int64_t target = (headless::NowMicroseconds() - g_device.baseUs) * g_device.rate / 1000000;
  std::int64_t due = target - g_device.renderedFrames;
  g_device.renderedFrames = target;
  if (due <= 0) return;
  due = std::min(due, kMaxCatchUpSeconds * g_device.rate);
  std::int16_t block[2 * 1024];
  while (due > 0) {
    int n = static_cast<int>(std::min<std::int64_t>(due, 1024));
    MixerRender(block, n, g_device.rate);
    if (g_device.capture) g_device.captured.insert(g_device.captured.end(), block, block + 2 * n);
    due -= n;
  }
}

}  // namespace

bool AudioEnsureDevice() {
  if (g_device.open) return true;
  if (!g_exitHookSet) {
    std::atexit(CloseAtExit);
    g_exitHookSet = true;
  }
  if (IsHeadless()) {
    if (g_device.missing) return false;
    g_device.rate = headless::kAudioRate;
    g_device.baseUs = headless::NowMicroseconds();
    g_device.renderedFrames = 0;
    g_device.headless = true;
  } else {
    if (g_device.tried) return false;
    g_device.tried = true;
    if (!OpenSdlDevice()) return false;
  }
  g_device.open = true;
  return true;
}

int AudioRate() { return g_device.rate; }

AudioLock::AudioLock() {
  if (g_device.sdl != 0) SDL_LockAudioDevice(g_device.sdl);
  CatchUp();
}

AudioLock::~AudioLock() {
  if (g_device.sdl != 0) SDL_UnlockAudioDevice(g_device.sdl);
}

void ResetAudio() {
  // The SDL device, once open, stays for the run (until SDL itself quits).
  if (g_device.sdl != 0 && SDL_WasInit(SDL_INIT_AUDIO)) return;
  MciReset();
  SynthUnload();
  MixerClear();
  g_device = DeviceState{};
}

}  // namespace plat::detail

namespace plat {

using detail::AudioLock;

bool AudioOpen() {
  if (!detail::AudioEnsureDevice()) return false;
  AudioLock lock;
  detail::MixerClear();
  return true;
}

bool AudioAvailable() { return detail::g_device.open; }

int AudioCreateBuffer(const AudioFormat& format, const void* data, std::uint32_t size) {
  if (!detail::g_device.open) return 0;
  AudioLock lock;
  return detail::MixerAdd(format, data, size);
}

void AudioReleaseBuffer(int buffer) {
  AudioLock lock;
  detail::MixerRemove(buffer);
}

void AudioPlay(int buffer, bool loop) {
  if (detail::DrawLogOn()) detail::LogSound(buffer, loop);
  AudioLock lock;
  if (detail::Voice* v = detail::MixerVoice(buffer)) {
    v->playing = true;
    v->loop = loop;
  }
}

void AudioStop(int buffer) {
  AudioLock lock;
  if (detail::Voice* v = detail::MixerVoice(buffer)) v->playing = false;
}

void AudioSetPosition(int buffer, std::uint32_t bytes) {
  AudioLock lock;
  if (detail::Voice* v = detail::MixerVoice(buffer)) {
    std::uint32_t frame = std::min(bytes / static_cast<std::uint32_t>(v->blockAlign), v->frames);
    v->position = static_cast<std::uint64_t>(frame) << 32;
  }
}

std::uint32_t AudioGetPosition(int buffer) {
  AudioLock lock;
  detail::Voice* v = detail::MixerVoice(buffer);
  return v ? static_cast<std::uint32_t>(v->position >> 32) * static_cast<std::uint32_t>(v->blockAlign) : 0;
}

void AudioWrite(int buffer, std::uint32_t offset, const void* data, std::uint32_t size) {
  AudioLock lock;
  detail::Voice* v = detail::MixerVoice(buffer);
  if (!v || v->data.empty()) return;
  const std::size_t total = v->data.size();
  const std::uint8_t* bytes = static_cast<const std::uint8_t*>(data);
  std::size_t at = offset % total;
  // Zero bytes are silence at 16 bits only; 8-bit samples centre on 128.
  const int silence = v->format.bitsPerSample == 8 ? 0x80 : 0;
  // Never more than the buffer holds: a longer write would only overwrite itself.
  std::size_t left = std::min<std::size_t>(size, total);
  while (left > 0) {
    std::size_t n = std::min(left, total - at);
    if (bytes) {
      std::memcpy(v->data.data() + at, bytes, n);
      bytes += n;
    } else {
      std::memset(v->data.data() + at, silence, n);
    }
    left -= n;
    at = 0;
  }
}

bool AudioIsPlaying(int buffer) {
  AudioLock lock;
  detail::Voice* v = detail::MixerVoice(buffer);
  return v && v->playing;
}

void AudioSetVolume(int buffer, int volume) {
  AudioLock lock;
  if (detail::Voice* v = detail::MixerVoice(buffer)) {
    v->volume = std::clamp(volume, -10000, 0);
    detail::MixerUpdateGains(*v);
  }
}

void AudioSetPan(int buffer, int pan) {
  AudioLock lock;
  if (detail::Voice* v = detail::MixerVoice(buffer)) {
    v->pan = std::clamp(pan, -10000, 10000);
    detail::MixerUpdateGains(*v);
  }
}

void AudioSetFrequency(int buffer, std::uint32_t hz) {
  AudioLock lock;
  if (detail::Voice* v = detail::MixerVoice(buffer)) v->frequency = std::clamp<std::uint32_t>(hz, 100, 100000);
}

std::uint32_t AudioGetFrequency(int buffer) {
  AudioLock lock;
  detail::Voice* v = detail::MixerVoice(buffer);
  return v ? v->frequency : 0;
}

bool AudioSetPrimaryFormat(int channels, std::uint32_t rate, int bits) {
  if (!detail::g_device.open) return false;
  return (channels == 1 || channels == 2) && (bits == 8 || bits == 16) && rate >= 100 && rate <= 100000;
}

void AudioPlayBlocking(const AudioFormat& format, const void* data, std::uint32_t size) {
  int buffer = AudioCreateBuffer(format, data, size);
  if (buffer == 0) return;
  AudioPlay(buffer, false);
  std::int64_t lengthUs =
      static_cast<std::int64_t>(size / static_cast<std::uint32_t>(format.channels * format.bitsPerSample / 8)) *
      1000000 / format.samplesPerSec;
  if (detail::g_device.headless) {
    headless::AdvanceMicroseconds(lengthUs);
  } else {
    // Never longer than the sound itself and a little slack.
    for (std::int64_t waited = 0; AudioIsPlaying(buffer) && waited < lengthUs + 1000000; waited += 10000)
      SDL_Delay(10);
  }
  AudioReleaseBuffer(buffer);
}

}  // namespace plat

namespace plat::headless {

void SetAudioDeviceMissing(bool missing) { detail::g_device.missing = missing; }

void SetAudioCapture(bool on) {
  detail::AudioLock lock;
  detail::g_device.capture = on;
}

const std::vector<std::int16_t>& AudioCaptured() {
  detail::AudioLock lock;
  return detail::g_device.captured;
}

void ClearAudioCaptured() {
  detail::AudioLock lock;
  detail::g_device.captured.clear();
}

}  // namespace plat::headless
