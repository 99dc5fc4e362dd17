/*
 * Keeps voices in a vector indexed by handle minus one. Rendering sums chunks of up to 512 frames
 * into float stereo: each playing voice is stepped through in 32.32 fixed point with linear
 * interpolation and per-side gains, then the synthesiser is added. The sum is clamped and rounded
 * to 16-bit. Readings report each voice's playing flag and whole frame.
 */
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
  // Converts hundredths of a dB to amplitude as 10^(h/2000). For example, -600 gives about 0.5;
  // -10000 and below is silence.
  if (hundredthsDb <= -10000) return 0.0f;
  if (hundredthsDb >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

// One channel of one frame, in 16-bit units.
float Sample(const Voice& v, std::uint32_t frame, int channel) {
  const std::uint8_t* p = v.data.data() + static_cast<size_t>(frame) * v.blockAlign;
  // 8-bit samples are unsigned around 128 and scaled by 256. For mono, `channel` is 0 for both
  // sides.
  if (v.format.bitsPerSample == 8) return static_cast<float>((static_cast<int>(p[channel]) - 128) * 256);
  std::int16_t s;
  std::memcpy(&s, p + channel * 2, 2);
  return static_cast<float>(s);
}

// Without `acc` the voice only moves on, exactly as it would while mixed.
void MixVoice(Voice& v, float* acc, int frames, int rate) {
  const std::uint64_t end = static_cast<std::uint64_t>(v.frames) << 32;
  // The step is frequency over rate in 32.32. For example, a 22050 Hz voice at 44100 Hz steps by
  // 0x80000000, half a frame per output frame.
  const std::uint64_t step = (static_cast<std::uint64_t>(v.frequency) << 32) / static_cast<std::uint64_t>(rate);
  const int right = v.format.channels == 2 ? 1 : 0;
  for (int i = 0; i < frames; ++i) {
    // At the end, a non-looping voice stops and rewinds to 0, and a looping one wraps.
    if (v.position >= end) {
      if (!v.loop) {
        v.playing = false;
        v.position = 0;
        return;
      }
      v.position %= end;
    }
    if (!acc) {
      v.position += step;
      continue;
    }
    std::uint32_t index = static_cast<std::uint32_t>(v.position >> 32);
    // The neighbour for interpolation: the first frame when looping, or the last frame repeated
    // otherwise.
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

bool MixerAccepts(const AudioFormat& format, const void* data, std::uint32_t size) {
  if ((format.channels != 1 && format.channels != 2) || (format.bitsPerSample != 8 && format.bitsPerSample != 16))
    return false;
  if (format.samplesPerSec < 100 || format.samplesPerSec > 100000 || !data) return false;
  // The buffer must hold at least one whole frame.
  return size / static_cast<std::uint32_t>(format.channels * format.bitsPerSample / 8) > 0;
}

void MixerAdd(int handle, const AudioFormat& format, std::vector<std::uint8_t> data) {
  if (handle < 1) return;
  Voice v;
  v.live = true;
  v.format = format;
  v.blockAlign = format.channels * format.bitsPerSample / 8;
  v.frames = static_cast<std::uint32_t>(data.size()) / static_cast<std::uint32_t>(v.blockAlign);
  v.data = std::move(data);
  v.frequency = format.samplesPerSec;
  MixerUpdateGains(v);
  // Growing the vector leaves any skipped handles as non-live default voices.
  if (static_cast<std::size_t>(handle) > g_voices.size()) g_voices.resize(static_cast<std::size_t>(handle));
  g_voices[static_cast<std::size_t>(handle - 1)] = std::move(v);
}

void MixerRemove(int handle) {
  // The slot stays but is reset with `live` false, so MixerVoice no longer finds it.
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
  // A positive pan lowers the left side and a negative one the right. For example, a pan of 2000
  // gives a left gain of 0.1.
  v.gainLeft = gain * Attenuation(-std::max(v.pan, 0));
  v.gainRight = gain * Attenuation(std::min(v.pan, 0));
}

bool MixerReading(int handle, VoiceReading& out) {
  const Voice* v = MixerVoice(handle);
  if (!v) return false;
  out.playing = v->playing;
  out.frame = static_cast<std::uint32_t>(v->position >> 32);
  return true;
}

void MixerReadings(std::vector<VoiceReading>& out) {
  out.resize(g_voices.size());
  for (std::size_t i = 0; i < g_voices.size(); ++i) {
    // Dead slots read as not playing.
    out[i].playing = g_voices[i].live && g_voices[i].playing;
    out[i].frame = static_cast<std::uint32_t>(g_voices[i].position >> 32);
  }
}

void MixerRender(std::int16_t* out, int frames, int rate) {
  float acc[2 * kChunkFrames];
  while (frames > 0) {
    int n = std::min(frames, kChunkFrames);
    std::fill(acc, acc + 2 * n, 0.0f);
    for (Voice& v : g_voices)
      if (v.live && v.playing) MixVoice(v, out ? acc : nullptr, n, rate);
    // Runs even without output, so the music keeps its time.
    SynthMix(acc, n, rate);
    if (out) {
      for (int i = 0; i < 2 * n; ++i) {
        // Clamped before rounding, so an overloaded sum saturates instead of overflowing int16.
        float s = std::clamp(acc[i], -32768.0f, 32767.0f);
        out[i] = static_cast<std::int16_t>(std::lround(s));
      }
      out += 2 * n;
    }
    frames -= n;
  }
}

}  // namespace plat::detail
