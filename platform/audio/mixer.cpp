#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/synth.h"

namespace plat::detail {
namespace {

std::vector<Voice> g_voices;  // handle = index + 1

constexpr int kChunkFrames = 512;

float Attenuation(int hundredthsDb) {
  if (hundredthsDb <= -10000) return 0.0f;
  if (hundredthsDb >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

// One channel of one frame, in 16-bit units.
float Sample(const Voice& v, std::uint32_t frame, int channel) {
  const std::uint8_t* p = v.data.data() + static_cast<size_t>(frame) * v.blockAlign;
  if (v.format.bitsPerSample == 8) return static_cast<float>((static_cast<int>(p[channel]) - 128) * 256);
  std::int16_t s;
  std::memcpy(&s, p + channel * 2, 2);
  return static_cast<float>(s);
}

void MixVoice(Voice& v, float* acc, int frames, int rate) {
  const std::uint64_t end = static_cast<std::uint64_t>(v.frames) << 32;
  const std::uint64_t step = (static_cast<std::uint64_t>(v.frequency) << 32) / static_cast<std::uint64_t>(rate);
  const int right = v.format.channels == 2 ? 1 : 0;
  for (int i = 0; i < frames; ++i) {
    if (v.position >= end) {
      if (!v.loop) {
        v.playing = false;
        v.position = 0;
        return;
      }
      v.position %= end;
    }
    std::uint32_t index = static_cast<std::uint32_t>(v.position >> 32);
    std::uint32_t next = index + 1 < v.frames ? index + 1 : (v.loop ? 0 : index);
    float frac = static_cast<float>(v.position & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
    float l0 = Sample(v, index, 0), r0 = Sample(v, index, right);
    float l = l0 + (Sample(v, next, 0) - l0) * frac;
    float r = r0 + (Sample(v, next, right) - r0) * frac;
    acc[2 * i] += l * v.gainLeft;
    acc[2 * i + 1] += r * v.gainRight;
    v.position += step;
  }
}

}  // namespace

int MixerAdd(const AudioFormat& format, const void* data, std::uint32_t size) {
  if ((format.channels != 1 && format.channels != 2) || (format.bitsPerSample != 8 && format.bitsPerSample != 16))
    return 0;
  if (format.samplesPerSec < 100 || format.samplesPerSec > 100000 || !data) return 0;
  Voice v;
  v.live = true;
  v.format = format;
  v.blockAlign = format.channels * format.bitsPerSample / 8;
  v.frames = size / static_cast<std::uint32_t>(v.blockAlign);
  if (v.frames == 0) return 0;
  const std::uint8_t* bytes = static_cast<const std::uint8_t*>(data);
  v.data.assign(bytes, bytes + size);
  v.frequency = format.samplesPerSec;
  MixerUpdateGains(v);
  auto free = std::find_if(g_voices.begin(), g_voices.end(), [](const Voice& x) { return !x.live; });
  if (free != g_voices.end()) {
    *free = std::move(v);
    return static_cast<int>(free - g_voices.begin()) + 1;
  }
  g_voices.push_back(std::move(v));
  return static_cast<int>(g_voices.size());
}

void MixerRemove(int handle) {
  if (Voice* v = MixerVoice(handle)) *v = Voice{};
}

void MixerClear() { g_voices.clear(); }

Voice* MixerVoice(int handle) {
  if (handle < 1 || handle > static_cast<int>(g_voices.size())) return nullptr;
  Voice& v = g_voices[static_cast<size_t>(handle - 1)];
  return v.live ? &v : nullptr;
}

void MixerUpdateGains(Voice& v) {
  float gain = Attenuation(v.volume);
  v.gainLeft = gain * Attenuation(-std::max(v.pan, 0));
  v.gainRight = gain * Attenuation(std::min(v.pan, 0));
}

bool MixerAnyPlaying() {
  return std::any_of(g_voices.begin(), g_voices.end(), [](const Voice& v) { return v.live && v.playing; });
}

void MixerRender(std::int16_t* out, int frames, int rate) {
  float acc[2 * kChunkFrames];
  while (frames > 0) {
    int n = std::min(frames, kChunkFrames);
    std::fill(acc, acc + 2 * n, 0.0f);
    for (Voice& v : g_voices)
      if (v.live && v.playing) MixVoice(v, acc, n, rate);
    SynthMix(acc, n);
    for (int i = 0; i < 2 * n; ++i) {
      float s = std::clamp(acc[i], -32768.0f, 32767.0f);
      out[i] = static_cast<std::int16_t>(std::lround(s));
    }
    out += 2 * n;
    frames -= n;
  }
}

}  // namespace plat::detail
