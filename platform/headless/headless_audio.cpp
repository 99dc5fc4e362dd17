// The headless back end's audio: our mixer renders into memory as the virtual
// clock moves, so tests read exactly what was played.
#include <algorithm>

#include "platform/audio.h"
#include "platform/audio/mixer.h"
#include "platform/audio/synth.h"
#include "platform/headless.h"
#include "platform/headless_state.h"

namespace plat::detail {
namespace {

// A jump of the virtual clock beyond this is not rendered (skipped silently).
constexpr std::int64_t kMaxCatchUpSeconds = 30;
// Polls put rendering off for at most this long.
constexpr std::int64_t kMaxDeferUs = 500000;

}  // namespace

bool HeadlessOpenAudio(int& rate) {
  HeadlessState& s = headless_state();
  if (s.audioMissing) return false;
  if (!s.audioOpen) {
    s.audioOpen = true;
    s.audioBaseUs = s.nowUs;
    s.renderedFrames = 0;
    s.deferredFrames = 0;
  }
  rate = headless::kAudioRate;
  return true;
}

std::int64_t TargetFrames(const HeadlessState& s) { return (s.nowUs - s.audioBaseUs) * headless::kAudioRate / 1000000; }

// Renders what the virtual clock says has played since the last call. The part
// that polls put off renders whole; a jump of the clock after it is cut short.
void HeadlessCatchUpAudio() {
  HeadlessState& s = headless_state();
  if (!s.audioOpen) return;
  std::int64_t target = TargetFrames(s);
  std::int64_t due = target - s.renderedFrames;
  std::int64_t deferred = std::max<std::int64_t>(0, s.deferredFrames - s.renderedFrames);
  s.renderedFrames = target;
  s.deferredFrames = target;
  if (due <= 0) return;
  due = std::min(due, deferred + kMaxCatchUpSeconds * headless::kAudioRate);
  std::int16_t block[2 * 1024];
  while (due > 0) {
    int n = static_cast<int>(std::min<std::int64_t>(due, 1024));
    MixerRender(block, n, headless::kAudioRate);
    if (s.capture) s.captured.insert(s.captured.end(), block, block + 2 * n);
    due -= n;
  }
}

// Rendering in 1 ms slices, one per idle pass, would cost more than the
// rendering itself; the poll only needs it once the tune may have ended.
// Putting it off changes no sample: the mixer and the synthesiser render the
// same stream in any slices.
void HeadlessPollAudio() {
  HeadlessState& s = headless_state();
  if (!s.audioOpen) return;
  std::int64_t target = TargetFrames(s);
  std::int64_t pendingUs = (target - s.renderedFrames) * 1000000 / headless::kAudioRate;
  if (pendingUs < kMaxDeferUs && pendingUs < SynthQuietUs()) {
    s.deferredFrames = target;
    return;
  }
  HeadlessCatchUpAudio();
}

}  // namespace plat::detail

namespace plat::headless {

using detail::headless_state;

void SetAudioDeviceMissing(bool missing) { headless_state().audioMissing = missing; }

void SetAudioCapture(bool on) {
  detail::HeadlessCatchUpAudio();
  headless_state().capture = on;
}

const std::vector<std::int16_t>& AudioCaptured() {
  detail::HeadlessCatchUpAudio();
  return headless_state().captured;
}

void ClearAudioCaptured() {
  detail::HeadlessCatchUpAudio();
  headless_state().captured.clear();
}

const std::vector<std::string>& MciCommandLog() { return headless_state().mciLog; }
void ClearMciCommandLog() { headless_state().mciLog.clear(); }

}  // namespace plat::headless
