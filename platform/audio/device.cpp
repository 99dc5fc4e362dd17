#include "platform/audio/device.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/audio.h"
#include "platform/audio/mixer.h"
#include "platform/audio/synth.h"
#include "platform/backend.h"
#include "platform/draw_log.h"

namespace plat::detail {
namespace {

struct DeviceState {
  bool open = false;
  int rate = 0;
};

DeviceState g_device;
bool g_exitHookSet = false;

// The audio thread must stop before the synthesiser and the voices go.
void CloseAtExit() {
  if (HasBackend()) Current().CloseAudioDevice();
  g_device.open = false;
  SynthShutdown();
  MixerClear();
}

}  // namespace

bool AudioEnsureDevice() {
  if (g_device.open) return true;
  if (!g_exitHookSet) {
    std::atexit(CloseAtExit);
    g_exitHookSet = true;
  }
  int rate = 0;
  if (!Current().OpenAudioDevice(rate)) return false;
  g_device.rate = rate;
  g_device.open = true;
  return true;
}

int AudioRate() { return g_device.rate; }

AudioLock::AudioLock() { Current().LockAudio(); }
AudioLock::AudioLock(ForPoll) { Current().LockAudioForPoll(); }
AudioLock::~AudioLock() { Current().UnlockAudio(); }

void ResetAudio() {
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
  detail::Current().WaitForSound(buffer, lengthUs);
  AudioReleaseBuffer(buffer);
}

}  // namespace plat
