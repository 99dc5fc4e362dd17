// The game thread's view of the sound buffers. The game thread hands out the
// handles and owns each buffer's layout and frequency; whether a buffer plays
// and where it is come from the mixer, as last reported to the game thread.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio.h"
#include "platform/audio/mixer.h"

namespace plat::detail {

struct VoiceView {
  bool live = false;
  int blockAlign = 0;
  std::uint32_t bytes = 0;  // as made, a part frame included
  std::uint32_t frames = 0;
  std::uint32_t frequency = 0;
  bool playing = false;
  std::uint32_t frame = 0;
  // The last change the game thread made to the playing or the position; the
  // mixer's reading counts only once it has made that change too.
  std::uint64_t changed = 0;
};

// The first free handle, as the mixer would reuse it.
int ViewAdd(const AudioFormat& format, std::uint32_t bytes);
void ViewRemove(int handle);
void ViewClear();
// The live buffer of a handle, or nullptr.
VoiceView* ViewVoice(int handle);
// Takes the mixer's readings (index handle - 1) for every buffer whose last
// change the mixer has made (`applied`: the last change it made).
void ViewTakeReadings(const std::vector<VoiceReading>& readings, std::uint64_t applied);

}  // namespace plat::detail
