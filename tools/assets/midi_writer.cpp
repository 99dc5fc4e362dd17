/*
 * Builds a single-track standard MIDI file. The MidiTrack methods queue timestamped events in any
 * order, and encode sorts them, turns absolute ticks into delta times and wraps the result in the
 * header and track chunks.
 */
#include "tools/assets/midi_writer.h"

#include <algorithm>
#include <utility>

namespace assets {

void PutVarLen(Bytes& out, uint32_t value) {
  uint8_t groups[5];
  int n = 0;
  do {
    // Splits value into 7-bit groups and writes them most significant first, with the top bit set
    // on all but the last. For example, 200 becomes 0x81 0x48.
    groups[n++] = uint8_t(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (n-- > 0) out.push_back(uint8_t(groups[n] | (n > 0 ? 0x80 : 0)));
}

void MidiTrack::add(uint32_t tick, int order, Bytes data) { events_.push_back({tick, order, std::move(data)}); }

void MidiTrack::tempo(uint32_t tick, int bpm) {
  // The tempo event holds microseconds per beat, so 120 bpm gives 500000.
  const uint32_t micros = 60000000u / uint32_t(bpm);
  add(tick, 0, {0xFF, 0x51, 0x03, uint8_t(micros >> 16), uint8_t(micros >> 8), uint8_t(micros)});
}

void MidiTrack::program(uint32_t tick, int channel, int program) {
  add(tick, 0, {uint8_t(0xC0 | channel), uint8_t(program)});
}

void MidiTrack::control(uint32_t tick, int channel, int controller, int value) {
  add(tick, 0, {uint8_t(0xB0 | channel), uint8_t(controller), uint8_t(value)});
}

void MidiTrack::note(uint32_t tick, int channel, int key, int velocity, uint32_t length) {
  key = std::clamp(key, 0, 127);
  // Velocity is kept at 1 or more because a note-on with velocity 0 means note-off.
  add(tick, 2, {uint8_t(0x90 | channel), uint8_t(key), uint8_t(std::clamp(velocity, 1, 127))});
  add(tick + length, 1, {uint8_t(0x80 | channel), uint8_t(key), 0});
}

Bytes MidiTrack::encode(int ticksPerBeat, uint32_t endTick) const {
  std::vector<Event> sorted = events_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  Bytes body;
  uint32_t now = 0;
  for (const Event& e : sorted) {
    // Events past endTick are pulled back to it, so no delta is negative and the end-of-track
    // event lands exactly on endTick.
    const uint32_t tick = std::min(e.tick, endTick);
    PutVarLen(body, tick - now);
    now = tick;
    body.insert(body.end(), e.data.begin(), e.data.end());
  }
  PutVarLen(body, endTick - now);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});

  Bytes out;
  PutText(out, "MThd");
  PutBe(out, 6, 4);
  PutBe(out, 0, 2);  // format 0
  PutBe(out, 1, 2);  // one track
  PutBe(out, uint32_t(ticksPerBeat), 2);
  PutText(out, "MTrk");
  PutBe(out, uint32_t(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

}  // namespace assets
