// Our mixer: sound buffers as voices, mixed into interleaved stereo 16-bit
// frames. Only the thread that renders calls it (headless: the game thread).
#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio.h"

namespace plat::detail {

struct Voice {
  bool live = false;
  AudioFormat format{};
  int blockAlign = 0;
  std::uint32_t frames = 0;
  std::vector<std::uint8_t> data;
  std::uint64_t position = 0;  // frames, 32.32 fixed point
  bool playing = false;
  bool loop = false;
  std::uint32_t frequency = 0;
  int volume = 0;
  int pan = 0;
  float gainLeft = 1.0f;
  float gainRight = 1.0f;
};

// Whether a buffer of this layout and size can be played.
bool MixerAccepts(const AudioFormat& format, const void* data, std::uint32_t size);
// Makes the voice of `handle` (1 on), whatever it held before.
void MixerAdd(int handle, const AudioFormat& format, std::vector<std::uint8_t> data);
void MixerRemove(int handle);
void MixerClear();
// The live voice of a handle, or nullptr.
Voice* MixerVoice(int handle);
void MixerUpdateGains(Voice& voice);
// What the game reads back of a voice: whether it plays, and where.
struct VoiceReading {
  bool playing = false;
  std::uint32_t frame = 0;
};
bool MixerReading(int handle, VoiceReading& out);
// Every handle's reading, handle - 1 as the index.
void MixerReadings(std::vector<VoiceReading>& out);
// Renders `frames` stereo frames at `rate` Hz: every playing voice plus the
// music. A null `out` only moves the voices and the music on, as rendering would.
void MixerRender(std::int16_t* out, int frames, int rate);

}  // namespace plat::detail
