// The headless back end's audio: our mixer renders into memory as the virtual
// clock moves, on every pass of the message loop, so no frame renders sound and
// tests read exactly what was played. The synthesiser is made only for a run
// that records the sound; without it the music keeps its time silently.
#include <algorithm>
#include <limits>

#include "platform/audio.h"
#include "platform/audio/mixer.h"
#include "platform/audio/synth.h"
#include "platform/audio/voice_view.h"
#include "platform/headless.h"
#include "platform/headless_state.h"

namespace plat::detail {
namespace {

// A jump of the virtual clock beyond this is not rendered (skipped silently).
constexpr std::int64_t kMaxCatchUpSeconds = 30;
// The command log keeps this many commands; a long run's log stops growing.
constexpr std::size_t kMaxMciLog = 10000;

std::int64_t TargetFrames(const HeadlessState& s) { return (s.nowUs - s.audioBaseUs) * headless::kAudioRate / 1000000; }

void MakeSynthIfRecording() {
  HeadlessState& s = headless_state();
  if (!s.audioOpen || !s.capture || SynthRate() == headless::kAudioRate) return;
  SynthFree(SynthInstall(SynthBuild(headless::kAudioRate)));
}

}  // namespace

bool HeadlessOpenAudio() {
  HeadlessState& s = headless_state();
  if (s.audioMissing) return false;
  if (!s.audioOpen) {
    s.audioOpen = true;
    s.audioBaseUs = s.nowUs;
    s.renderedFrames = 0;
  }
  return true;
}

// Renders what the virtual clock says has played since the last call.
void HeadlessCatchUpAudio() {
  HeadlessState& s = headless_state();
  if (!s.audioOpen) return;
  std::int64_t target = TargetFrames(s);
  std::int64_t due = std::min(target - s.renderedFrames, kMaxCatchUpSeconds * headless::kAudioRate);
  s.renderedFrames = target;
  std::int16_t block[2 * 1024];
  while (due > 0) {
    int n = static_cast<int>(std::min<std::int64_t>(due, 1024));
    // Samples nobody records are not worked out.
    MixerRender(s.capture ? block : nullptr, n, headless::kAudioRate);
    if (s.capture) s.captured.insert(s.captured.end(), block, block + 2 * n);
    due -= n;
  }
}

void HeadlessChangeAudio(const std::function<void()>& change) {
  HeadlessCatchUpAudio();
  change();
}

void HeadlessSyncAudioView() {
  HeadlessCatchUpAudio();
  static std::vector<VoiceReading> readings;
  MixerReadings(readings);
  ViewTakeReadings(readings, std::numeric_limits<std::uint64_t>::max());
}

void HeadlessPrepareSynth() { MakeSynthIfRecording(); }

void HeadlessRecordMci(const char* command) {
  HeadlessState& s = headless_state();
  if (s.mciLog.size() < kMaxMciLog) s.mciLog.push_back(command);
}

}  // namespace plat::detail

namespace plat::headless {

using detail::headless_state;

void SetAudioDeviceMissing(bool missing) { headless_state().audioMissing = missing; }

void SetAudioCapture(bool on) {
  detail::HeadlessCatchUpAudio();
  headless_state().capture = on;
  detail::MakeSynthIfRecording();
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
