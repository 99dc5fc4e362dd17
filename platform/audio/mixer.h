// Our mixer: sound buffers as voices, mixed into interleaved stereo 16-bit
// frames. Callers hold the audio lock around every call.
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

// A free handle for the voice, or 0 when the layout cannot be played.
int MixerAdd(const AudioFormat& format, const void* data, std::uint32_t size);
void MixerRemove(int handle);
void MixerClear();
// The live voice of a handle, or nullptr.
Voice* MixerVoice(int handle);
void MixerUpdateGains(Voice& voice);
bool MixerAnyPlaying();
// Renders `frames` stereo frames at `rate` Hz: every playing voice plus the music.
void MixerRender(std::int16_t* out, int frames, int rate);

}  // namespace plat::detail
