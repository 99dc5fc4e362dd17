// What a standard MIDI file says about its own pace: the tick division, every
// tempo change of every track, and the tick its longest track ends on. Only
// platform/ includes this.
#pragma once
#include <cstdint>
#include <vector>

namespace plat::detail {

struct MidiTempoChange {
  std::uint32_t tick;
  std::uint32_t tempoUs;  // microseconds per quarter note
};

struct MidiTiming {
  int ticksPerQuarter = 0;  // 0: SMPTE time or a file we cannot read
  std::uint32_t endTick = 0;  // the longest track's end-of-track event
  std::vector<std::vector<MidiTempoChange>> tempos;  // per track, in the track's order
};

// Walks every track's events within the file's bytes; never reads outside them.
// A file with a broken or unterminated track reads as ticksPerQuarter 0.
MidiTiming ScanMidiTiming(const std::vector<std::uint8_t>& file);

}  // namespace plat::detail
