// The synthesiser's file player keeps its time in blocks of 64 frames: at the
// start of each block it turns the milliseconds since play into a tick, and a
// tune ends on the first block whose tick reaches the file's last one. This is
// that clock without the synthesiser, so a run that records no sound ends each
// tune on the very block the synthesiser would.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/audio/midi_timing.h"

namespace plat::detail {

class MidiClock {
 public:
  // A tune read by ScanMidiTiming, not started.
  void Load(const MidiTiming& timing);
  void Unload() { loaded_ = false; }
  bool Loaded() const { return loaded_; }
  // The player's count of milliseconds begins again with the next block.
  void Play() { blocksSincePlay_ = 0; }
  // One block begins; `rate` is the output rate.
  void Block(int rate);
  bool Over() const { return over_; }
  int Tick() const { return curTicks_; }

 private:
  MidiTiming timing_;
  bool loaded_ = false;
  long long blocksSincePlay_ = 0;
  bool started_ = false;
  long startMsec_ = 0;
  int startTicks_ = 0;
  int curTicks_ = 0;
  float msPerTick_ = 0.0f;
  std::vector<std::size_t> next_;  // per track: its first tempo change not yet reached
  bool over_ = false;
};

}  // namespace plat::detail
