// What a standard MIDI file says about its own pace: the tick division and the
// fastest tempo any of its tracks sets. Only platform/ includes this.
#pragma once
#include <cstdint>
#include <vector>

namespace plat::detail {

struct MidiTiming {
  int ticksPerQuarter = 0;           // 0: SMPTE time or a file we cannot read
  std::uint32_t fastestTempoUs = 0;  // microseconds per quarter note, default included
};

// Walks every track's events within the file's bytes; never reads outside them.
MidiTiming ScanMidiTiming(const std::vector<std::uint8_t>& file);

}  // namespace plat::detail
