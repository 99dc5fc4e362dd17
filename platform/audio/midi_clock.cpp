#include "platform/audio/midi_clock.h"

namespace plat::detail {
namespace {

// Until a track sets one, a file plays at 120 beats a minute.
constexpr std::uint32_t kDefaultTempoUs = 500000;
constexpr int kBlockFrames = 64;

// The player keeps this as a float; the same rounding gives the same ticks.
float MsPerTick(std::uint32_t tempoUs, int division) {
  return static_cast<float>(tempoUs) / static_cast<float>(division) / 1000.0f;
}

}  // namespace

void MidiClock::Load(const MidiTiming& timing) {
  timing_ = timing;
  loaded_ = true;
  blocksSincePlay_ = 0;
  started_ = false;
  curTicks_ = 0;
  over_ = false;
}

void MidiClock::Block(int rate) {
  if (!loaded_ || over_ || rate <= 0) return;
  long msec = static_cast<long>(1000.0 * static_cast<double>(blocksSincePlay_ * kBlockFrames) / rate);
  ++blocksSincePlay_;
  if (!started_) {
    // The player reads the file on its first block and counts from there.
    started_ = true;
    startMsec_ = msec;
    startTicks_ = 0;
    msPerTick_ = MsPerTick(kDefaultTempoUs, timing_.ticksPerQuarter);
    next_.assign(timing_.tempos.size(), 0);
  }
  curTicks_ = startTicks_ + static_cast<int>(static_cast<double>(msec - startMsec_) / msPerTick_ + 0.5);
  // Tracks in order, each up to the tick: the last change reached sets the pace
  // from this block on, counted from this block's tick.
  for (std::size_t t = 0; t < timing_.tempos.size(); ++t) {
    const std::vector<MidiTempoChange>& changes = timing_.tempos[t];
    for (; next_[t] < changes.size() && changes[next_[t]].tick <= static_cast<std::uint32_t>(curTicks_); ++next_[t]) {
      msPerTick_ = MsPerTick(changes[next_[t]].tempoUs, timing_.ticksPerQuarter);
      startMsec_ = msec;
      startTicks_ = curTicks_;
    }
  }
  if (curTicks_ >= 0 && static_cast<std::uint32_t>(curTicks_) >= timing_.endTick) over_ = true;
}

}  // namespace plat::detail
