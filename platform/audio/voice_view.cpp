/*
 * Holds the game thread's buffer views in one vector, slot handle - 1. ViewAdd reuses the first
 * dead slot before growing, ViewRemove resets a slot to a dead default, ViewVoice answers only for
 * live slots, and ViewTakeReadings copies the mixer's playing flag and frame into them.
 */
#include "platform/audio/voice_view.h"

#include <algorithm>

namespace plat::detail {
namespace {

std::vector<VoiceView> g_views;  // handle = index + 1

}  // namespace

int ViewAdd(const AudioFormat& format, std::uint32_t bytes) {
  VoiceView v;
  v.live = true;
  v.blockAlign = format.channels * format.bitsPerSample / 8;
  v.bytes = bytes;
  // Frames round down: at a blockAlign of 4, 10 bytes give 2 frames, while bytes keeps all 10.
  v.frames = bytes / static_cast<std::uint32_t>(v.blockAlign);
  v.frequency = format.samplesPerSec;
  auto free = std::find_if(g_views.begin(), g_views.end(), [](const VoiceView& x) { return !x.live; });
  if (free != g_views.end()) {
    *free = v;
    return static_cast<int>(free - g_views.begin()) + 1;
  }
  g_views.push_back(v);
  return static_cast<int>(g_views.size());
}

void ViewRemove(int handle) {
  if (VoiceView* v = ViewVoice(handle)) *v = VoiceView{};
}

void ViewClear() { g_views.clear(); }

VoiceView* ViewVoice(int handle) {
  if (handle < 1 || handle > static_cast<int>(g_views.size())) return nullptr;
  VoiceView& v = g_views[static_cast<std::size_t>(handle - 1)];
  return v.live ? &v : nullptr;
}

void ViewTakeReadings(const std::vector<VoiceReading>& readings, std::uint64_t applied) {
  std::size_t n = std::min(readings.size(), g_views.size());
  for (std::size_t i = 0; i < n; ++i) {
    VoiceView& v = g_views[i];
    // A view changed after the mixer's last applied change keeps its own state; for example,
    // changed 7 with applied 6 is skipped.
    if (!v.live || v.changed > applied) continue;
    v.playing = readings[i].playing;
    v.frame = readings[i].frame;
  }
}

}  // namespace plat::detail
