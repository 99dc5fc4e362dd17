// Standard MIDI files, format 0: one track of timed events.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assets/bytes.h"

namespace assets {

class MidiTrack {
 public:
  void tempo(uint32_t tick, int bpm);
  void program(uint32_t tick, int channel, int program);
  void control(uint32_t tick, int channel, int controller, int value);
  void note(uint32_t tick, int channel, int key, int velocity, uint32_t length);

  // The whole file; the track ends exactly at endTick so the tune loops on a bar line.
  Bytes encode(int ticksPerBeat, uint32_t endTick) const;

 private:
  struct Event {
    uint32_t tick;
    int order;  // at one tick: set-up first, then note-offs, then note-ons
    Bytes data;
  };
  void add(uint32_t tick, int order, Bytes data);
  std::vector<Event> events_;
};

void PutVarLen(Bytes& out, uint32_t value);

}  // namespace assets
